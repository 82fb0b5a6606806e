#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace wq::state {

// The saved form of the player record, field for field the save file.
struct Save {
  std::vector<std::string> equip;
  std::vector<std::string> item;
  int32_t money = 0;
  int32_t portal = 0;
  int32_t tutorial = 0;
  int32_t quest_varo = 0;
  int32_t subject00 = 0;
  int32_t subject01 = 0;
  int32_t lvl = 1;
  int32_t stats = 5;
  int32_t curHealth = 250;
  int32_t curMana = 100;
  int32_t curExp = 0;
  int32_t power = 5;
  int32_t agility = 5;
  int32_t intellect = 5;
  int32_t stamina = 5;
  int32_t attack = 35;
  int32_t defense = 10;
  int32_t health = 250;
  int32_t mana = 100;
  int32_t exp = 100;
  int32_t stat_attack = 25;
  int32_t stat_defense = 10;
  int32_t stat_health = 250;
  int32_t stat_weapon = 10;
  int32_t stat_armor = 0;
  int32_t stat_equip = 0;
  std::string lang = "none";
  std::string system_quest = "subject00";
  std::string system_reward = "5lvl";
  std::string suit = "none";
  std::string rightHand = "none";
  std::string leftHand = "none";
  std::string helmet = "none";
  std::string armor = "none";
  std::string leggings = "none";
  std::string boots = "none";
  std::string bracers = "none";
  std::string type_weapon = "none";
  std::string type_set = "none";
  std::string enemy = "none";
  std::string ad_type = "none";
  bool anim_play = false;
  // The prologue's rewards, paid once per game however often its last checkpoint is replayed.
  bool reward_ad_paid = false;
  bool enemy0_exp_paid = false;
  bool enemy1_exp_paid = false;

  bool operator==(const Save&) const = default;
};

template <class T>
struct SaveField {
  std::string_view name;
  T Save::*field;
};

// The file's keys are: "equip", "item", these ints, these strings, "anim_play".
inline constexpr std::array<SaveField<int32_t>, 26> kSaveInts{{
    {"money", &Save::money},
    {"portal", &Save::portal},
    {"tutorial", &Save::tutorial},
    {"quest_varo", &Save::quest_varo},
    {"subject00", &Save::subject00},
    {"subject01", &Save::subject01},
    {"lvl", &Save::lvl},
    {"stats", &Save::stats},
    {"curHealth", &Save::curHealth},
    {"curMana", &Save::curMana},
    {"curExp", &Save::curExp},
    {"power", &Save::power},
    {"agility", &Save::agility},
    {"intellect", &Save::intellect},
    {"stamina", &Save::stamina},
    {"attack", &Save::attack},
    {"defense", &Save::defense},
    {"health", &Save::health},
    {"mana", &Save::mana},
    {"exp", &Save::exp},
    {"stat_attack", &Save::stat_attack},
    {"stat_defense", &Save::stat_defense},
    {"stat_health", &Save::stat_health},
    {"stat_weapon", &Save::stat_weapon},
    {"stat_armor", &Save::stat_armor},
    {"stat_equip", &Save::stat_equip},
}};

inline constexpr std::array<SaveField<std::string>, 15> kSaveStrings{{
    {"lang", &Save::lang},
    {"system_quest", &Save::system_quest},
    {"system_reward", &Save::system_reward},
    {"suit", &Save::suit},
    {"rightHand", &Save::rightHand},
    {"leftHand", &Save::leftHand},
    {"helmet", &Save::helmet},
    {"armor", &Save::armor},
    {"leggings", &Save::leggings},
    {"boots", &Save::boots},
    {"bracers", &Save::bracers},
    {"type_weapon", &Save::type_weapon},
    {"type_set", &Save::type_set},
    {"enemy", &Save::enemy},
    {"ad_type", &Save::ad_type},
}};

// Keys a file holds only once true, after "anim_play": a missing one reads false, so older files read as
// before and a new game's first save is what it always was.
inline constexpr std::array<SaveField<bool>, 3> kSaveMarks{{
    {"reward_ad_paid", &Save::reward_ad_paid},
    {"enemy0_exp_paid", &Save::enemy0_exp_paid},
    {"enemy1_exp_paid", &Save::enemy1_exp_paid},
}};

// One compact JSON object, keys in field order, strings as UTF-8.
std::string to_json(const Save& save);

// Far beyond any real save (under 2 KB), so that no file, however made, costs
// more than a small multiple of this to read.
inline constexpr std::size_t kSaveMaxBytes = std::size_t{1} << 20;
// The object, and the lists in it.
inline constexpr int kSaveMaxDepth = 2;
inline constexpr std::size_t kSaveMaxListEntries = 1000;

// What reading a save found besides the record. Each line names its key and
// stays short whatever the text holds.
struct SaveNotes {
  // Why the text is no record; empty when it is one.
  std::string refusal;
  // Values the text holds that the record does not carry as written (a wrong
  // type, a number outside 32 bits, list entries that are not strings, a key
  // given twice, unknown keys): the next file written loses them.
  std::vector<std::string> repairs;
  // Keys the text lacks, as older saves do: their defaults change nothing.
  std::string missing;

  bool whole() const { return refusal.empty() && repairs.empty() && missing.empty(); }
};

// Nothing when the text is no save record: not a JSON object, larger than
// kSaveMaxBytes, nested deeper than kSaveMaxDepth or with a list of more than
// kSaveMaxListEntries entries. Otherwise every field the text lacks or holds
// in the wrong type keeps its default, unknown keys are ignored, ints are
// clamped to 32 bits and list entries that are not strings are dropped.
std::optional<Save> read_save(std::string_view text, SaveNotes& notes);

// read_save with its notes in one list, refusal first, for callers that only
// ask whether a text is a whole record.
std::optional<Save> parse_save(std::string_view text, std::vector<std::string>* notes);

}  // namespace wq::state
