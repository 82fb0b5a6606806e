#pragma once

#include "engine/log.h"

namespace wq::hub {

// What the town needs of chapter one: a way in.
class ChapterOne {
 public:
  virtual ~ChapterOne() = default;
  virtual void Handler_start() = 0;
};

// Stands in until chapter one is built, so the gate's enter button says why nothing happens.
class ChapterOneStandIn final : public ChapterOne {
 public:
  explicit ChapterOneStandIn(engine::Log& log) : log_(log) {}
  void Handler_start() override { log_.info("chapter one is not built yet"); }

 private:
  engine::Log& log_;
};

}  // namespace wq::hub
