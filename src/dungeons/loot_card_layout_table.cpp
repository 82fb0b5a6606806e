/*
 * Holds the positions, sizes and text styles that the card-opening methods read; in a box the size
 * comes first, then the position.
 */
#include "dungeons/loot_card_layout.h"

namespace wq::dungeons {
namespace {

using engine::Align;
using engine::VAlign;

constexpr ui::Box kBackdrop{ui::kBackdropSize, {0, 0}};

constexpr CoinsCardLayout kCoins{
    .backdrop = {"money00c", kBackdrop},
    .panel = {"money00i", {{340, 110}, {0, 100}}},
    .icon = {"item_icon", {{70, 70}, {-100, 0}}},
    .text = {"I_text", {{190, 50}, {38, 0}}},
    .look = {22, ui::kWhite, Align::center, VAlign::middle},
};

// The description's box is placed relative to the text box it is added to, while the text box,
// icon and name are placed relative to the panel. Moving the text box therefore carries the
// description along.
constexpr ItemCardLayout kItem{
    .panel = {{340, 350}, {0, -20}},
    .text_box = {"item_i2", {{280, 220}, {0, -40}}},
    .icon = {"item_icon", {{70, 70}, {-100, 120}}},
    .name = {"I_text", {{190, 50}, {38, 120}}},
    .name_look = {22, ui::kWhite, Align::center, VAlign::middle},
    .description = {"I_text", {{240, 160}, {0, 0}}},
    .description_look = {20, ui::kWhite, Align::left, VAlign::top},
};

// The title and the message share one look, so a change to it alters both.
constexpr BagFullCardLayout kBagFull{
    .backdrop = {"info_close", kBackdrop},
    .panel = {"info", {{640, 420}, {0, 0}}},
    .title = {"I_text", {{170, 30}, {0, 185}}},
    .message = {"I2_text", {{550, 300}, {0, 0}}},
    .look = {22, ui::kWhite, Align::center, VAlign::middle},
};

}  // namespace

// Callers get a reference to constant data that lasts as long as the program, so nothing is copied
// and nothing needs freeing.
const CoinsCardLayout& coins_card_layout() { return kCoins; }
const ItemCardLayout& item_card_layout() { return kItem; }
const BagFullCardLayout& bag_full_card_layout() { return kBagFull; }

}  // namespace wq::dungeons
