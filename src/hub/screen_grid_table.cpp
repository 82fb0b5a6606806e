/*
 * Gives each screen its camera position, clip name and fade slot from one constant table, which
 * place indexes by the enum's value. Two compile-time checks guard that lookup, one for the order
 * of the rows and one for their number.
 */
#include <array>
#include <cstddef>

#include "engine/table_order.h"
#include "hub/screen_grid.h"

namespace wq::hub {
namespace {

// The y coordinate drops by 1000 per screen number. The actions skip 6, and both y and the fade
// index keep that gap: Action7 sits in row 13 but has y -7000 and fade index 7.
constexpr std::array<ScreenPlace, 19> kGrid{{
    {Screen::Map0, "Map0", {0, 0}, FadeList::map, 0},
    {Screen::Location0, "Location0", {-2000, 0}, FadeList::location, 0},
    {Screen::Location1, "Location1", {-2000, -1000}, FadeList::location, 1},
    {Screen::Location2, "Location2", {-2000, -2000}, FadeList::location, 2},
    {Screen::Location3, "Location3", {-2000, -3000}, FadeList::location, 3},
    {Screen::Location4, "Location4", {-2000, -4000}, FadeList::location, 4},
    {Screen::Location5, "Location5", {-2000, -5000}, FadeList::location, 5},
    {Screen::Action0, "Action0", {-4000, 0}, FadeList::action, 0},
    {Screen::Action1, "Action1", {-4000, -1000}, FadeList::action, 1},
    {Screen::Action2, "Action2", {-4000, -2000}, FadeList::action, 2},
    {Screen::Action3, "Action3", {-4000, -3000}, FadeList::action, 3},
    {Screen::Action4, "Action4", {-4000, -4000}, FadeList::action, 4},
    {Screen::Action5, "Action5", {-4000, -5000}, FadeList::action, 5},
    {Screen::Action7, "Action7", {-4000, -7000}, FadeList::action, 7},
    {Screen::Action8, "Action8", {-4000, -8000}, FadeList::action, 8},
    {Screen::Action9, "Action9", {-4000, -9000}, FadeList::action, 9},
    {Screen::Invent, "Invent", {-6000, 0}, FadeList::none, 0},
    {Screen::Dung0, "Dung0", {2000, 0}, FadeList::dung, 0},
    {Screen::Dung1, "Dung1", {2000, -1000}, FadeList::dung, 1},
}};

// `place` looks a screen up by its number in the enum.
static_assert(engine::in_enum_order(kGrid, &ScreenPlace::screen),
              "the grid lists the screens in the order of the Screen enum");
// Dung1 has the value 18, which gives 19 rows. A screen added after it must replace it here.
static_assert(kGrid.size() == static_cast<std::size_t>(Screen::Dung1) + 1, "the grid holds every screen");

}  // namespace

// There is no range check, so the argument must be one of the enum's named values.
const ScreenPlace& place(Screen screen) { return kGrid[static_cast<std::size_t>(screen)]; }

}  // namespace wq::hub
