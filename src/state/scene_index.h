#pragma once

namespace wq::state {

// The game's scenes by index: the boot, the prologue, and the main scene where the town and all after
// it live.
inline constexpr int kBootScene = 0;
inline constexpr int kPrologueScene = 1;
inline constexpr int kMainScene = 2;

}  // namespace wq::state
