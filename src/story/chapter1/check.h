#pragma once

#include <array>
#include <cstdint>

namespace wq::story::chapter1 {

// The dungeon boss's check on the chapter's characteristics (strength, agility, intellect, stamina):
// the first requirement they fall short of, in the order strength, agility, stamina (0, 1, 2, the
// shortfall panel's lines), or -1 when all are met. Intellect is not asked for.
int first_shortfall(const std::array<int32_t, 4>& values);

}  // namespace wq::story::chapter1
