/*
 * Lists the ten equipment slots as constants, tying the first seven by a member pointer to the
 * record field they fill; slot() indexes the list directly, so a row's place must equal its index.
 */
#include <iterator>

#include "items/worn_keys.h"

namespace wq::items {
namespace {

using state::Load;

// index, name, record field, icon position, empty icon, clears weapon kind, may reset class.
constexpr Slot kSlots[] = {
    {0, "weapon", &Load::rightHand, {-70, 0}, "empty_weapon", true, true},
    {1, "shield", &Load::leftHand, {70, 0}, "empty_shield", false, false},
    {2, "helmet", &Load::helmet, {0, 140}, "empty_helmet", false, true},
    {3, "armor", &Load::armor, {0, 70}, "empty_armor", false, true},
    {4, "leggings", &Load::leggings, {0, 0}, "empty_leggings", false, true},
    {5, "boots", &Load::boots, {0, -70}, "empty_boots", false, true},
    {6, "bracers", &Load::bracers, {-70, 70}, "empty_bracers", false, true},
    {7, "cloak", nullptr, {70, 70}, "empty_cloak", false, false},
    {8, "ring", nullptr, {-70, -70}, "empty_ring", false, false},
    {9, "amulet", nullptr, {70, -70}, "empty_amulet", false, false},
};

// Guards the bound that slot() checks: with a row missing, an accepted index could read past the
// end.
static_assert(std::size(kSlots) == kSlotCount);

}  // namespace

std::span<const Slot> slots() { return kSlots; }

}  // namespace wq::items
