#pragma once

namespace wq::ads {

// The advertising's share of the town's scene start and frame, run in their place among the town's own
// steps. Each does nothing until the advertising is built.
class AdSteps {
 public:
  virtual ~AdSteps() = default;
  virtual void init_sdk() {}
  virtual void reset_chains() {}
  virtual void bind_chapter_buttons() {}
  virtual void reload() {}
};

}  // namespace wq::ads
