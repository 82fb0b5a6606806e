/*
 * Supplies the house-ad screen's four picture names, in the member order of HouseAdSprites.
 */
#include "scenes/house_ad_layout.h"

namespace wq::scenes {

HouseAdSprites house_ad_sprites() {
  return {"house_ad_page", "house_ad_poster", "house_ad_skip", "gift_choice_mark"};
}

}  // namespace wq::scenes
