#pragma once

#include <array>
#include <cstddef>
#include <string_view>

#include "engine/scene.h"

namespace wq::engine {

// One row of a controller's table of handlers: the name the scene data binds, the member it runs.
template <class C>
struct HandlerRow {
  std::string_view name;
  void (C::*run)();
};

// Registers each row as "Controller.name"; families with an argument register in a loop of their own.
template <class C, std::size_t N>
void add_handlers(Scene& scene, C& owner, const std::array<HandlerRow<C>, N>& rows) {
  for (const HandlerRow<C>& row : rows)
    scene.add_handler(owner, row.name, [&owner, run = row.run] { (owner.*run)(); });
}

}  // namespace wq::engine
