/*
 * Holds the routes out of scene 1's picture pages and event panels as constant tables. page_target
 * searches the page runs, and build_events matches both event tables against each panel number.
 * The spans handed out point at arrays that live as long as the program, so callers may keep them.
 */
#include "scenes/prologue_layout.h"

namespace wq::scenes {
namespace {

// Keep last_page ascending. A run starts after the one before it: {12, "Intro21"} covers pages 8
// to 12, where 8 to 11 open the next page and 12 opens Intro21.
constexpr PageButton kRuns[] = {
    {0, "Intro1"},   {4, "Intro3"},   {5, "Intro11"},  {6, "Intro15"},  {7, "Intro18"},  {12, "Intro21"},
    {14, "Intro25"}, {19, "Intro26"}, {22, "Intro28"}, {24, "Event4"},  {26, "Intro32"}, {29, "Event5"},
    {31, "Intro39"}, {32, "Intro40"}, {34, "Intro41"}, {37, "Intro42"}, {38, "Intro43"}, {40, "Intro44"},
    {41, "Intro46"}, {42, "Intro49"}, {43, "Intro51"}, {46, "Intro53"}, {48, "Intro54"}, {49, "Intro55"},
    {50, "Intro57"}, {51, "Intro59"}, {52, "Intro61"}, {53, "Intro65"}, {55, "Intro66"}, {57, "Intro67"},
    {61, "Event9"},  {62, "Intro71"}, {63, "Intro72"},
};

// Choices stand in a row below the picture, away from the view's centre.
constexpr ChoiceButton kTwo0[] = {{"Intro10", {-260, -240}}, {"Map0", {260, -240}}};
constexpr ChoiceButton kRevival[] = {{"ShowAd", {0, -240}}};
constexpr ChoiceButton kTwo3[] = {{"Intro24", {-260, -240}}, {"Map1", {260, -240}}};
constexpr ChoiceButton kThree4[] = {
    {"Intro29", {-420, -240}}, {"Event1", {0, -240}}, {"Event1", {420, -240}}};
constexpr ChoiceButton kThree5[] = {
    {"Intro35", {-420, -240}}, {"Event1", {0, -240}}, {"Event1", {420, -240}}};
constexpr ChoiceButton kQuest9[] = {{"Intro68", {-250, -270}}, {"Event9", {250, -270}}};

constexpr EventButtons kEvents[] = {
    {0, kTwo0}, {1, kRevival}, {3, kTwo3}, {4, kThree4}, {5, kThree5}, {9, kQuest9},
};

// Together with kEvents this names each event from 0 to 10 once.
constexpr EventTarget kPictureEvents[] = {
    {2, "Intro13"}, {6, "Intro40"}, {7, "Intro45"}, {8, "Intro52"}, {10, "Intro70"},
};

}  // namespace

std::span<const EventTarget> picture_events() { return kPictureEvents; }
std::span<const PageButton> page_runs() { return kRuns; }
std::span<const EventButtons> event_buttons() { return kEvents; }

}  // namespace wq::scenes
