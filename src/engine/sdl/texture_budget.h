#pragma once

#include <cstddef>
#include <cstdint>
#include <map>
#include <optional>
#include <vector>

namespace wq::engine::sdl {

// The memory a renderer's textures may keep between frames: pictures, texts and a fade's layers, all
// under one budget. Past it, the texture drawn longest ago goes first, whoever keeps it, and never
// one this frame draws.
class TextureBudget {
 public:
  static constexpr std::size_t kBytes = std::size_t{20} << 20;

  // Something that keeps textures under the budget.
  class Keeper {
   public:
    virtual ~Keeper() = default;
    // The frame its texture drawn longest ago was last drawn on; none when it keeps none.
    virtual std::optional<std::uint64_t> oldest_use() const = 0;
    // Lets that texture go, and tells the budget so.
    virtual void drop_oldest() = 0;
  };

  explicit TextureBudget(std::size_t bytes = kBytes) : limit_(bytes) {}
  TextureBudget(const TextureBudget&) = delete;
  TextureBudget& operator=(const TextureBudget&) = delete;

  void join(Keeper& keeper) { keepers_.push_back(&keeper); }
  void leave(Keeper& keeper) { std::erase(keepers_, &keeper); }
  void begin_frame() { ++frame_; }
  std::uint64_t frame() const { return frame_; }
  void kept(std::size_t bytes) { bytes_ += bytes; }
  void let_go(std::size_t bytes) { bytes_ -= bytes; }
  std::size_t bytes() const { return bytes_; }
  std::size_t limit() const { return limit_; }
  // Past the budget, lets the textures drawn longest ago go.
  void trim();

 private:
  std::size_t limit_;
  std::size_t bytes_ = 0;
  std::uint64_t frame_ = 0;
  std::vector<Keeper*> keepers_;
};

// Textures by key under a budget, each stamped with the frame it was last drawn on.
template <class Key, class Value>
class KeptTextures : public TextureBudget::Keeper {
 public:
  explicit KeptTextures(TextureBudget& budget) : budget_(budget) { budget_.join(*this); }
  KeptTextures(const KeptTextures&) = delete;
  KeptTextures& operator=(const KeptTextures&) = delete;
  ~KeptTextures() override {
    clear();
    budget_.leave(*this);
  }

  // Null when not kept; else stamped as drawn this frame.
  Value* find(const Key& key) {
    const auto it = entries_.find(key);
    if (it == entries_.end()) return nullptr;
    it->second.used = budget_.frame();
    return &it->second.value;
  }
  // Kept as drawn this frame; others may go to make room.
  Value& add(Key key, Value value, std::size_t bytes) {
    auto& entry = entries_.insert_or_assign(std::move(key), Entry{std::move(value), bytes, budget_.frame()})
                      .first->second;
    bytes_ += bytes;
    budget_.kept(bytes);
    budget_.trim();
    return entry.value;
  }
  void clear() {
    budget_.let_go(bytes_);
    bytes_ = 0;
    entries_.clear();
  }
  std::size_t bytes() const { return bytes_; }
  std::size_t size() const { return entries_.size(); }

  std::optional<std::uint64_t> oldest_use() const override {
    const auto it = oldest();
    if (it == entries_.end()) return std::nullopt;
    return it->second.used;
  }
  void drop_oldest() override {
    const auto it = oldest();
    if (it == entries_.end()) return;
    bytes_ -= it->second.bytes;
    budget_.let_go(it->second.bytes);
    entries_.erase(it);
  }

 private:
  struct Entry {
    Value value;
    std::size_t bytes = 0;
    std::uint64_t used = 0;
  };
  using Map = std::map<Key, Entry>;

  typename Map::const_iterator oldest() const {
    auto oldest = entries_.end();
    for (auto it = entries_.begin(); it != entries_.end(); ++it) {
      if (oldest == entries_.end() || it->second.used < oldest->second.used) oldest = it;
    }
    return oldest;
  }

  TextureBudget& budget_;
  Map entries_;
  std::size_t bytes_ = 0;
};

}  // namespace wq::engine::sdl
