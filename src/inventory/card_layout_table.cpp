#include <optional>

#include "inventory/card_layout.h"

namespace wq::inventory {
namespace {

constexpr std::nullopt_t kNoButton = std::nullopt;
using ui::kLabelGrey;
using ui::kWhite;

// The description text is smaller than its box; the quest dagger's long story needs the tall one.
constexpr engine::Vec2 kDescription{240, 160};
constexpr engine::Vec2 kTallDescription{240, 310};

// The quest weapons' cards look the same in the bag and worn: one action button, no Sell.
constexpr ItemCardRow kQuestSwordRow{
    "sword_halvik", {{340, 410}, {0, -65}}, {{280, 220}, {0, -10}}, 150, kDescription, -160, kNoButton};
constexpr ItemCardRow kQuestDaggerRow{
    "knife_quessath", {{340, 530}, {0, -50}}, {{280, 340}, {0, -10}}, 210, kTallDescription, -220, kNoButton};

// item_type, panel, description box, icon height, description, Use/Equip height, Sell height.
constexpr ItemCardRow kBagRows[] = {
    {"CanUseCanSell", {{340, 480}, {0, -100}}, {{280, 220}, {0, 20}}, 180, kDescription, -130, -190},
    {"NoUseCanSell", {{340, 410}, {0, -65}}, {{280, 220}, {0, -10}}, 150, kDescription, kNoButton, -160},
    {"CanUseNoSell", {{340, 410}, {0, -65}}, {{280, 220}, {0, -10}}, 150, kDescription, -160, kNoButton},
    {"NoUseNoSell", {{340, 350}, {0, -35}}, {{280, 220}, {0, -40}}, 120, kDescription, kNoButton, kNoButton},
    kQuestSwordRow,
    kQuestDaggerRow,
};
constexpr const ItemCardRow& kBagFallback = kBagRows[3];

// item_type, panel, description box, icon height, description, Remove height, Sell height.
constexpr ItemCardRow kWornRows[] = {
    kQuestSwordRow,
    kQuestDaggerRow,
};
constexpr ItemCardRow kWornOther{"",  {{340, 480}, {0, -100}}, {{280, 220}, {0, 20}}, 180, kDescription, -130,
                                 -190};

constexpr ItemCardLook kItemCard{
    .backdrop = "item_c",
    .panel = "item_i",
    .description_box = "item_i2",
    .icon = "item_icon",
    .icon_size = {70, 70},
    .icon_x = -100,
    .name = "I_text",
    .name_size = {190, 50},
    .name_x = 38,
    .name_text = {22, kWhite, engine::Align::center},
    .description = "I_text",
    .description_text = {20, kWhite, engine::Align::left, engine::VAlign::top},
    .button_size = {160, 50},
    .label_text = {18, kLabelGrey, engine::Align::center},
    .use_equip = {"item_e", "E_text"},
    .remove = {"item_r", "R_text"},
    .sell = {"item_d", "D_text"},
};

constexpr MessageCardLook kMessageCard{
    .backdrop = "info_close",
    .panel_box = {{640, 420}, {0, 0}},
    .panel = "info",
    .title = "I_text",
    .title_box = {{170, 30}, {0, 185}},
    .body = "I2_text",
    .body_box = {{550, 300}, {0, 0}},
    .text = {22, kWhite, engine::Align::center},
};

}  // namespace

const ItemCardRow& bag_card_row(std::string_view item_type) {
  for (const ItemCardRow& row : kBagRows) {
    if (row.item_type == item_type) return row;
  }
  return kBagFallback;
}

const ItemCardRow& worn_card_row(std::string_view slot_word) {
  for (const ItemCardRow& row : kWornRows) {
    if (row.item_type == slot_word) return row;
  }
  return kWornOther;
}

const ItemCardLook& item_card_look() { return kItemCard; }
const MessageCardLook& message_card_look() { return kMessageCard; }

}  // namespace wq::inventory
