#pragma once

#include <optional>
#include <string_view>

namespace wq::ui {

// One game text in the four languages it ships in.
struct Text {
  std::string_view rus;
  std::string_view eng;
  std::string_view portu;
  std::string_view spa;
};

// Whether the code is one of the four languages.
inline bool is_language(std::string_view lang) {
  return lang == "rus" || lang == "eng" || lang == "portu" || lang == "spa";
}

// The text for a language code, or nothing for a code that is not one of the
// four: callers then leave their label as it is.
inline std::optional<std::string_view> pick(const Text& text, std::string_view lang) {
  if (lang == "rus") return text.rus;
  if (lang == "eng") return text.eng;
  if (lang == "portu") return text.portu;
  if (lang == "spa") return text.spa;
  return std::nullopt;
}

}  // namespace wq::ui
