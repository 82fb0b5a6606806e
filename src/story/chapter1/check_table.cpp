#include "story/chapter1/check.h"

namespace wq::story::chapter1 {
namespace {

struct Requirement {
  int characteristic;
  int32_t least;
};

// Halvik's sword asks for about this much; 50 points from 5 each leave five to place anywhere.
constexpr Requirement kCheck[] = {{0, 27}, {1, 24}, {3, 9}};

}  // namespace

int first_shortfall(const std::array<int32_t, 4>& values) {
  for (int i = 0; i < static_cast<int>(std::size(kCheck)); ++i) {
    if (values[static_cast<std::size_t>(kCheck[i].characteristic)] < kCheck[i].least) return i;
  }
  return -1;
}

}  // namespace wq::story::chapter1
