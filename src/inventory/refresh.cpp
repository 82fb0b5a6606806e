#include <fmt/format.h>

#include <array>
#include <string>
#include <utility>

#include "inventory/inventory.h"
#include "inventory/labels.h"
#include "state/arith.h"
#include "ui/node_parts.h"

namespace wq::inventory {
namespace {

constexpr int kSuitNumber = 44;

}  // namespace

// Every frame, whether the screen is on view or not; labels are formatted only when what they show
// changed. The characteristics are derived before the save, so the file holds this frame's and a
// change costs one write.
void Inventory::update() {
  derive_characteristics();
  load_.SaveGame(context_.engine.frame_count());
  refresh_numbers();
  refresh_derived_labels();
  refresh_buttons();
}

void Inventory::derive_characteristics() {
  load_.attack = state::sat_add(load_.stat_attack, load_.stat_weapon);
  load_.defense = state::sat_add(load_.stat_defense, load_.stat_armor);
  load_.health = state::sat_add(load_.stat_health, load_.stat_equip);
}

void Inventory::refresh_numbers() {
  const std::array<int32_t, 7> now = {load_.money,   load_.lvl,       load_.stats,  load_.power,
                                      load_.agility, load_.intellect, load_.stamina};
  if (shown_.numbers && shown_.number_values == now) return;
  shown_.numbers = true;
  shown_.number_values = now;
  ui::set_text(wiring_.text_info[0], fmt::format("{}", load_.money));
  ui::set_text(wiring_.text_info[1], fmt::format("{}\nlvl", load_.lvl));
  const int32_t numbers[] = {load_.stats, load_.power, load_.agility, load_.intellect, load_.stamina};
  for (std::size_t i = 0; i < wiring_.text_stats.size(); ++i)
    ui::set_text(wiring_.text_stats[i], fmt::format("{}", numbers[i]));
}

void Inventory::refresh_derived_labels() {
  // Another language code leaves these three as they were.
  const std::array<int32_t, 3> now = {load_.attack, load_.defense, load_.health};
  if (shown_.derived && shown_.derived_values == now && shown_.lang == load_.lang) return;
  shown_.derived = true;
  shown_.derived_values = now;
  shown_.lang = load_.lang;
  const DerivedLabels& labels = derived_labels();
  const std::pair<const ui::Text*, int32_t> derived[] = {
      {&labels.attack, load_.attack}, {&labels.defense, load_.defense}, {&labels.health, load_.health}};
  for (std::size_t i = 0; i < wiring_.text_data.size(); ++i) {
    if (const auto format = ui::pick(*derived[i].first, load_.lang))
      ui::set_text(wiring_.text_data[i], fmt::format(fmt::runtime(*format), derived[i].second));
  }
}

// The point handlers test nothing: these switches are what keeps a point from being spent without one.
void Inventory::refresh_buttons() {
  if (shown_.buttons_at == load_.changes()) return;
  shown_.buttons_at = load_.changes();
  engine::Node* suit = wiring_.button_suit[0];
  const bool suit_on = load_.quest_varo != 0;
  ui::set_enabled(suit, suit_on);
  if (suit_on) {
    ui::set_picture(suit, wiring_.sprite_item, kSuitNumber);
  } else {
    ui::set_picture(suit, wiring_.sprite_empty, 0);
  }

  const bool points = load_.stats >= 1;
  for (engine::Node* button : wiring_.button_stats) ui::set_enabled(button, points);
  for (engine::Node* button : wiring_.button_stats)
    ui::set_picture(button, wiring_.sprite_stats, points ? 1 : 0);
}

}  // namespace wq::inventory
