#include <cmath>
#include <nlohmann/json.hpp>

#include "state/arith.h"
#include "state/save.h"

namespace wq::state {

namespace {

using nlohmann::json;
using nlohmann::ordered_json;

void note(std::vector<std::string>* notes, std::string text) {
  if (notes != nullptr) notes->push_back(std::move(text));
}

// Built by appending: GCC 12 at -O3 warns falsely on `"\"" + std::string(name)`.
std::string in_quotes(std::string_view name) {
  std::string out;
  out.reserve(name.size() + 2);
  out.push_back('"');
  out.append(name);
  out.push_back('"');
  return out;
}

bool known_key(std::string_view key) {
  if (key == "equip" || key == "item" || key == "anim_play") return true;
  for (const auto& f : kSaveInts) {
    if (f.name == key) return true;
  }
  for (const auto& f : kSaveStrings) {
    if (f.name == key) return true;
  }
  for (const auto& f : kSaveMarks) {
    if (f.name == key) return true;
  }
  return false;
}

// Whole numbers of any size count as ints; a huge one arrives as a double.
std::optional<int64_t> whole_number(const json& value) {
  if (value.is_number_unsigned()) {
    const auto v = value.get<uint64_t>();
    return v > static_cast<uint64_t>(kInt32Max) ? kInt32Max + 1 : static_cast<int64_t>(v);
  }
  if (value.is_number_integer()) return value.get<int64_t>();
  if (value.is_number_float()) {
    const double v = value.get<double>();
    if (!std::isfinite(v) || std::trunc(v) != v) return std::nullopt;
    if (v > static_cast<double>(kInt32Max)) return kInt32Max + 1;
    if (v < static_cast<double>(kInt32Min)) return kInt32Min - 1;
    return static_cast<int64_t>(v);
  }
  return std::nullopt;
}

void read_int(const json& doc, std::string_view name, int32_t& out, std::vector<std::string>* notes) {
  const auto it = doc.find(name);
  if (it == doc.end()) return note(notes, "missing " + in_quotes(name) + ", default kept");
  const auto number = whole_number(*it);
  if (!number) return note(notes, in_quotes(name) + " is not an integer, default kept");
  out = clamp_int32(*number);
  if (out != *number) note(notes, in_quotes(name) + " is outside 32 bits, clamped");
}

void read_string(const json& doc, std::string_view name, std::string& out, std::vector<std::string>* notes) {
  const auto it = doc.find(name);
  if (it == doc.end()) return note(notes, "missing " + in_quotes(name) + ", default kept");
  if (!it->is_string()) return note(notes, in_quotes(name) + " is not a string, default kept");
  out = it->get<std::string>();
}

void read_list(const json& doc, std::string_view name, std::vector<std::string>& out,
               std::vector<std::string>* notes) {
  const auto it = doc.find(name);
  if (it == doc.end()) return note(notes, "missing " + in_quotes(name) + ", left empty");
  if (!it->is_array()) return note(notes, in_quotes(name) + " is not a list, left empty");
  for (const auto& entry : *it) {
    if (entry.is_string()) {
      out.push_back(entry.get<std::string>());
    } else {
      note(notes, in_quotes(name) + " holds an entry that is not a string, dropped");
    }
  }
}

void read_bool(const json& doc, std::string_view name, bool& out, std::vector<std::string>* notes) {
  const auto it = doc.find(name);
  if (it == doc.end()) return note(notes, "missing " + in_quotes(name) + ", default kept");
  if (!it->is_boolean()) return note(notes, in_quotes(name) + " is not true or false, default kept");
  out = it->get<bool>();
}

// A mark that is not there is not set, and says nothing.
void read_mark(const json& doc, std::string_view name, bool& out, std::vector<std::string>* notes) {
  if (doc.contains(name)) read_bool(doc, name, out, notes);
}

}  // namespace

std::string to_json(const Save& save) {
  ordered_json doc = ordered_json::object();
  doc["equip"] = save.equip;
  doc["item"] = save.item;
  for (const auto& f : kSaveInts) doc[std::string(f.name)] = save.*f.field;
  for (const auto& f : kSaveStrings) doc[std::string(f.name)] = save.*f.field;
  doc["anim_play"] = save.anim_play;
  for (const auto& f : kSaveMarks) {
    if (save.*f.field) doc[std::string(f.name)] = true;
  }
  // Replacing bad UTF-8 instead of throwing: the save must never stop a frame.
  return doc.dump(-1, ' ', false, ordered_json::error_handler_t::replace);
}

std::optional<Save> parse_save(std::string_view text, std::vector<std::string>* notes) {
  const json doc = json::parse(text.begin(), text.end(), nullptr, /*allow_exceptions=*/false);
  if (doc.is_discarded()) {
    note(notes, text.empty() ? "empty" : "not JSON");
    return std::nullopt;
  }
  if (!doc.is_object()) {
    note(notes, "not a JSON object");
    return std::nullopt;
  }
  Save save;
  read_list(doc, "equip", save.equip, notes);
  read_list(doc, "item", save.item, notes);
  for (const auto& f : kSaveInts) read_int(doc, f.name, save.*f.field, notes);
  for (const auto& f : kSaveStrings) read_string(doc, f.name, save.*f.field, notes);
  read_bool(doc, "anim_play", save.anim_play, notes);
  for (const auto& f : kSaveMarks) read_mark(doc, f.name, save.*f.field, notes);
  for (const auto& [key, value] : doc.items()) {
    if (!known_key(key)) note(notes, "unknown key " + in_quotes(key) + " ignored");
  }
  return save;
}

}  // namespace wq::state
