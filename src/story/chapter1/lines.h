#pragma once

// The chapter's story lines and speakers (chapter1_lines.cpp).

#include <array>
#include <span>

#include "story/panel_step.h"
#include "ui/text.h"

namespace wq::story::chapter1 {

inline constexpr char kHero = 'H';
inline constexpr char kSoldier = 'S';
inline constexpr char kHunter = 'D';

inline constexpr int kStoryPanels = 22;
// The panel that tells what the characteristic check found short; its one line is chosen at the tap.
inline constexpr int kShortfallPanel = 12;

// Panel n's lines in order; none for the shortfall panel or past the last panel.
std::span<const Line> story_lines(int panel);
// The shortfall panel's lines: strength, agility, stamina.
const std::array<ui::Text, 3>& shortfall_lines();
std::span<const Speaker> speakers();

}  // namespace wq::story::chapter1
