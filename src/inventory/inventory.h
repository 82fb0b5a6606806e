#pragma once

#include <array>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "engine/controller.h"
#include "engine/node.h"
#include "game/context.h"
#include "inventory/bag.h"
#include "inventory/card.h"
#include "inventory/card_fields.h"
#include "inventory/card_messages.h"
#include "inventory/wiring.h"
#include "items/catalogue.h"
#include "items/worn_keys.h"

namespace wq::inventory {

struct ButtonNames;
struct ItemCardRow;

// A free bag cell; no item id reads like it.
inline constexpr std::string_view kPlaceholderName = "empty";

// The hero's bag and equipment on the main scene: 16 bag cells, ten slot icons, the selected item, and
// the hero's attack, defense and health, derived again every frame from what is worn.
//
// Its operations are also scene handlers, "Inventory.Add_sword00", "Inventory.Equip_knife00L",
// "Inventory.Equip_empty_weapon", "Inventory.Sort", "Inventory.Loot" and the rest.
class Inventory final : public engine::Controller, public Bag {
 public:
  Inventory(const game::Context& context, Wiring wiring);

  // Rebuilds the worn items and the bag from the save.
  void start() override;
  // Saves, then derives the characteristics and refreshes the screen.
  void update() override;

  // --- What the other rooms call, through `Bag` ---

  int has_bag() const override { return has_bag_; }
  void Destroy_empty() override;
  void Sort() override;
  void Loot() override;
  void Handler_ch1() override;
  bool Add(std::string_view id) override;

  // The equip operation of a worn key. Refused, and logged, for an unknown key.
  bool Equip(std::string_view worn_key);
  // The empty-slot operation of a slot index 0 to 9.
  void Equip_empty(int index);
  // Appends one placeholder.
  void Add_empty();
  // Forgets the class of gear once neither weapon nor armour is worn.
  void Handler_set();

  // --- Item cards: bag card, worn card, message card, dispatch by number ---

  // Opens the bag item card from the card fields.
  void CreateItem();
  // Opens the worn item card from the card fields.
  void CreateEquipItem();
  // The "System" message card with this body; its backdrop closes it.
  void show_message(Message body);
  // Destroys the card's panel, then its backdrop; false when it was already closed.
  bool close_card(Card& card);
  // The equip or add operation of an item number, the selected item's when none is given. A number
  // without such an operation does nothing.
  void EquipItem() { EquipItem(card_.item_number); }
  void EquipItem(int32_t number);
  void AddItem() { add_by_number(card_.item_number); }
  void AddItem(int32_t number) { add_by_number(number); }
  // Takes a bag item out: one entry of its id from the record, its icon destroyed and dropped from the
  // cells, the counters, and a placeholder appended. The caller lays the bag out afterwards.
  void take_out_of_bag(engine::Node* icon, std::string_view id);

  // --- Rules: equip and use, points, quests, rewards and chests ---

  // The Use/Equip action of the bag item card.
  void Item_equip(Card& card);
  // The message the latest refusal asked the message card for; none before the first.
  std::optional<Message> last_message() const { return last_message_; }

  // Toggles between the equipment view and the characteristics view.
  void ChoiceEquip();
  // One free point into "power", "agility", "intellect" or "stamina"; nothing without a free point.
  void Spend_point(std::string_view characteristic);
  // The System board's reward buttons: the running collection quest, the next level reward.
  void Handler_quest0();
  void Handler_quest1();
  // Five trophies of the quest ("subject00", "subject01") for its coins and chest; nothing with fewer.
  void Quest_subject(std::string_view quest);
  // A random piece of the chest's set ("chest00", "chest01") into the first free cell.
  void Use_chest(std::string_view id);
  // One quest item, "subject00" to "subject05", into the first free cell; takes no coins.
  void Buy_subject(std::string_view id);

  // --- What the screen holds ---

  // Bag icons first, then placeholders.
  const std::vector<engine::Node*>& bag_cells() const { return item_; }
  // One icon per slot index.
  const std::vector<engine::Node*>& slot_icons() const { return equip_; }
  // The bag icons of the two quest trophies, oldest first.
  const std::vector<engine::Node*>& quest_item_obj() const { return quest_item_obj_; }
  const std::vector<engine::Node*>& quest_item_obj2() const { return quest_item_obj2_; }
  int empty_bag() const { return empty_bag_; }
  bool eq() const { return eq_; }
  bool start_eq() const { return start_eq_; }
  const CardFields& card() const { return card_; }
  // What the worn item of each hand added, and of each armour slot.
  const std::array<int32_t, 2>& item_stat_weapon() const { return item_stat_weapon_; }
  const std::array<int32_t, 5>& item_stat_armor() const { return item_stat_armor_; }
  const Wiring& wiring() const { return wiring_; }

 private:
  void register_handlers();
  void wire_panels();

  // The restore at scene start.
  void CreateEquip();
  void CreateInventory();
  bool take_worn(std::string_view worn_key);
  // The key putting on `named` first, if the chain has one; then the chain in its order.
  bool take_worn_first(std::span<const std::string_view> chain, std::string_view named);
  void log_not_restored(bool bag_overflowed);

  // The per-item operations, one routine per family.
  bool put_in_bag(const items::Item& item);
  void put_on(const items::WornKey& key);
  void place_slot_icon(int slot, engine::Node& icon);
  int32_t& stat_entry(int slot);

  // Icon presses: the selections that open the item cards.
  void select_bag_item(const items::Item& item, engine::Node* icon);
  void select_worn_item(const items::WornKey& key, engine::Node* icon);

  // Rule internals.
  void refuse(Message message);
  void show_equipment_view();
  void put_on_from_bag(int cell);
  void use_from_bag();
  std::vector<engine::Node*>& trophy_icons(std::string_view trophy);
  std::optional<Message> last_message_;

  // The per-frame refresh, after the save.
  void refresh_numbers();
  void derive_characteristics();
  void refresh_derived_labels();
  void refresh_buttons();

  // Card internals.
  // Cards stand on the layout in front of whatever the camera shows.
  engine::Node& card_parent() { return context_.scene.overlay(); }
  // What a press on an item card's button runs.
  using CardRun = void (Inventory::*)(Card&);
  // The item card of `row`, closed by its backdrop, with its action button and Sell where the row has
  // them; `action_name` is what the driver lists the action by.
  void open_item_card(const ItemCardRow& row, const ButtonNames& action, Label action_label, CardRun act,
                      std::string_view action_name, CardRun sell);
  void sell_from_bag(Card& card);
  void Item_remove(Card& card);
  void sell_worn(Card& card);
  void Info_close(Card& card);
  // Takes the slot's item off the hero and out of the totals, and shows the slot empty.
  void take_off(int index);
  // AddItem, saying whether an item went into the bag.
  bool add_by_number(int32_t number);

  void develop_add(std::span<const std::string_view> ids);
  void hand_over_chapter_rewards();

  engine::Node* bag_panel() const { return wiring_.canvas_inventory[2]; }
  engine::Node* equip_panel() const { return wiring_.canvas_inventory[1]; }

  game::Context context_;
  state::Load& load_;
  Wiring wiring_;

  std::vector<engine::Node*> item_;
  std::vector<engine::Node*> equip_;
  std::vector<engine::Node*> quest_item_obj_;
  std::vector<engine::Node*> quest_item_obj2_;
  int has_bag_ = 0;
  int empty_bag_ = 0;
  bool eq_ = false;
  bool start_eq_ = false;
  // Within chapter one's hand-over, whose layouts must not start it again.
  bool handing_over_ = false;
  CardFields card_;
  std::array<int32_t, 2> item_stat_weapon_{};
  std::array<int32_t, 5> item_stat_armor_{};

  // What the labels show, so an unchanged frame formats nothing.
  struct Shown {
    bool numbers = false;
    std::array<int32_t, 7> number_values{};
    bool derived = false;
    std::array<int32_t, 3> derived_values{};
    std::string lang;
    // The record's count the buttons were set from; only it changes them.
    std::uint64_t buttons_at = 0;
  };
  Shown shown_;
};

}  // namespace wq::inventory
