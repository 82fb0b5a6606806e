#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/log.h"
#include "engine/storage.h"
#include "state/save.h"

namespace wq::state {

inline constexpr std::string_view kSaveFileName = "WQ7716.json";

// Where the record's save goes. Remembers the record and the bytes the file
// holds so that an unchanged record is neither serialised nor rewritten while
// the file is still the one written, and whether writing is failing so that a
// full disk is logged once rather than every frame.
class SaveFile {
 public:
  SaveFile() = default;
  SaveFile(engine::Storage* storage, engine::Log* log) : storage_(storage), log_(log) {}

  bool attached() const { return storage_ != nullptr; }
  // The bytes already in the file, as read at start-up.
  void set_on_disk(std::string text) {
    on_disk_ = std::move(text);
    written_.reset();
  }
  const std::optional<std::string>& on_disk() const { return on_disk_; }
  bool failing() const { return failing_; }

  // Serialises and writes the record unless it equals the one the file was
  // last known to hold. Comparing fields allocates nothing, and catches a
  // change however a field was written.
  void write(const Save& save);
  // True when the file holds the text afterwards.
  bool write(std::string text);
  // The record the file was last given and still holds, if any.
  const Save* still_written() const;
  // Keeps the file as it was read (or last written) beside it under a free
  // ".bad" name before a repaired record replaces it; once a run. When no copy
  // can be made the game plays on without saving, so the file stays as it is.
  void keep_copy();
  // What was said when this run kept the player's file aside under a ".bad" name, unreadable or before
  // a repair, so the window can tell the player too; empty while nothing is kept.
  const std::string& kept_aside() const { return kept_aside_; }
  void set_kept_aside(std::string what) { kept_aside_ = std::move(what); }

 private:
  engine::Storage* storage_ = nullptr;
  engine::Log* log_ = nullptr;
  std::optional<std::string> on_disk_;
  // The record whose text on_disk_ is; none until the first save.
  std::optional<Save> written_;
  bool failing_ = false;
  bool copied_ = false;
  std::string kept_aside_;
};

// The player record: the whole state of one game. Fields before boot are
// 0, false or empty; boot gives them their defaults.
struct Load {
  std::string path;
  Save sv;
  std::vector<std::string> loot;
  std::vector<std::string> equip;
  std::vector<std::string> item;
  int32_t money = 0;
  int32_t portal = 0;
  int32_t tutorial = 0;
  int32_t quest_varo = 0;
  int32_t loot_money = 0;
  int32_t subject00 = 0;
  int32_t subject01 = 0;
  int32_t lvl = 0;
  int32_t stats = 0;
  int32_t curHealth = 0;
  int32_t curMana = 0;
  int32_t curExp = 0;
  int32_t power = 0;
  int32_t agility = 0;
  int32_t intellect = 0;
  int32_t stamina = 0;
  int32_t attack = 0;
  int32_t defense = 0;
  int32_t health = 0;
  int32_t mana = 0;
  int32_t exp = 0;
  int32_t stat_attack = 0;
  int32_t stat_defense = 0;
  int32_t stat_health = 0;
  int32_t stat_weapon = 0;
  int32_t stat_armor = 0;
  int32_t stat_equip = 0;
  std::string lang;
  std::string system_quest;
  std::string system_reward;
  std::string suit;
  std::string rightHand;
  std::string leftHand;
  std::string helmet;
  std::string armor;
  std::string leggings;
  std::string boots;
  std::string bracers;
  std::string type_weapon;
  std::string type_set;
  std::string enemy;
  std::string ad_type;
  bool anim_play = false;
  bool reward_ad_paid = false;
  bool enemy0_exp_paid = false;
  bool enemy1_exp_paid = false;

  SaveFile file;

  // Copies the record into `sv` and writes the file (when one is attached).
  // Only this writes `sv`'s scalars after boot, so while the record matches
  // what the file was last given, `sv` does too and nothing is copied.
  void SaveGame();
  // Copies `sv` into the record; the lists stay in `sv`.
  void LoadGame();

  // From now on every save carries the live `equip` and `item` instead of
  // the lists `sv` was read with.
  void share_lists() { lists_shared_ = true; }
  bool lists_shared() const { return lists_shared_; }

 private:
  bool matches(const Save& save) const;

  bool lists_shared_ = false;
};

// A scalar field of the record; `saved` is its counterpart in the save
// record, null for a field that is never saved.
template <class T>
struct RecordField {
  std::string_view name;
  T Load::*field;
  T Save::*saved;
};

// In record order.
inline constexpr std::array<RecordField<int32_t>, 27> kRecordInts{{
    {"money", &Load::money, &Save::money},
    {"portal", &Load::portal, &Save::portal},
    {"tutorial", &Load::tutorial, &Save::tutorial},
    {"quest_varo", &Load::quest_varo, &Save::quest_varo},
    {"loot_money", &Load::loot_money, nullptr},
    {"subject00", &Load::subject00, &Save::subject00},
    {"subject01", &Load::subject01, &Save::subject01},
    {"lvl", &Load::lvl, &Save::lvl},
    {"stats", &Load::stats, &Save::stats},
    {"curHealth", &Load::curHealth, &Save::curHealth},
    {"curMana", &Load::curMana, &Save::curMana},
    {"curExp", &Load::curExp, &Save::curExp},
    {"power", &Load::power, &Save::power},
    {"agility", &Load::agility, &Save::agility},
    {"intellect", &Load::intellect, &Save::intellect},
    {"stamina", &Load::stamina, &Save::stamina},
    {"attack", &Load::attack, &Save::attack},
    {"defense", &Load::defense, &Save::defense},
    {"health", &Load::health, &Save::health},
    {"mana", &Load::mana, &Save::mana},
    {"exp", &Load::exp, &Save::exp},
    {"stat_attack", &Load::stat_attack, &Save::stat_attack},
    {"stat_defense", &Load::stat_defense, &Save::stat_defense},
    {"stat_health", &Load::stat_health, &Save::stat_health},
    {"stat_weapon", &Load::stat_weapon, &Save::stat_weapon},
    {"stat_armor", &Load::stat_armor, &Save::stat_armor},
    {"stat_equip", &Load::stat_equip, &Save::stat_equip},
}};

inline constexpr std::array<RecordField<std::string>, 15> kRecordStrings{{
    {"lang", &Load::lang, &Save::lang},
    {"system_quest", &Load::system_quest, &Save::system_quest},
    {"system_reward", &Load::system_reward, &Save::system_reward},
    {"suit", &Load::suit, &Save::suit},
    {"rightHand", &Load::rightHand, &Save::rightHand},
    {"leftHand", &Load::leftHand, &Save::leftHand},
    {"helmet", &Load::helmet, &Save::helmet},
    {"armor", &Load::armor, &Save::armor},
    {"leggings", &Load::leggings, &Save::leggings},
    {"boots", &Load::boots, &Save::boots},
    {"bracers", &Load::bracers, &Save::bracers},
    {"type_weapon", &Load::type_weapon, &Save::type_weapon},
    {"type_set", &Load::type_set, &Save::type_set},
    {"enemy", &Load::enemy, &Save::enemy},
    {"ad_type", &Load::ad_type, &Save::ad_type},
}};

inline constexpr std::array<RecordField<bool>, 3> kRecordMarks{{
    {"reward_ad_paid", &Load::reward_ad_paid, &Save::reward_ad_paid},
    {"enemy0_exp_paid", &Load::enemy0_exp_paid, &Save::enemy0_exp_paid},
    {"enemy1_exp_paid", &Load::enemy1_exp_paid, &Save::enemy1_exp_paid},
}};

}  // namespace wq::state
