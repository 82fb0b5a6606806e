#pragma once

#include <fmt/core.h>

#include <algorithm>
#include <compare>
#include <concepts>
#include <cstddef>
#include <cstdint>
#include <ostream>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <vector>

namespace wq::state {

// Moves whenever a field of the record does, so that a save finding it where
// it was compares nothing.
class Changes {
 public:
  std::uint64_t count() const { return count_; }
  void bump() { ++count_; }

 private:
  // One ahead of "never saved", so the first save always looks.
  std::uint64_t count_ = 1;
};

template <class T>
class Tracked;

template <class T>
inline constexpr bool kIsTracked = false;
template <class T>
inline constexpr bool kIsTracked<Tracked<T>> = true;

// A field of the record: reads as its value, and every way to write it moves
// the record's count, so no write can slip past the save. Writing the value
// it already holds moves nothing.
template <class T>
class Tracked {
 public:
  explicit Tracked(Changes& changes) : changes_(&changes) {}
  // A field belongs to one record.
  Tracked(const Tracked&) = delete;
  Tracked& operator=(const Tracked& other) {
    if (this != &other) *this = other.value_;
    return *this;
  }

  Tracked& operator=(const T& value) {
    if (!(value_ == value)) {
      value_ = value;
      changes_->bump();
    }
    return *this;
  }
  template <class U>
  requires(!kIsTracked<std::remove_cvref_t<U>> &&
           requires(T & t, U&& u) {
             t = std::forward<U>(u);
             t == u;
           }) Tracked&
  operator=(U&& value) {
    if (!(value_ == value)) {
      value_ = std::forward<U>(value);
      changes_->bump();
    }
    return *this;
  }

  operator const T&() const { return value_; }
  operator std::string_view() const requires std::same_as<T, std::string> { return value_; }
  const T& get() const { return value_; }
  const T* operator->() const { return &value_; }
  // For writes no operator below covers; the count moves now, so the
  // reference must not outlive the frame.
  T& edit() {
    changes_->bump();
    return value_;
  }

  template <class U>
  Tracked& operator+=(U&& value) requires requires(T& t) {
    t += std::forward<U>(value);
  }
  {
    value_ += std::forward<U>(value);
    changes_->bump();
    return *this;
  }
  template <class U>
  Tracked& operator-=(U&& value) requires requires(T& t) {
    t -= std::forward<U>(value);
  }
  {
    value_ -= std::forward<U>(value);
    changes_->bump();
    return *this;
  }
  Tracked& operator++() requires std::integral<T> { return *this += 1; }
  Tracked& operator--() requires std::integral<T> { return *this -= 1; }
  T operator++(int) requires std::integral<T> {
    const T was = value_;
    *this += 1;
    return was;
  }
  T operator--(int) requires std::integral<T> {
    const T was = value_;
    *this -= 1;
    return was;
  }

  bool operator==(const Tracked& other) const { return value_ == other.value_; }
  template <class U>
  requires(!kIsTracked<U> && requires(const T& t, const U& u) { t == u; }) bool operator==(
      const U& other) const {
    return value_ == other;
  }
  template <class U>
  requires(!kIsTracked<U> && requires(const T& t, const U& u) { t <=> u; }) auto operator<=>(
      const U& other) const {
    return value_ <=> other;
  }

  // What the lists and strings are read and changed through.
  bool empty() const requires requires(const T& t) { t.empty(); }
  { return value_.empty(); }
  std::size_t size() const requires requires(const T& t) { t.size(); }
  { return value_.size(); }
  auto begin() const requires requires(const T& t) { t.begin(); }
  { return value_.begin(); }
  auto end() const requires requires(const T& t) { t.end(); }
  { return value_.end(); }
  decltype(auto) operator[](std::size_t i) const requires requires(const T& t) { t[i]; }
  { return value_[i]; }
  decltype(auto) back() const requires requires(const T& t) { t.back(); }
  { return value_.back(); }
  template <class... A>
  decltype(auto) push_back(A&&... a) requires requires(T& t) {
    t.push_back(std::forward<A>(a)...);
  }
  {
    changes_->bump();
    return value_.push_back(std::forward<A>(a)...);
  }
  template <class... A>
  decltype(auto) emplace_back(A&&... a) requires requires(T& t) {
    t.emplace_back(std::forward<A>(a)...);
  }
  {
    changes_->bump();
    return value_.emplace_back(std::forward<A>(a)...);
  }
  template <class... A>
  decltype(auto) insert(A&&... a) requires requires(T& t) {
    t.insert(std::forward<A>(a)...);
  }
  {
    changes_->bump();
    return value_.insert(std::forward<A>(a)...);
  }
  template <class... A>
  decltype(auto) erase(A&&... a) requires requires(T& t) {
    t.erase(std::forward<A>(a)...);
  }
  {
    changes_->bump();
    return value_.erase(std::forward<A>(a)...);
  }
  void clear() requires requires(T& t) { t.clear(); }
  {
    if (value_.empty()) return;
    value_.clear();
    changes_->bump();
  }

  friend std::ostream& operator<<(std::ostream& out, const Tracked& field) requires
      requires(std::ostream& o, const T& t) {
    o << t;
  }
  { return out << field.value_; }

 private:
  T value_{};
  Changes* changes_;
};

// Takes the first occurrence of an id out of a saved list, if it holds one.
inline void erase_first(Tracked<std::vector<std::string>>& ids, std::string_view id) {
  if (const auto it = std::ranges::find(ids, id); it != ids.end()) ids.erase(it);
}

}  // namespace wq::state

// Formats as the value it holds.
template <class T, class Char>
struct fmt::formatter<wq::state::Tracked<T>, Char> : fmt::formatter<T, Char> {
  template <class Context>
  auto format(const wq::state::Tracked<T>& field, Context& context) const {
    return fmt::formatter<T, Char>::format(field.get(), context);
  }
};
