/*
 * Holds the fixed names, boxes and text styles from which Chapter1::Loot and Chapter1::open_card
 * build the reward slots and cards.
 */
#include "story/chapter1/reward_cards.h"

namespace wq::story::chapter1 {
namespace {

// Values are matched to RewardCardLook by position alone. In each card the icon and name share
// their last number, 180 or 120, which keeps them level.
constexpr RewardCardLook kLook{
    "item",
    {{70, 70}, {0, 0}},
    "item_c",
    "item_i",
    "item_i2",
    "item_icon",
    "I_text",
    {22, ui::kWhite, engine::Align::center, engine::VAlign::middle},
    {20, ui::kWhite, engine::Align::left, engine::VAlign::top},
    {{
        {{{340, 470}, {0, -80}},
         {{280, 340}, {0, -40}},
         {{70, 70}, {-100, 180}},
         {{190, 50}, {38, 180}},
         {{240, 310}, {0, 0}}},
        {{{340, 350}, {0, -20}},
         {{280, 220}, {0, -40}},
         {{70, 70}, {-100, 120}},
         {{190, 50}, {38, 120}},
         {{240, 160}, {0, 0}}},
    }},
};

}  // namespace

const RewardCardLook& reward_card_look() { return kLook; }

}  // namespace wq::story::chapter1
