/*
 * Defines the cool-down labels in Russian, English, Portuguese and Spanish order.
 */
#include "ads/cooldown.h"

namespace wq::ads {

// Each text needs its "{0}", which countdown_text() fills.
const ui::Text kCountdownFormat{"{0} сек.", "{0} sec.", "{0} seg.", "{0} seg."};
const ui::Text kRevivalReady{"Возродиться", "Revival", "Reviver", "Renacer"};
const ui::Text kMarketAdReady{"Получить за рекламу", "Get for advertising", "Obter para publicidade",
                              "Obtener para publicidad"};

}  // namespace wq::ads
