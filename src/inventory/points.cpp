#include "inventory/inventory.h"
#include "inventory/rules_table.h"
#include "state/arith.h"
#include "ui/node_parts.h"

namespace wq::inventory {

void Inventory::ChoiceEquip() {
  engine::Node* equipment = wiring_.object_equip[0];
  engine::Node* stats = wiring_.object_stats[0];
  if (eq_) {
    ui::set_shown(equipment, false);
    ui::set_shown(stats, true);
  } else {
    ui::set_shown(stats, false);
    ui::set_shown(equipment, true);
  }
  eq_ = !eq_;
}

// The refresh switches the buttons off only once a frame: two presses within one frame would otherwise
// spend a point that is not there.
void Inventory::Spend_point(std::string_view characteristic) {
  const PointRule* rule = point_rule(characteristic);
  if (rule == nullptr || load_.stats < 1) return;
  load_.*rule->field = state::sat_add(load_.*rule->field, 1);
  load_.stats = state::sat_sub(load_.stats, 1);
  for (const PointBonus& bonus : rule->bonus) {
    if (bonus.field != nullptr) load_.*bonus.field = state::sat_add(load_.*bonus.field, bonus.amount);
  }
}

}  // namespace wq::inventory
