/*
 * Carries out the action button of a bag item card: it refuses with a message, spends the key,
 * uses the item or puts a piece on. Item_equip compares the hero's numbers first, then branches on
 * the card's type, and for gear asks the class rule and then fit for a cell. fit only reads the
 * load, and the bag is touched only after the checks on that path have passed.
 */
#include "inventory/inventory.h"
#include "inventory/rules_table.h"
#include "ui/node_parts.h"

namespace wq::inventory {
namespace {

constexpr std::string_view kGearCard = "CanUseCanSell";
constexpr std::string_view kKeyCard = "CanUseNoSell";
constexpr std::string_view kUseItem = "item";
constexpr std::string_view kQuestSword = "subject03";
constexpr std::string_view kSwordKind = "sword";
constexpr std::string_view kDaggerKind = "knife";
constexpr int kLeftHandCell = 1;

bool is_free(const std::string& field) { return field == items::kNoneId; }

// The slot cell the piece goes to, or why it cannot go anywhere.
struct Fit {
  // A negative cell means refused. With a cell of 0 or more the refusal still holds its default
  // and must not be read.
  int cell = -1;
  Message refusal = Message::kWeaponWorn;
};

Fit fit(const GearRule& rule, const state::Load& load) {
  switch (rule.test) {
    case SlotTest::kFree:
      if (is_free(load.*rule.field)) return {rule.cell};
      break;
    // With a knife in the right hand and the left hand free, a second one gets cell 1; beside a
    // sword it gets the rule's taken message.
    case SlotTest::kDagger:
      if (is_free(load.rightHand)) return {rule.cell};
      if (load.type_weapon == kDaggerKind && is_free(load.leftHand)) return {kLeftHandCell};
      break;
    case SlotTest::kShield:
      if (is_free(load.rightHand)) return {-1, Message::kShieldNeedsSword};
      // Tested by id before the kind, so the quest sword gets its own message whatever its kind.
      if (load.rightHand == kQuestSword) return {-1, Message::kQuestSword};
      if (load.type_weapon != kSwordKind) return {-1, Message::kShieldNeedsSword};
      if (is_free(load.leftHand)) return {rule.cell};
      break;
  }
  return {-1, rule.taken};
}

}  // namespace

void Inventory::Item_equip(Card& card) {
  // A second press within the same frame finds the card closed.
  if (!close_card(card)) return;
  const bool use_item = card_.item_type == kGearCard && card_.item_subtype == kUseItem;

  // Equal values pass: level 5 is enough for an item of level 5, but one number too low refuses.
  if (load_.lvl < card_.item_lvl || load_.power < card_.item_power || load_.agility < card_.item_agility) {
    refuse(use_item ? Message::kLowLevel : Message::kRequirements);
    return;
  }
  // Stays so when a rule below refuses.
  show_equipment_view();

  if (card_.item_type == kKeyCard) {
    take_out_of_bag(card_.item_object, card_.item_load);
    load_.quest_varo = 2;
    Sort();
    return;
  }
  if (use_item) {
    use_from_bag();
    return;
  }
  const GearRule* rule = gear_rule(card_.item_type, card_.item_subtype);
  if (rule == nullptr) return;
  // While type_set is none, a piece of any class may go on.
  if (rule->class_rule && load_.type_set != items::kNoneId && load_.type_set != card_.set) {
    refuse(Message::kOtherClass);
    return;
  }
  const Fit where = fit(*rule, load_);
  if (where.cell < 0) {
    refuse(where.refusal);
    return;
  }
  put_on_from_bag(where.cell);
}

// The dispatch picks a dagger's hand by the same test as the rule, so it lands in this cell.
void Inventory::put_on_from_bag(int cell) {
  take_out_of_bag(card_.item_object, card_.item_load);
  const auto at = static_cast<std::size_t>(cell);
  if (at < equip_.size()) context_.scene.destroy(*equip_[at]);
  EquipItem();
  Sort();
}

void Inventory::refuse(Message message) {
  last_message_ = message;
  show_message(message);
}

void Inventory::show_equipment_view() {
  ui::set_shown(wiring_.object_stats[0], false);
  ui::set_shown(wiring_.object_equip[0], true);
  eq_ = true;
}

}  // namespace wq::inventory
