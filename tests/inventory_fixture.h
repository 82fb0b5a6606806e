#pragma once

// A game booted straight onto the main scene from a save, with its inventory at hand.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/log.h"
#include "inventory/inventory.h"
#include "main_scene_fixture.h"
#include "state/load.h"
#include "state/save.h"

namespace wq::inventory::testing {

class InventoryGame : public fixtures::MainSceneGame {
 public:
  explicit InventoryGame(state::Save save) : MainSceneGame(std::move(save)) {
    EXPECT_NE(scene().controller<Inventory>(), nullptr);
    // Scene 2 opens on the town map; the bag and equipment are on the status screen.
    EXPECT_TRUE(scene().call_handler("Game.Invent"));
  }

  Inventory& inventory() { return *scene().controller<Inventory>(); }
  engine::Log& log() { return run->log; }

  bool call(const std::string& handler) { return scene().call_handler("Inventory." + handler); }
  // The status screen opens on the characteristics; the toggle's first press shows what is worn.
  void show_equipment() {
    if (!inventory().eq()) {
      EXPECT_TRUE(call("ChoiceEquip"));
    }
  }

  // An object of the open card, by its path under the overlay.
  engine::Node* card(std::string_view path) { return scene().overlay().find_path(path); }
  bool press(std::string_view path) {
    engine::Node* node = card(path);
    return node != nullptr && scene().press(*node);
  }
  // The buttons on the open item card's panel, in drawing order.
  std::vector<std::string> card_buttons() {
    std::vector<std::string> out;
    if (engine::Node* panel = card("item_i")) {
      for (const auto& child : panel->children()) {
        if (child->button && !child->destroyed()) out.push_back(child->name());
      }
    }
    return out;
  }

  static std::vector<std::string> names(const std::vector<engine::Node*>& nodes) {
    std::vector<std::string> out;
    for (const engine::Node* node : nodes) out.push_back(node->name());
    return out;
  }
  std::vector<std::string> cells() { return names(inventory().bag_cells()); }
  std::vector<std::string> slots() { return names(inventory().slot_icons()); }

  // The bag icons' names followed by placeholders up to 16 cells.
  static std::vector<std::string> bag_of(std::vector<std::string> ids) {
    ids.resize(kBagCells, std::string(kPlaceholderName));
    return ids;
  }

  bool logged_error(std::string_view part) const {
    for (const auto& entry : run->log.entries()) {
      if (entry.level == engine::Log::Level::error && entry.text.find(part) != std::string::npos) return true;
    }
    return false;
  }
};

inline state::Save save_with(std::vector<std::string> bag, std::vector<std::string> worn) {
  state::Save save;
  save.item = std::move(bag);
  save.equip = std::move(worn);
  save.lang = "eng";
  return save;
}

inline const std::vector<std::string> kBareSlots = {
    "empty_weapon", "empty_shield",  "empty_helmet", "empty_armor", "empty_leggings",
    "empty_boots",  "empty_bracers", "empty_cloak",  "empty_ring",  "empty_amulet"};

// The bare slots with some replaced: {slot index, icon name}.
inline std::vector<std::string> slots_with(std::initializer_list<std::pair<int, std::string>> worn) {
  std::vector<std::string> out = kBareSlots;
  for (const auto& [slot, name] : worn) out[static_cast<std::size_t>(slot)] = name;
  return out;
}

}  // namespace wq::inventory::testing
