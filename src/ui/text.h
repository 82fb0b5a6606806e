#pragma once

#include <array>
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

struct Language {
  std::string_view code;  // as the record's `lang` holds it
  std::string_view name;  // in the language itself, so a player can find theirs in any of them
  std::string_view Text::*text;
};

// The four languages, in the order their buttons stand on the settings screens.
inline constexpr std::array<Language, 4> kLanguages{{
    {"rus", "Русский", &Text::rus},
    {"eng", "English", &Text::eng},
    {"portu", "Português", &Text::portu},
    {"spa", "Español", &Text::spa},
}};

// The language of a code, or nullptr for a code that is not one of the four.
inline const Language* language(std::string_view code) {
  for (const Language& language : kLanguages) {
    if (language.code == code) return &language;
  }
  return nullptr;
}

inline bool is_language(std::string_view lang) { return language(lang) != nullptr; }

// The text for a language code, or nothing for a code that is not one of the
// four: callers then leave their label as it is.
inline std::optional<std::string_view> pick(const Text& text, std::string_view lang) {
  const Language* chosen = language(lang);
  if (chosen == nullptr) return std::nullopt;
  return text.*chosen->text;
}

}  // namespace wq::ui
