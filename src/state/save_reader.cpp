/*
 * Turns save text into a record in one pass, writing fields as the JSON parser reports values and
 * noting what was lost or absent. read_save() checks the size, lets the parser drive a Reader
 * through its event methods, then calls finish() for the notes that need the whole text. The
 * Reader keeps its depth and the known key being read, and finds the field through kKeys, whose
 * entries index the tables of save.h. An event that returns false ends the parse, and the partly
 * filled record is then discarded.
 */
#include <array>
#include <cmath>
#include <nlohmann/json.hpp>

#include "state/arith.h"
#include "state/log_sample.h"
#include "state/save.h"

namespace wq::state {

namespace {

using nlohmann::json;

// Built by appending: GCC 12 at -O3 warns falsely on `"\"" + std::string(name)`.
std::string in_quotes(std::string_view name) {
  std::string out;
  out.reserve(name.size() + 2);
  out.push_back('"');
  out.append(name);
  out.push_back('"');
  return out;
}

// wrong_type() uses the number of a kind to pick its message, so the order here and in kWhat must
// match.
enum class Kind { list, integer, text, flag, mark };

// The file's keys, in field order: "equip", "item", the ints, the strings, "anim_play", the marks.
struct Key {
  std::string_view name;
  Kind kind;
  std::size_t index;  // into the table of its kind
};

// The 2 stands for the lists, the 1 for anim_play. Fewer entries from make_keys() would leave keys
// with an empty name; more would fail to compile, since kKeys is a constant.
constexpr std::size_t kKeyCount = 2 + kSaveInts.size() + kSaveStrings.size() + 1 + kSaveMarks.size();

constexpr std::array<Key, kKeyCount> make_keys() {
  std::array<Key, kKeyCount> keys{};
  std::size_t n = 0;
  keys[n++] = {"equip", Kind::list, 0};
  keys[n++] = {"item", Kind::list, 1};
  for (std::size_t i = 0; i < kSaveInts.size(); ++i) keys[n++] = {kSaveInts[i].name, Kind::integer, i};
  for (std::size_t i = 0; i < kSaveStrings.size(); ++i) keys[n++] = {kSaveStrings[i].name, Kind::text, i};
  keys[n++] = {"anim_play", Kind::flag, 0};
  for (std::size_t i = 0; i < kSaveMarks.size(); ++i) keys[n++] = {kSaveMarks[i].name, Kind::mark, i};
  return keys;
}

constexpr std::array<Key, kKeyCount> kKeys = make_keys();

// Index 0 or 1, as make_keys() numbers the lists.
std::vector<std::string> Save::*list_field(std::size_t index) {
  return index == 0 ? &Save::equip : &Save::item;
}

// One scalar of the text, as the reader is told it.
struct Scalar {
  // The parser hands over a whole number without a minus sign as unsigned, so signed_whole carries
  // the negative ones.
  enum class Type { null, flag, signed_whole, whole, fraction, text };
  explicit Scalar(Type t) : type(t) {}

  Type type;
  bool flag = false;
  int64_t signed_value = 0;
  uint64_t whole = 0;
  double fraction = 0;
  // Points at the parser's own string, which the reader may move from; good only during the event.
  std::string* text = nullptr;
  std::string_view token;  // how a number was written
};

// Whole numbers of any size count as ints; a huge one arrives as a fraction.
std::optional<int64_t> whole_number(const Scalar& value) {
  switch (value.type) {
    case Scalar::Type::whole:
      // One past the limit is enough for top_value() to see that clamping changed it, and it fits
      // the result where a large unsigned value might not.
      return value.whole > static_cast<uint64_t>(kInt32Max) ? kInt32Max + 1
                                                            : static_cast<int64_t>(value.whole);
    case Scalar::Type::signed_whole:
      return value.signed_value;
    case Scalar::Type::fraction: {
      const double v = value.fraction;
      // 1e2 and 5.0 pass as 100 and 5; 1.5 is no integer.
      if (!std::isfinite(v) || std::trunc(v) != v) return std::nullopt;
      // Both bounds come before the cast, as casting a double beyond the range of int64_t is
      // undefined.
      if (v > static_cast<double>(kInt32Max)) return kInt32Max + 1;
      if (v < static_cast<double>(kInt32Min)) return kInt32Min - 1;
      return static_cast<int64_t>(v);
    }
    default:
      return std::nullopt;
  }
}

// How a list entry that is not a string is named in the log.
std::string shown(const Scalar& value) {
  switch (value.type) {
    case Scalar::Type::null:
      return "null";
    case Scalar::Type::flag:
      return value.flag ? "true" : "false";
    case Scalar::Type::signed_whole:
      return std::to_string(value.signed_value);
    case Scalar::Type::whole:
      return std::to_string(value.whole);
    case Scalar::Type::fraction:
      return std::string(value.token);
    case Scalar::Type::text:
      break;
  }
  return {};
}

// Fills a record straight from the parser's events, so that nothing of the
// text is held but the value at hand, and stops the parse at the first sign
// that the text is no save: a container too deep or a list too long.
class Reader {
 public:
  Reader(Save& save, SaveNotes& notes) : save_(save), notes_(notes) {}

  bool null() { return scalar(Scalar(Scalar::Type::null)); }
  bool boolean(bool v) {
    Scalar value(Scalar::Type::flag);
    value.flag = v;
    return scalar(value);
  }
  bool number_integer(json::number_integer_t v) {
    Scalar value(Scalar::Type::signed_whole);
    value.signed_value = v;
    return scalar(value);
  }
  bool number_unsigned(json::number_unsigned_t v) {
    Scalar value(Scalar::Type::whole);
    value.whole = v;
    return scalar(value);
  }
  bool number_float(json::number_float_t v, const json::string_t& token) {
    Scalar value(Scalar::Type::fraction);
    value.fraction = v;
    value.token = token;
    return scalar(value);
  }
  bool string(json::string_t& v) {
    Scalar value(Scalar::Type::text);
    value.text = &v;
    return scalar(value);
  }
  bool binary(json::binary_t&) { return scalar(Scalar(Scalar::Type::null)); }
  bool start_object(std::size_t) { return open(false); }
  bool start_array(std::size_t) { return open(true); }
  bool end_object() { return close(); }
  bool end_array() { return close(); }
  // Keys at depth 2 belong to an object given as a value, whose content is skipped.
  bool key(json::string_t& name) {
    if (depth_ == 1) begin_value(name);
    return true;
  }
  // Leaves the refusal empty, by which read_save() tells broken text from a refusal made by the
  // reader.
  bool parse_error(std::size_t, const std::string&, const nlohmann::detail::exception&) { return false; }

  // After a parse that was not stopped: the notes that only the whole text tells.
  void finish() {
    Sampler missing;
    for (std::size_t k = 0; k < kKeyCount; ++k) {
      // A mark not yet earned is not written, so its absence says nothing.
      if (seen_[k] == 0 && kKeys[k].kind != Kind::mark) missing.add(kKeys[k].name);
      if (seen_[k] > 1)
        repair(in_quotes(kKeys[k].name) + " is given " + std::to_string(seen_[k]) + " times, the last kept");
    }
    if (unknown_.count > 0) repair("unknown keys ignored (" + unknown_.text() + ")");
    if (missing.count > 0) notes_.missing = "keys missing, defaults kept (" + missing.text() + ")";
  }

 private:
  void repair(std::string line) { notes_.repairs.push_back(std::move(line)); }
  bool refuse(std::string why) {
    notes_.refusal = std::move(why);
    return false;
  }
  std::string key_name() const { return key_ != nullptr ? in_quotes(key_->name) : "a key"; }

  // A new member of the object: a known key starts again from its default,
  // so that of a key given twice the last one counts.
  void begin_value(std::string_view name) {
    // Cleared first, so that the value of an unknown key cannot land in the field read before it.
    key_ = nullptr;
    for (std::size_t k = 0; k < kKeyCount; ++k) {
      if (kKeys[k].name != name) continue;
      key_ = &kKeys[k];
      // {"lvl":7,"lvl":"x"} ends with lvl 1, not 7; a second list would otherwise be appended to
      // the first.
      if (seen_[k]++ > 0) reset();
      return;
    }
    unknown_.add(name);
  }

  void reset() {
    const Save defaults;
    switch (key_->kind) {
      case Kind::list:
        (save_.*list_field(key_->index)).clear();
        break;
      case Kind::integer:
        save_.*kSaveInts[key_->index].field = defaults.*kSaveInts[key_->index].field;
        break;
      case Kind::text:
        save_.*kSaveStrings[key_->index].field = defaults.*kSaveStrings[key_->index].field;
        break;
      case Kind::flag:
        save_.anim_play = defaults.anim_play;
        break;
      case Kind::mark:
        save_.*kSaveMarks[key_->index].field = false;
        break;
    }
  }

  bool open(bool list) {
    if (depth_ == 0 && list) return refuse("not a JSON object");
    if (depth_ == kSaveMaxDepth) return refuse("nested deeper than a save");
    if (depth_ == 1) {
      // A container of the wrong kind is noted and read on: scalar() stores nothing from it.
      if (key_ != nullptr && (key_->kind != Kind::list || !list)) wrong_type();
      in_list_ = list;
      entries_ = 0;
      dropped_ = Sampler{};
    }
    ++depth_;
    return true;
  }

  bool close() {
    --depth_;
    // Back at depth 1 a member's container has ended, and the entries dropped from it are told in
    // one line.
    if (depth_ == 1 && key_ != nullptr && key_->kind == Kind::list && dropped_.count > 0) {
      repair(key_name() + " holds entries that are not strings, dropped (" + dropped_.text(false) + ")");
    }
    return true;
  }

  bool scalar(const Scalar& value) {
    if (depth_ == 0) return refuse("not a JSON object");
    if (depth_ == 1) {
      if (key_ != nullptr) top_value(value);
      return true;
    }
    if (!in_list_) return true;
    // Counted before the key is looked at, so lists under unknown keys and entries that will be
    // dropped count too; entry 1001 stops the parse.
    if (++entries_ > kSaveMaxListEntries)
      return refuse(key_name() + " holds more than " + std::to_string(kSaveMaxListEntries) + " entries");
    if (key_ == nullptr || key_->kind != Kind::list) return true;
    if (value.type == Scalar::Type::text) {
      (save_.*list_field(key_->index)).push_back(std::move(*value.text));
    } else {
      dropped_.add(shown(value));
    }
    return true;
  }

  void top_value(const Scalar& value) {
    switch (key_->kind) {
      case Kind::list:
        // The list is already empty, by default or by reset().
        return wrong_type();
      case Kind::integer: {
        const auto number = whole_number(value);
        if (!number) return wrong_type();
        int32_t& out = save_.*kSaveInts[key_->index].field;
        out = clamp_int32(*number);
        // 3000000000 arrives as 2147483648 and is stored as 2147483647; the difference brings the
        // note.
        if (out != *number) repair(key_name() + " is outside 32 bits, clamped");
        return;
      }
      case Kind::text:
        if (value.type != Scalar::Type::text) return wrong_type();
        save_.*kSaveStrings[key_->index].field = std::move(*value.text);
        return;
      case Kind::flag:
        if (value.type != Scalar::Type::flag) return wrong_type();
        save_.anim_play = value.flag;
        return;
      case Kind::mark:
        if (value.type != Scalar::Type::flag) return wrong_type();
        save_.*kSaveMarks[key_->index].field = value.flag;
        return;
    }
  }

  void wrong_type() {
    static constexpr std::array<std::string_view, 5> kWhat = {
        " is not a list, left empty", " is not an integer, default kept", " is not a string, default kept",
        " is not true or false, default kept", " is not true or false, read as not yet"};
    repair(key_name() + std::string(kWhat[static_cast<std::size_t>(key_->kind)]));
  }

  Save& save_;
  SaveNotes& notes_;
  // 0 outside the object, 1 among its members, 2 inside a list or object that is a member's value.
  int depth_ = 0;
  const Key* key_ = nullptr;  // the object's member being read; none for an unknown key
  bool in_list_ = false;
  std::size_t entries_ = 0;
  Sampler dropped_;
  Sampler unknown_;
  // How often each key was given, by its index in kKeys.
  std::array<int, kKeyCount> seen_{};
};

}  // namespace

std::optional<Save> read_save(std::string_view text, SaveNotes& notes) {
  notes = SaveNotes{};
  if (text.size() > kSaveMaxBytes) {
    notes.refusal = "larger than " + std::to_string(kSaveMaxBytes) + " bytes";
    return std::nullopt;
  }
  Save save;
  Reader reader(save, notes);
  if (!json::sax_parse(text.begin(), text.end(), &reader)) {
    // A refusal by the reader stands; without one the parser itself failed, as it also does on
    // text after the object.
    if (notes.refusal.empty()) notes.refusal = text.empty() ? "empty" : "not JSON";
    // With no record returned there is nothing repaired, so only the refusal is left.
    notes.repairs.clear();
    return std::nullopt;
  }
  // Only after a full parse, since a stopped one would report keys it had not reached as missing.
  reader.finish();
  return save;
}

// Appends to the list without clearing it, and takes null from callers that want no notes. After a
// refusal that is the one line added, because read_save() dropped the repairs and never reached
// finish().
std::optional<Save> parse_save(std::string_view text, std::vector<std::string>* notes) {
  SaveNotes found;
  auto save = read_save(text, found);
  if (notes != nullptr) {
    if (!found.refusal.empty()) notes->push_back(found.refusal);
    for (auto& line : found.repairs) notes->push_back(std::move(line));
    if (!found.missing.empty()) notes->push_back(std::move(found.missing));
  }
  return save;
}

}  // namespace wq::state
