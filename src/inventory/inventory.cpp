/*
 * Prepares an Inventory for its scene: it fills in missing panels and registers its operations as
 * handlers that can be run by name. Handlers for items, worn keys, slots, point rules, quests and
 * chests are generated from their tables, so a new row brings its own handler; operations without
 * an argument come from one array. The handlers capture this and refer to table rows, so both must
 * live as long as the scene may run them.
 */
#include "inventory/inventory.h"

#include <functional>
#include <string>
#include <utility>

#include "engine/handler_table.h"
#include "inventory/quest_table.h"
#include "inventory/rules_table.h"

namespace wq::inventory {
namespace {

// One piece for each of slots 0 to 6, weapon and shield included.
constexpr std::string_view kChitinSet[] = {"chitin00", "chitin01", "chitin02", "chitin03",
                                           "chitin04", "chitin05", "chitin06"};
constexpr std::string_view kScroll[] = {"scroll00"};
constexpr std::string_view kChest[] = {"chest00"};

}  // namespace

// load_ refers to the record the context carries, so changes made here reach whoever else uses
// that record.
Inventory::Inventory(const game::Context& context, Wiring wiring)
    : Controller("Inventory"), context_(context), load_(context.load), wiring_(std::move(wiring)) {
  wire_panels();
  register_handlers();
}

// Icons need parents; a scene that forgot one still gets a working, if unplaced, inventory.
void Inventory::wire_panels() {
  // The order must match the indices read elsewhere: equip_panel() takes entry 1 and bag_panel()
  // entry 2. The loop also relies on there being no more panels than names.
  constexpr const char* kNames[] = {"inventory_screen", "equip_panel", "bag_panel"};
  for (std::size_t i = 0; i < wiring_.canvas_inventory.size(); ++i) {
    if (wiring_.canvas_inventory[i] != nullptr) continue;
    context_.engine.log().error(std::string("the inventory has no ") + kNames[i] + "; it makes its own");
    wiring_.canvas_inventory[i] = &context_.scene.canvas().add_child(kNames[i]);
  }
}

void Inventory::register_handlers() {
  engine::Scene& scene = context_.scene;
  const auto handler = [&](std::string_view name, std::function<void()> run) {
    scene.add_handler(*this, name, std::move(run));
  };

  // The reference captured is to the table row, not to the loop variable, so it outlasts the loop.
  for (const items::Item& item : items::all())
    handler("Add_" + std::string(item.id), [this, &item] { put_in_bag(item); });
  for (const items::WornKey& key : items::worn_keys())
    handler("Equip_" + std::string(key.key), [this, &key] { put_on(key); });
  for (const items::Slot& slot : items::slots())
    handler("Equip_empty_" + std::string(slot.name), [this, &slot] { Equip_empty(slot.index); });

  static constexpr auto kHandlers = std::to_array<engine::HandlerRow<Inventory>>({
      {"Add_empty", &Inventory::Add_empty},
      {"Destroy_empty", &Inventory::Destroy_empty},
      {"Sort", &Inventory::Sort},
      {"Loot", &Inventory::Loot},
      {"Handler_ch1", &Inventory::Handler_ch1},
      {"Handler_set", &Inventory::Handler_set},
      {"ChoiceEquip", &Inventory::ChoiceEquip},
      {"Handler_quest0", &Inventory::Handler_quest0},
      {"Handler_quest1", &Inventory::Handler_quest1},
  });
  engine::add_handlers(scene, *this, kHandlers);
  for (const PointRule& rule : point_rules())
    handler(std::string(rule.handler), [this, &rule] { Spend_point(rule.characteristic); });
  for (const CollectionQuest& quest : collection_quests())
    handler("Quest_" + std::string(quest.quest), [this, &quest] { Quest_subject(quest.quest); });
  for (const Chest& chest : chests())
    handler("Use_" + std::string(chest.id), [this, &chest] { Use_chest(chest.id); });
  // Here id is a copy local to the loop, so it is captured by value; a reference would dangle once
  // the loop moves on.
  for (std::string_view id : quest_items())
    handler("Buy_" + std::string(id), [this, id] { Buy_subject(id); });

  handler("Develop_HEALTH", [this] { load_.curHealth = load_.health; });
  handler("Develop_SET", [this] { develop_add(kChitinSet); });
  handler("Develop_SCROLL", [this] { develop_add(kScroll); });
  handler("Develop_CHEST00", [this] { develop_add(kChest); });
}

// The developer shortcuts put items in the way every run-time insertion does.
void Inventory::develop_add(std::span<const std::string_view> ids) {
  // As in Loot, a placeholder is cleared before each Add, and one Sort at the end lays out the
  // whole bag.
  for (std::string_view id : ids) {
    Destroy_empty();
    Add(id);
  }
  Sort();
}

}  // namespace wq::inventory
