/*
 * Checks the way between a Load record and its save file in both directions, to_json and SaveGame
 * going out, parse_save and read_save coming in, and then the saturating arithmetic. A test
 * usually boots a record, changes fields, calls SaveGame and compares the storage's write count
 * and text; the count tells a skipped save from one that rewrote the same bytes. Changes to the
 * live lists reach the file once share_lists() was called; before that, the lists in sv are
 * written. Passing a frame number to SaveGame limits how often the file itself is looked at.
 */
#include <gtest/gtest.h>
#include <stdlib.h>
#include <sys/stat.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <functional>
#include <limits>
#include <nlohmann/json.hpp>
#include <set>
#include <sstream>

#include "engine/log.h"
#include "engine/storage.h"
#include "state/arith.h"
#include "state/boot.h"
#include "state/load.h"
#include "state/save.h"
#include "temp_dir.h"

namespace wq::state {
namespace {

constexpr int32_t kMax = std::numeric_limits<int32_t>::max();
constexpr int32_t kMin = std::numeric_limits<int32_t>::min();

// The exact text of a default record: key order, spacing and values. Tests compare whole files
// with it, so a changed default or key order has to be entered here too. loot, loot_money and path
// have no key in it.
constexpr std::string_view kFirstFile =
    R"({"equip":[],"item":[],"money":0,"portal":0,"tutorial":0,"quest_varo":0,"subject00":0,"subject01":0,)"
    R"("lvl":1,"stats":5,"curHealth":250,"curMana":100,"curExp":0,"power":5,"agility":5,"intellect":5,)"
    R"("stamina":5,"attack":35,"defense":10,"health":250,"mana":100,"exp":100,"stat_attack":25,)"
    R"("stat_defense":10,"stat_health":250,"stat_weapon":10,"stat_armor":0,"stat_equip":0,"lang":"none",)"
    R"("system_quest":"subject00","system_reward":"5lvl","suit":"none","rightHand":"none","leftHand":"none",)"
    R"("helmet":"none","armor":"none","leggings":"none","boots":"none","bracers":"none","type_weapon":"none",)"
    R"("type_set":"none","enemy":"none","ad_type":"none","anim_play":false})";

const std::string kName(kSaveFileName);

int error_count(const engine::Log& log) {
  return static_cast<int>(std::count_if(log.entries().begin(), log.entries().end(),
                                        [](const auto& e) { return e.level == engine::Log::Level::error; }));
}

class StateSave : public ::testing::Test {
 protected:
  int boot_game() { return boot(load, storage, log); }
  const std::string& file() const { return storage.files.at(kName); }
  Save file_record() const { return parse_save(file(), nullptr).value(); }

  engine::MemoryStorage storage;
  engine::Log log;
  Load load;
};

TEST_F(StateSave, FirstStartWritesTheDefaultsByteForByte) {
  EXPECT_EQ(to_json(Save{}), kFirstFile);
  boot_game();
  load.SaveGame();
  EXPECT_EQ(file(), kFirstFile);
}

TEST_F(StateSave, ChangedRecordSurvivesARestart) {
  boot_game();
  load.money = 123456;
  load.tutorial = 10;
  load.lvl = 7;
  // Zero here, and both int32 limits below, are legal values and must come back as they are, not
  // replaced by defaults.
  load.curHealth = 0;
  load.exp = kMax;
  load.stat_weapon = kMin;
  load.lang = "spa";
  load.rightHand = "knife00";
  load.leftHand = "knife00";
  load.type_weapon = "knife";
  load.enemy = "chitin3";
  load.system_quest = "Задача «ñ»";
  load.anim_play = true;
  load.equip = {"knife00", "knife00"};
  load.item = {"health00", "subject00"};
  // Without this call SaveGame would write the lists held in sv, and the ids assigned above would
  // be missing from the file.
  load.share_lists();
  load.SaveGame();
  EXPECT_NE(file().find("\"system_quest\":\"Задача «ñ»\""), std::string::npos) << file();

  std::vector<std::string> notes;
  EXPECT_EQ(parse_save(file(), &notes), load.sv);
  EXPECT_TRUE(notes.empty());

  Load next;
  EXPECT_EQ(boot(next, storage, log), kMainScene);
  for (const auto& f : kRecordInts) EXPECT_EQ(next.*f.field, load.*f.field) << f.name;
  for (const auto& f : kRecordStrings) EXPECT_EQ(next.*f.field, load.*f.field) << f.name;
  EXPECT_TRUE(next.anim_play);
  // The two equal ids stay two: a knife in each hand must not be merged into one.
  EXPECT_EQ(next.sv->equip, (std::vector<std::string>{"knife00", "knife00"}));
  EXPECT_EQ(next.sv->item, load.item);
}

TEST_F(StateSave, ListsComeFromTheSaveRecordUntilShared) {
  Save saved;
  saved.equip = {"sword00"};
  saved.item = {"health00", "health00"};
  storage.files[kName] = to_json(saved);
  boot_game();

  // The prologue never lays out the bag: the lists read are written back.
  load.item.push_back("axe00");
  // money goes out from the live field, while axe00, pushed onto the live list before sharing,
  // stays out of the file.
  load.money = 5;
  load.SaveGame();
  EXPECT_EQ(file_record().equip, saved.equip);
  EXPECT_EQ(file_record().item, saved.item);
  EXPECT_EQ(file_record().money, 5);

  // The restore takes the ids out of sv; the first layout shares the live lists.
  load.sv.edit().equip.clear();
  load.sv.edit().item.clear();
  load.equip = {"sword00"};
  load.item = {"health00", "health00", "axe00"};
  load.share_lists();
  load.SaveGame();
  EXPECT_EQ(file_record().equip, load.equip);
  EXPECT_EQ(file_record().item, load.item);

  // No second share_lists() follows: once shared, later edits of the live lists reach the file
  // with the next save.
  load.item.erase(load.item.begin());
  load.equip.push_back("shield00");
  load.SaveGame();
  EXPECT_EQ(file_record().equip, (std::vector<std::string>{"sword00", "shield00"}));
  EXPECT_EQ(file_record().item, (std::vector<std::string>{"health00", "axe00"}));
}

TEST_F(StateSave, PendingLootIsNeverSaved) {
  boot_game();
  load.loot = {"sword00", "chest01"};
  load.loot_money = 900;
  load.SaveGame();
  EXPECT_EQ(file(), kFirstFile);

  Load next;
  boot(next, storage, log);
  EXPECT_TRUE(next.loot.empty());
  EXPECT_EQ(next.loot_money, 0);
  EXPECT_EQ(next.money, 0);
}

TEST_F(StateSave, UnchangedRecordIsNotRewritten) {
  boot_game();
  load.SaveGame();
  load.SaveGame();
  EXPECT_EQ(storage.writes, 1);
  load.money = 1;
  load.SaveGame();
  load.SaveGame();
  EXPECT_EQ(storage.writes, 2);
  EXPECT_EQ(file_record().money, 1);
  // Going back to the defaults is still a change against the last written text, so it costs a
  // third write.
  load.money = 0;
  load.SaveGame();
  EXPECT_EQ(storage.writes, 3);
  EXPECT_EQ(file(), kFirstFile);
}

// A file removed or replaced from outside is found by the look an unchanged record takes once every
// kFileCheckFrames frames, and written again then: not on the very next frame, never later.
TEST_F(StateSave, AFileRemovedOrChangedFromOutsideIsWrittenAgainWithinSixtyFrames) {
  // The replacement is a valid save with money 0. It is not read back in: the running record, with
  // money 40, wins.
  const std::vector<std::pair<const char*, std::function<void(engine::MemoryStorage&)>>> cases = {
      {"removed", [](engine::MemoryStorage& s) { s.files.erase(kName); }},
      {"emptied", [](engine::MemoryStorage& s) { s.files[kName].clear(); }},
      {"replaced", [](engine::MemoryStorage& s) { s.files[kName] = to_json(Save{}); }},
  };
  boot_game();
  load.money = 40;
  std::uint64_t frame = 1;
  load.SaveGame(frame);
  const std::string saved = file();
  for (const auto& [label, change] : cases) {
    const int writes = storage.writes;
    change(storage);
    // The look is not due yet, so the change goes unnoticed on this frame.
    load.SaveGame(++frame);
    EXPECT_EQ(storage.writes, writes) << label;
    // The loop below stops at the rewrite or after kFileCheckFrames more frames, so a look that
    // comes late fails the check after it instead of hanging the test.
    const std::uint64_t changed_at = frame;
    while (storage.writes == writes && frame < changed_at + kFileCheckFrames) load.SaveGame(++frame);
    EXPECT_EQ(file(), saved) << label;
    // 200 frames cover at least three more looks at an interval of 60; each must find the file
    // unchanged since the rewrite.
    for (int idle = 0; idle < 200; ++idle) load.SaveGame(++frame);
    EXPECT_EQ(storage.writes, writes + 1) << label;
  }
  EXPECT_EQ(error_count(log), 0);
}

// Counts how often the game asks whether the file is still its own: each time is a system call.
class LookCountingStorage final : public engine::Storage {
 public:
  bool exists(std::string_view name) const override { return files.exists(name); }
  std::optional<std::string> read(std::string_view name) const override { return files.read(name); }
  Bounded read_at_most(std::string_view name, std::size_t max_bytes) const override {
    return files.read_at_most(name, max_bytes);
  }
  bool name_taken(std::string_view name) const override { return files.name_taken(name); }
  bool write_atomic(std::string_view name, std::string_view text) override {
    return files.write_atomic(name, text);
  }
  bool rename(std::string_view from, std::string_view to) override { return files.rename(from, to); }
  std::string full_path(std::string_view name) const override { return files.full_path(name); }
  // The one call that is counted; the rest pass straight through to files, so boot and SaveGame
  // behave as they do with a plain MemoryStorage.
  bool unchanged_since_last_write(std::string_view name) const override {
    ++looks;
    return files.unchanged_since_last_write(name);
  }

  engine::MemoryStorage files;
  mutable int looks = 0;
};

TEST(StateSaveLooks, AnUnchangedRecordLooksOncePerSixtyFramesAndAChangeIsWrittenOnItsFrame) {
  LookCountingStorage storage;
  engine::Log log;
  Load load;
  boot(load, storage, log);
  std::uint64_t frame = 1;
  load.SaveGame(frame);
  ASSERT_EQ(storage.files.writes, 1);

  // Twice a frame, as the main scene saves.
  const int looks = storage.looks;
  // 1,200 saves over 600 frames must give 600 / 60 = 10 looks: the second save of a frame adds
  // none.
  for (int i = 0; i < 600; ++i, ++frame) {
    load.SaveGame(frame);
    load.SaveGame(frame);
  }
  EXPECT_EQ(storage.looks - looks, 600 / static_cast<int>(kFileCheckFrames));
  EXPECT_EQ(storage.files.writes, 1);

  // money goes 7, 14, 21, 28, 35 and the write count 2 to 6. Each write happens on its own frame,
  // without waiting for the next look.
  for (int i = 1; i <= 5; ++i) {
    load.money += 7;
    load.SaveGame(++frame);
    EXPECT_EQ(storage.files.writes, 1 + i);
    EXPECT_EQ(parse_save(storage.files.files.at(kName), nullptr)->money, 7 * i);
  }
  // A change undone before the save leaves the file alone.
  load.lang = "eng";
  // Both assignments change the field, yet the record ends as it was last written, so the count
  // stays at 6.
  load.lang = "none";
  load.SaveGame(++frame);
  EXPECT_EQ(storage.files.writes, 6);
}

// No reference to a field's value can be had for writing but through edit(), which moves the count.
static_assert(!std::is_convertible_v<Tracked<int32_t>&, int32_t&>);
static_assert(!std::is_convertible_v<Tracked<std::string>&, std::string&>);

#ifdef WQ_CHECK_SAVES
// A write that slipped past the count would lose progress silently; the checked build refuses to go on.
TEST(StateSaveDeathTest, ASkippedSaveOfAChangedRecordStopsTheCheckedBuild) {
  engine::MemoryStorage storage;
  engine::Log log;
  Load load;
  boot(load, storage, log);
  // edit() moves the count when it is called, but the reference can be written to later. The first
  // save takes the count as it stands; the write through held afterwards leaves it unmoved, and
  // the second save has to notice that the record differs.
  std::string& held = load.lang.edit();
  load.SaveGame(1);
  held = "eng";
  EXPECT_DEATH(load.SaveGame(2), "without its count moving");
}
#endif

// Controllers write the record's fields as plain values; each such write must reach the file on the
// save that follows it, though that frame takes no look at the file, and the save after that skips.
TEST_F(StateSave, EveryWayAFieldIsWrittenReachesTheFileAtOnce) {
  boot_game();
  load.share_lists();
  std::uint64_t frame = 1;
  load.SaveGame(frame);
  int writes = storage.writes;
  // Takes two saves per change: the first must add one write and leave the file equal to sv, the
  // second must add none. The expected count is carried from call to call, so every change given
  // to it has to alter the saved record.
  auto saved_once = [&](const std::string& label) {
    load.SaveGame(++frame);
    EXPECT_EQ(storage.writes, ++writes) << label;
    EXPECT_EQ(file_record(), load.sv.get()) << label;
    load.SaveGame(++frame);
    EXPECT_EQ(storage.writes, writes) << label;
  };
  for (const auto& f : kRecordInts) {
    // A null saved pointer marks a field that has no counterpart in Save; changing it would cause
    // no write and break the count.
    if (f.saved == nullptr) continue;
    load.*f.field += 3;
    saved_once(std::string(f.name));
    EXPECT_EQ(file_record().*f.saved, load.*f.field) << f.name;
  }
  for (const auto& f : kRecordStrings) {
    // Same length as "none", so only the bytes differ.
    load.*f.field = "nonf";
    saved_once(std::string(f.name));
    EXPECT_EQ(file_record().*f.saved, "nonf") << f.name;
  }
  // The rows share one record and depend on their order. item grows to knife00, health00, axe00;
  // its last entry becomes health01; its first is erased, leaving health00 and health01; then it
  // is cleared. Without the pushes, back() and the erase would act on an empty list. The row named
  // mark sets a field that has no key in kFirstFile, and it too must cause a write.
  const std::vector<std::pair<const char*, std::function<void(Load&)>>> writes_of = {
      {"assigned", [](Load& l) { l.money = 9; }},
      {"added", [](Load& l) { l.money += 1; }},
      {"taken", [](Load& l) { l.money -= 2; }},
      {"incremented", [](Load& l) { ++l.lvl; }},
      {"decremented", [](Load& l) { l.lvl--; }},
      {"another field", [](Load& l) { l.leftHand = l.rightHand = l.helmet = "sword00"; }},
      {"flag", [](Load& l) { l.anim_play = true; }},
      {"mark", [](Load& l) { l.enemy1_exp_paid = true; }},
      {"item grown", [](Load& l) { l.item.push_back("health00"); }},
      {"item emplaced", [](Load& l) { l.item.emplace_back("axe00"); }},
      {"item inserted", [](Load& l) { l.item.insert(l.item.begin(), "knife00"); }},
      {"item entry replaced", [](Load& l) { l.item.edit().back() = "health01"; }},
      {"item entry erased", [](Load& l) { l.item.erase(l.item.begin()); }},
      {"item cleared", [](Load& l) { l.item.clear(); }},
      {"equip assigned", [](Load& l) { l.equip = {"sword00"}; }},
  };
  for (const auto& [label, write] : writes_of) {
    write(load);
    saved_once(label);
  }
}

TEST_F(StateSave, FileReadAtStartCountsAsWritten) {
  storage.files[kName] = std::string(kFirstFile);
  boot_game();
  // The text read at boot stands as the last one written, so an equal record costs no write.
  load.SaveGame();
  EXPECT_EQ(storage.writes, 0);

  // Same record, other spelling: rewritten once in the game's own form.
  engine::MemoryStorage spaced;
  // Indented, and with its keys in alphabetical order, because nlohmann::json sorts them; the
  // values are the same.
  spaced.files[kName] = nlohmann::json::parse(kFirstFile).dump(2);
  Load other;
  boot(other, spaced, log);
  other.SaveGame();
  other.SaveGame();
  EXPECT_EQ(spaced.writes, 1);
  EXPECT_EQ(spaced.files.at(kName), kFirstFile);
}

TEST_F(StateSave, WriteFailureIsLoggedOnceAndRecovers) {
  boot_game();
  load.SaveGame();
  storage.fail_writes = true;
  for (int frame = 1; frame <= 5; ++frame) {
    load.money = frame;
    load.SaveGame();
  }
  EXPECT_EQ(error_count(log), 1);
  EXPECT_TRUE(log.contains(load.path));
  EXPECT_EQ(file(), kFirstFile);  // the old file is intact

  storage.fail_writes = false;
  load.SaveGame();  // nothing changed since the failed frame, still written
  EXPECT_EQ(file_record().money, 5);
  // The first save and this one; the five failed attempts are not counted.
  EXPECT_EQ(storage.writes, 2);
  EXPECT_TRUE(log.contains("written again"));

  // A later failure is news again.
  storage.fail_writes = true;
  load.money = 6;
  load.SaveGame();
  load.SaveGame();
  // Two saves fail in this second outage and add one error, because the success in between ended
  // the first.
  EXPECT_EQ(error_count(log), 2);
}

struct ParseCase {
  const char* label;
  const char* key;
  const char* value;  // JSON text; null removes the key
  // Turns a copy of sample() into the record that parsing should give, so a row names just the
  // field it touches.
  std::function<void(Save&)> expect;
};

// A record away from the defaults, so that a field falling back shows.
Save sample() {
  Save s;
  s.equip = {"sword00"};
  s.item = {"health00"};
  s.money = 77;
  s.lvl = 4;
  s.lang = "eng";
  s.anim_play = true;
  return s;
}

TEST(StateSaveParse, RepairsFieldByField) {
  const std::vector<ParseCase> cases = {
      {"missing int", "lvl", nullptr, [](Save& s) { s.lvl = 1; }},
      {"missing string", "lang", nullptr, [](Save& s) { s.lang = "none"; }},
      {"missing list", "equip", nullptr, [](Save& s) { s.equip.clear(); }},
      {"missing flag", "anim_play", nullptr, [](Save& s) { s.anim_play = false; }},
      {"int as string", "lvl", R"("4")", [](Save& s) { s.lvl = 1; }},
      {"fraction", "money", "2.5", [](Save& s) { s.money = 0; }},
      {"int as bool", "money", "true", [](Save& s) { s.money = 0; }},
      {"string as int", "lang", "5", [](Save& s) { s.lang = "none"; }},
      {"list as string", "item", R"("health00")", [](Save& s) { s.item.clear(); }},
      {"flag as int", "anim_play", "1", [](Save& s) { s.anim_play = false; }},
      {"non-strings in list", "item", R"(["a",1,null,"b",true,-2.5e3])",
       [](Save& s) {
         // Of six entries the two strings stay, in their order; the list is not dropped as a
         // whole.
         s.item = {"a", "b"};
       }},
      {"list as object", "equip", R"({"sword00":1})", [](Save& s) { s.equip.clear(); }},
      {"int as list", "lvl", "[4]", [](Save& s) { s.lvl = 1; }},
      {"above 32 bits", "money", "3000000000", [](Save& s) { s.money = kMax; }},
      {"below 32 bits", "money", "-3000000000", [](Save& s) { s.money = kMin; }},
      {"above 64 bits", "money", "99999999999999999999999", [](Save& s) { s.money = kMax; }},
      {"largest unsigned", "money", "18446744073709551615", [](Save& s) { s.money = kMax; }},
      {"exponent", "money", "-1e30", [](Save& s) { s.money = kMin; }},
  };
  for (const auto& c : cases) {
    auto doc = nlohmann::ordered_json::parse(to_json(sample()));
    if (c.value == nullptr) {
      doc.erase(c.key);
    } else {
      // A number too large for 64 bits becomes a floating one in this step, so that row tests the
      // clamping of floats.
      doc[c.key] = nlohmann::ordered_json::parse(c.value);
    }
    Save expected = sample();
    c.expect(expected);
    std::vector<std::string> notes;
    EXPECT_EQ(parse_save(doc.dump(), &notes), expected) << c.label;
    EXPECT_FALSE(notes.empty()) << c.label;
  }
}

TEST(StateSaveParse, AcceptsLimitsWholeNumbersAndUnknownKeys) {
  auto doc = nlohmann::ordered_json::parse(to_json(sample()));
  doc["money"] = kMax;
  doc["stat_weapon"] = kMin;
  doc["lvl"] = 3.0;
  doc["gold"] = 5;
  doc["lang"] = "portu";
  std::vector<std::string> notes;
  const auto save = parse_save(doc.dump(), &notes);
  ASSERT_TRUE(save);
  EXPECT_EQ(save->money, kMax);
  EXPECT_EQ(save->stat_weapon, kMin);
  EXPECT_EQ(save->lvl, 3);
  EXPECT_EQ(save->lang, "portu");
  ASSERT_EQ(notes.size(), 1u);
  EXPECT_NE(notes[0].find("gold"), std::string::npos);
}

// A list of n entries, each the given JSON text, as the value of `key`.
std::string with_list(std::string_view key, std::size_t n, std::string_view entry) {
  std::string text = "{\"" + std::string(key) + "\":[";
  for (std::size_t i = 0; i < n; ++i) text += std::string(i == 0 ? "" : ",") + std::string(entry);
  return text + "]}";
}

// A whole record padded with an unknown key's string to exactly `size` bytes.
std::string padded_to(std::size_t size) {
  std::string text(kFirstFile);
  text.pop_back();
  text += R"(,"pad":"")";
  // Fills the empty string just before its closing quote, leaving one byte for the brace. With 800
  // bytes so far and a size of 1,000, 199 x's make 999 and the brace 1,000. size must be larger
  // than the text so far, as the subtraction is unsigned.
  text.insert(text.size() - 1, size - text.size() - 1, 'x');
  return text + "}";
}

TEST(StateSaveParse, RefusesWhatIsNoObject) {
  const std::string truncated(kFirstFile.substr(0, kFirstFile.size() / 2));
  const std::string cases[] = {
      "", "   ", "{", "save", "[]", R"([{"money":1}])", R"("text")", "42", "null", truncated, "\xEF\xBB",
      // Deeper than the object and its lists.
      R"({"item":[["sword00"]]})", R"({"equip":[{}]})", R"({"future":{"a":{}}})",
      std::string(kSaveMaxBytes, '['), "{\"item\":" + std::string(kSaveMaxBytes - 20, '['),
      // A list longer than any save holds, whatever its key.
      with_list("item", kSaveMaxListEntries + 1, R"("sword00")"),
      with_list("future", kSaveMaxListEntries + 1, "0"), padded_to(kSaveMaxBytes + 1)};
  for (const std::string& text : cases) {
    const std::string shown = text.substr(0, 40);
    std::vector<std::string> notes;
    EXPECT_FALSE(parse_save(text, &notes)) << shown;
    ASSERT_EQ(notes.size(), 1u) << shown;
    // A note must stay short for every input here, so it cannot quote the whole refused text,
    // which may fill the size limit.
    EXPECT_LT(notes[0].size(), 80u) << notes[0];
  }
}

TEST(StateSaveParse, ReadsUpToItsLimitsAndNamesEachRepairOnceAndShort) {
  std::vector<std::string> notes;
  EXPECT_TRUE(parse_save(padded_to(kSaveMaxBytes), &notes));
  EXPECT_EQ(notes, std::vector<std::string>{R"(unknown keys ignored (1: "pad"))"});

  SaveNotes found;
  // Holds the longest list allowed and nothing else, so the other keys are all missing. They are
  // told through found.missing, apart from found.repairs, which stays empty.
  const auto full = read_save(with_list("item", kSaveMaxListEntries, R"("health00")"), found);
  ASSERT_TRUE(full);
  EXPECT_EQ(full->item.size(), kSaveMaxListEntries);
  EXPECT_TRUE(found.repairs.empty());
  EXPECT_FALSE(found.missing.empty());  // no change: nothing to keep

  // However many entries are bad, one line per key with the count and the first five.
  const auto bad = read_save(with_list("item", kSaveMaxListEntries, "12345"), found);
  ASSERT_TRUE(bad);
  EXPECT_TRUE(bad->item.empty());
  EXPECT_EQ(found.repairs, std::vector<std::string>{
                               R"("item" holds entries that are not strings, dropped (1000: 12345, 12345, )"
                               R"(12345, 12345, 12345, ...))"});

  std::string many_keys = "{";
  for (int i = 0; i < 20000; ++i) many_keys += "\"k" + std::to_string(i) + "\":[],";
  // money is 1 and then the string "2": the last counts, and as it is no integer the default 0
  // stands. lvl is a list and then 3, so 3 stands, though the earlier list is still reported.
  many_keys += R"("money":1,"money":"2","lvl":[3],"lvl":3})";
  const auto odd = read_save(many_keys, found);
  ASSERT_TRUE(odd);
  EXPECT_EQ(odd->money, 0);  // the last of a key given twice counts
  EXPECT_EQ(odd->lvl, 3);
  // Order matters in this comparison: wrong types first, then repeated keys, then the unknown ones
  // gathered into one line.
  EXPECT_EQ(found.repairs,
            (std::vector<std::string>{
                R"("money" is not an integer, default kept)", R"("lvl" is not an integer, default kept)",
                R"("money" is given 2 times, the last kept)", R"("lvl" is given 2 times, the last kept)",
                R"(unknown keys ignored (20000: "k0", "k1", "k2", "k3", "k4", ...))"}));
}

using wq::testing::read_file;
using wq::testing::TempDir;

TEST(StateSaveDir, WritesTheRealFileInTheDataFolder) {
  TempDir dir;
  engine::DirStorage storage(dir.path);
  engine::Log log;
  Load load;
  EXPECT_EQ(boot(load, storage, log), kPrologueScene);
  EXPECT_EQ(load.path, (dir.path / "WQ7716.json").string());
  load.SaveGame();
  EXPECT_EQ(read_file(dir.path / "WQ7716.json"), kFirstFile);

  load.tutorial = 10;
  load.lang = "rus";
  load.SaveGame();
  EXPECT_EQ(std::distance(std::filesystem::directory_iterator(dir.path), {}), 1);  // no temp file left
  Load next;
  EXPECT_EQ(boot(next, storage, log), kMainScene);
  EXPECT_EQ(next.lang, "rus");

  std::ofstream(dir.path / "WQ7716.json", std::ios::binary | std::ios::trunc) << R"({"money":)";
  Load third;
  EXPECT_EQ(boot(third, storage, log), kPrologueScene);
  EXPECT_EQ(read_file(dir.path / "WQ7716.json.bad"), R"({"money":)");
  EXPECT_FALSE(std::filesystem::exists(dir.path / "WQ7716.json"));
}

// Returns 0 when stat fails. Replacing a file by a rename puts another inode under the name, so an
// unchanged number shows that the file was not replaced, which equal bytes could not show.
ino_t inode_of(const std::filesystem::path& path) {
  struct stat st {};
  return ::stat(path.c_str(), &st) == 0 ? st.st_ino : 0;
}

TEST(StateSaveDir, TheFileIsWrittenAgainWhenItIsNoLongerTheOneWritten) {
  TempDir dir;
  const auto path = dir.path / "WQ7716.json";
  engine::DirStorage storage(dir.path);
  engine::Log log;
  Load load;
  boot(load, storage, log);
  load.money = 77;
  load.SaveGame();
  const std::string saved = read_file(path);
  ASSERT_EQ(saved, to_json(load.sv));

  std::filesystem::remove(path);
  // Called without a frame number, SaveGame looks at the file each time, so the removal is noticed
  // at once.
  load.SaveGame();
  EXPECT_EQ(read_file(path), saved);

  // Same size, other bytes, moved in over it as an editor would.
  std::string other = saved;
  // Keeps the size the same, so a check of the size alone would miss the change.
  other.replace(other.find("77"), 2, "78");
  wq::testing::write_file(dir.path / "elsewhere", other);
  std::filesystem::rename(dir.path / "elsewhere", path);
  load.SaveGame();
  EXPECT_EQ(read_file(path), saved);

  // While the file stays the one written, idle frames leave it alone.
  const ino_t written = inode_of(path);
  for (int frame = 0; frame < 5; ++frame) load.SaveGame();
  EXPECT_EQ(inode_of(path), written);
  EXPECT_EQ(wq::testing::names_in(dir.path), std::set<std::string>{"WQ7716.json"});
}

TEST(StateArith, SaturatesAtTheInt32Limits) {
  constexpr int64_t kBig = std::numeric_limits<int64_t>::max();
  constexpr int64_t kSmall = std::numeric_limits<int64_t>::min();
  struct Case {
    int32_t a;
    int64_t b;
    int32_t sum, difference, product;
  };
  // b is 64 bits wide, so some results do not fit in int64 either, such as 0 - kSmall or 2 *
  // kSmall, and must still land on the right limit. For -5 and 3,000,000,000 the sum 2,999,999,995
  // is held at kMax and the product -15,000,000,000 at kMin. kMax + kMin fits and stays exact at
  // -1.
  const Case cases[] = {
      {2, 3, 5, -1, 6},
      {-7, 3, -4, -10, -21},
      {kMax, 1, kMax, kMax - 1, kMax},
      {kMin, -1, kMin, kMin + 1, kMax},
      {kMin, 2, kMin + 2, kMin, kMin},
      {-5, 3'000'000'000, kMax, kMin, kMin},
      {0, kBig, kMax, kMin, 0},
      {0, kSmall, kMin, kMax, 0},
      {2, kSmall, kMin, kMax, kMin},
      {-1, kBig, kMax, kMin, kMin},
      {kMax, kMin, -1, kMax, kMin},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(sat_add(c.a, c.b), c.sum) << c.a << " + " << c.b;
    EXPECT_EQ(sat_sub(c.a, c.b), c.difference) << c.a << " - " << c.b;
    EXPECT_EQ(sat_mul(c.a, c.b), c.product) << c.a << " * " << c.b;
  }
}

}  // namespace
}  // namespace wq::state
