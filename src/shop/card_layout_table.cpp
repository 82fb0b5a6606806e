/*
 * Holds the names, boxes and text looks from which the goods card and the two notices are built.
 * Both layouts are compile-time constants, and the accessors return references to them that stay
 * valid for the whole run.
 */
#include "shop/card_layout.h"

namespace wq::shop {
namespace {

using ui::kLabelGrey;
using ui::kWhite;

// The description is placed inside text_box and the label inside buy, so moving either parent box
// takes its text along.
constexpr CardLook kCard{
    .backdrop = "item_c",
    .panel = {"item_i", {{340, 420}, {0, -70}}},
    .text_box = {"item_i2", {{280, 220}, {0, -10}}},
    .icon = {"item_icon", {{70, 70}, {-100, 150}}},
    .name = {"I_text", {{190, 50}, {38, 150}}},
    .name_text = {22, kWhite, engine::Align::center},
    .description = {"I_text", {{240, 160}, {0, 0}}},
    .description_text = {20, kWhite, engine::Align::left, engine::VAlign::top},
    .buy = {"item_b", {{160, 50}, {0, -160}}},
    .label = {"B_text", {{160, 50}, {0, 0}}},
    .label_text = {18, kLabelGrey, engine::Align::center},
};

// Both messages share the name I2_text because a notice shows only one of them.
constexpr NoticeLook kNotice{
    .backdrop = "info_close",
    .panel = {"info", {{640, 420}, {0, 0}}},
    .title = {"I_text", {{170, 30}, {0, 185}}},
    .bag_full = {"I2_text", {{550, 300}, {0, 0}}},
    .no_coins = {"I2_text", {{550, 180}, {0, 0}}},
    .text = {22, kWhite, engine::Align::center},
    .get_coins = {"item_d", {{220, 70}, {0, -200}}},
    .label = {"D_text", {{220, 70}, {0, 0}}},
    .label_text = {18, kWhite, engine::Align::center},
};

}  // namespace

const CardLook& card_look() { return kCard; }
const NoticeLook& notice_look() { return kNotice; }

}  // namespace wq::shop
