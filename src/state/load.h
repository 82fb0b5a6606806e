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
#include "state/tracked.h"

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

  // Serialises and writes the record; the same bytes again only when the file
  // is no longer the one written. True when the file holds the record after.
  bool write(const Save& save);
  // True when the file holds the text afterwards.
  bool write(std::string text);
  // The record the file was last given, if any; whether it still holds it
  // is `still_ours`.
  const Save* written() const { return written_ ? &*written_ : nullptr; }
  // One look at the file: false once it was removed or replaced from outside.
  bool still_ours() const;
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

// How often an unchanged record looks whether the file is still the one
// written, in frames of game time.
inline constexpr std::uint64_t kFileCheckFrames = 60;

// The player record: the whole state of one game. Fields before boot are
// 0, false or empty; boot gives them their defaults.
struct Load {
 private:
  // Before the fields, which report to it.
  Changes changes_;

 public:
  std::string path;
  Tracked<Save> sv{changes_};
  Tracked<std::vector<std::string>> loot{changes_};
  Tracked<std::vector<std::string>> equip{changes_};
  Tracked<std::vector<std::string>> item{changes_};
  Tracked<int32_t> money{changes_};
  Tracked<int32_t> portal{changes_};
  Tracked<int32_t> tutorial{changes_};
  Tracked<int32_t> quest_varo{changes_};
  Tracked<int32_t> loot_money{changes_};
  Tracked<int32_t> subject00{changes_};
  Tracked<int32_t> subject01{changes_};
  Tracked<int32_t> lvl{changes_};
  Tracked<int32_t> stats{changes_};
  Tracked<int32_t> curHealth{changes_};
  Tracked<int32_t> curMana{changes_};
  Tracked<int32_t> curExp{changes_};
  Tracked<int32_t> power{changes_};
  Tracked<int32_t> agility{changes_};
  Tracked<int32_t> intellect{changes_};
  Tracked<int32_t> stamina{changes_};
  Tracked<int32_t> attack{changes_};
  Tracked<int32_t> defense{changes_};
  Tracked<int32_t> health{changes_};
  Tracked<int32_t> mana{changes_};
  Tracked<int32_t> exp{changes_};
  Tracked<int32_t> stat_attack{changes_};
  Tracked<int32_t> stat_defense{changes_};
  Tracked<int32_t> stat_health{changes_};
  Tracked<int32_t> stat_weapon{changes_};
  Tracked<int32_t> stat_armor{changes_};
  Tracked<int32_t> stat_equip{changes_};
  Tracked<std::string> lang{changes_};
  Tracked<std::string> system_quest{changes_};
  Tracked<std::string> system_reward{changes_};
  Tracked<std::string> suit{changes_};
  Tracked<std::string> rightHand{changes_};
  Tracked<std::string> leftHand{changes_};
  Tracked<std::string> helmet{changes_};
  Tracked<std::string> armor{changes_};
  Tracked<std::string> leggings{changes_};
  Tracked<std::string> boots{changes_};
  Tracked<std::string> bracers{changes_};
  Tracked<std::string> type_weapon{changes_};
  Tracked<std::string> type_set{changes_};
  Tracked<std::string> enemy{changes_};
  Tracked<std::string> ad_type{changes_};
  Tracked<bool> anim_play{changes_};
  Tracked<bool> reward_ad_paid{changes_};
  Tracked<bool> enemy0_exp_paid{changes_};
  Tracked<bool> enemy1_exp_paid{changes_};

  SaveFile file;

  Load() = default;
  // A copy's fields report to the copy.
  Load(const Load& other) : path(other.path), file(other.file) { copy_fields(other); }
  Load& operator=(const Load& other);

  // Copies the record into `sv` and writes the file (when one is attached),
  // once per change. While no field moved it does nothing, but for one look
  // every kFileCheckFrames whether the file is still ours, so that a file
  // removed or replaced from outside is written again. `frame` counts frames
  // of game time.
  void SaveGame(std::uint64_t frame);
  // The same, looking at the file now: for the save as the game ends.
  void SaveGame();
  // Copies `sv` into the record; the lists stay in `sv`.
  void LoadGame();

  // Moves with every change of a field: what is set from the record alone
  // is as set while it stands still.
  std::uint64_t changes() const { return changes_.count(); }

  // From now on every save carries the live `equip` and `item` instead of
  // the lists `sv` was read with.
  void share_lists() { lists_shared_ = true; }
  bool lists_shared() const { return lists_shared_; }

 private:
  void copy_fields(const Load& other);
  void save(bool look_at_file);
  bool matches(const Save& save) const;
  // A save skipped for want of a change: the sanitizer build proves there was none.
  void check_skip() const;

  Tracked<bool> lists_shared_{changes_};
  // The count the record had when `sv` last took it.
  std::uint64_t saved_at_ = 0;
  std::uint64_t next_file_check_ = kFileCheckFrames;
};

// A scalar field of the record; `saved` is its counterpart in the save
// record, null for a field that is never saved.
template <class T>
struct RecordField {
  std::string_view name;
  Tracked<T> Load::*field;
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
