#include <algorithm>
#include <array>
#include <string>

#include "inventory/inventory.h"
#include "items/bag_add.h"
#include "ui/popup.h"

namespace wq::inventory {
namespace {

constexpr engine::Vec2 kCellSize{70, 70};
// The grid's steps are 95, 100 and 95 units, in both directions.
constexpr std::array<float, 4> kColumnX{35, 130, 230, 325};
constexpr std::array<float, 4> kRowY{-55, -150, -250, -345};

bool is_placeholder(const engine::Node* cell) { return cell != nullptr && cell->name() == kPlaceholderName; }

}  // namespace

bool Inventory::Add(std::string_view id) {
  const items::Item* item = items::find(id);
  if (item == nullptr) {
    context_.engine.log().error("no item '" + std::string(id) + "' can go into the bag");
    return false;
  }
  return put_in_bag(*item);
}

bool Inventory::put_in_bag(const items::Item& item) {
  // Never a 17th item: the bag cannot show it.
  if (has_bag_ >= kBagCells) {
    context_.engine.log().error("the bag is full; " + std::string(item.id) + " stays out of it");
    return false;
  }
  items::record_add(load_, item);
  ++has_bag_;
  --empty_bag_;

  engine::Node& icon = bag_panel()->add_child(std::string(item.id));
  if (const std::string* sprite = ui::picture_at(wiring_.sprite_item, item.number)) icon.set_picture(*sprite);
  icon.set_size(kCellSize);
  icon.button.emplace();
  // Behind the last bag icon, ahead of every placeholder.
  const auto at = std::min(static_cast<std::size_t>(has_bag_ - 1), item_.size());
  item_.insert(item_.begin() + static_cast<std::ptrdiff_t>(at), &icon);
  if (item.id == "subject00") quest_item_obj_.push_back(&icon);
  if (item.id == "subject01") quest_item_obj2_.push_back(&icon);
  // The icon, not its index: two icons of one id each act on their own, wherever they move.
  icon.button->add_listener([this, &item, node = &icon] { select_bag_item(item, node); },
                            "Inventory.Select_" + std::string(item.id));
  return true;
}

void Inventory::Add_empty() {
  --empty_bag_;
  engine::Node& cell = bag_panel()->add_child(std::string(kPlaceholderName));
  if (const std::string* sprite = ui::picture_at(wiring_.sprite_empty, 0)) cell.set_picture(*sprite);
  cell.set_size(kCellSize);
  item_.push_back(&cell);
  cell.button.emplace();
  cell.set_enabled(false);
}

void Inventory::Destroy_empty() {
  const auto at = static_cast<std::size_t>(has_bag_);
  // Only ever a placeholder: with the bag full the cell there would be an item's icon.
  if (at >= item_.size() || !is_placeholder(item_[at])) return;
  context_.scene.destroy(*item_[at]);
  item_.erase(item_.begin() + static_cast<std::ptrdiff_t>(at));
}

void Inventory::Sort() {
  load_.share_lists();
  if (item_.size() != kBagCells)
    context_.engine.log().error("the bag holds " + std::to_string(item_.size()) + " cells, not 16");
  for (std::size_t i = 0; i < item_.size() && i < kBagCells; ++i)
    item_[i]->set_position({kColumnX[i % 4], kRowY[i / 4]});
  // Drawing order follows the cells.
  for (engine::Node* cell : item_) cell->move_to_last();

  // Chapter one's hand-over still due (the game stopped before the chapter's exit, or the bag had no room)
  // is tried again at every layout but its own.
  if (load_.quest_varo == 3 && !handing_over_) Handler_ch1();
}

}  // namespace wq::inventory
