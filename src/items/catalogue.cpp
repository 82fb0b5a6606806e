#include "items/catalogue.h"

#include <fmt/format.h>

#include <algorithm>
#include <array>
#include <vector>

#include "items/catalogue_rows.h"

namespace wq::items {
namespace {

const ItemTexts* texts_of(std::string_view id) {
  for (const ItemTexts& texts : item_texts())
    if (texts.id == id) return &texts;
  return nullptr;
}

// Numbers and names live in separate tables; they are joined once, by id.
const std::array<Item, kItemCount>& table() {
  static const std::array<Item, kItemCount> kTable = [] {
    std::array<Item, kItemCount> items{};
    std::ranges::copy(item_rows(), items.begin());
    for (Item& item : items)
      if (const ItemTexts* texts = texts_of(item.id)) item.name = texts->name;
    return items;
  }();
  return kTable;
}

bool is_armour_kind(std::string_view kind) {
  constexpr std::string_view kArmourKinds[] = {"shield", "helmet", "armor", "leggings", "boots", "bracers"};
  return std::ranges::find(kArmourKinds, kind) != std::end(kArmourKinds);
}

std::string join(const std::vector<std::string>& sections, std::string_view separator) {
  std::string out;
  for (const std::string& section : sections) {
    if (!out.empty()) out += separator;
    out += section;
  }
  return out;
}

}  // namespace

const Item* find(std::string_view id) {
  for (const Item& item : table())
    if (item.id == id) return &item;
  return nullptr;
}

const Item* by_number(int number) {
  for (const Item& item : table())
    if (item.number == number) return &item;
  return nullptr;
}

std::span<const Item> all() { return table(); }

bool is_wearable(const Item& item) { return item.value.has_value(); }

std::optional<Stat> worn_stat(const Item& item) {
  if (!is_wearable(item)) return std::nullopt;
  // The quest weapons have no kind; both are weapons.
  return item.kind && is_armour_kind(*item.kind) ? Stat::kDefense : Stat::kAttack;
}

std::optional<std::string> name(const Item& item, std::string_view lang) {
  const std::optional<std::string_view> text = ui::pick(item.name, lang);
  if (!text) return std::nullopt;
  return std::string(*text);
}

// Every description is blank-line separated sections: the item's own lead text, the stat line, the
// requirements, the price and the item's own closing note, each present only when the item has it.
// Use items show the level alone although their rows require strength and agility too.
std::optional<std::string> description(const Item& item, std::string_view lang) {
  return description(item, lang, item.price);
}

std::optional<std::string> description(const Item& item, std::string_view lang, std::optional<int> price) {
  const DescriptionWords& words = description_words();
  if (!ui::pick(words.price, lang)) return std::nullopt;
  const auto in_lang = [lang](const ui::Text& text) { return *ui::pick(text, lang); };
  const auto fill = [&](const ui::Text& line, int number) {
    return fmt::format(fmt::runtime(in_lang(line)), number);
  };

  const ItemTexts* texts = texts_of(item.id);
  std::vector<std::string> sections;
  const auto add = [&sections](std::string section) {
    if (!section.empty()) sections.push_back(std::move(section));
  };

  if (texts) add(std::string(in_lang(texts->lead)));
  if (const std::optional<Stat> stat = worn_stat(item)) {
    const ui::Text& word = *stat == Stat::kAttack ? words.attack : words.defense;
    add(fmt::format(" {}: {} ", in_lang(word), *item.value));
  }
  if (item.required && is_wearable(item)) {
    add(fill(words.level, item.required->level) + "\n" + fill(words.strength, item.required->strength) +
        "\n" + fill(words.agility, item.required->agility));
  } else if (item.required && item.kind == "item") {
    add(fill(words.level, item.required->level));
  }
  if (price) add(fill(words.price, *price));
  if (texts) add(std::string(in_lang(texts->note)));
  return join(sections, "\n\n");
}

}  // namespace wq::items
