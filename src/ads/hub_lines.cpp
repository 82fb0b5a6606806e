/*
 * Holds the market ad button's label in Russian, English, Portuguese and Spanish.
 */
#include "ads/hub_lines.h"

namespace wq::ads {

const ui::Text kMarketAdReady{"Получить за рекламу", "Get for advertising", "Obter para publicidade",
                              "Obtener para publicidad"};

}  // namespace wq::ads
