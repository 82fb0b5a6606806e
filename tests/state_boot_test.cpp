/*
 * Puts save texts into a storage, boots a Load record from them and checks the scene returned, the
 * record's fields, the log and what became of the file. A SaveGame() after boot() shows whether
 * the record may still write to the save's name. Tables of cases give each row its own storage,
 * log and record, because a kept copy or a log line left by one row would change what the next one
 * finds. One test uses a real folder, for names held by things that are not files.
 */
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <filesystem>
#include <limits>
#include <nlohmann/json.hpp>
#include <string>

#include "engine/log.h"
#include "engine/storage.h"
#include "state/boot.h"
#include "state/load.h"
#include "state/save.h"
#include "state/state_json.h"
#include "temp_dir.h"

namespace wq::state {
namespace {

const std::string kName(kSaveFileName);

class StateBoot : public ::testing::Test {
 protected:
  int boot_game() { return boot(load, storage, log); }
  void put_file(const Save& save) { storage.files[kName] = to_json(save); }

  // Declared before load, and so destroyed after it: SaveGame() takes no storage or log and
  // reaches the ones handed to boot(), which have to outlive the record.
  engine::MemoryStorage storage;
  engine::Log log;
  Load load;
};

// The plain fields start at zero or empty while sv already holds the defaults, among them lvl 1. A
// lvl of 0 therefore tells a record that was not booted from a new game.
TEST_F(StateBoot, RecordIsBlankUntilBoot) {
  EXPECT_EQ(load.lvl, 0);
  EXPECT_EQ(load.curHealth, 0);
  EXPECT_EQ(load.lang, "");
  EXPECT_EQ(load.path, "");
  EXPECT_EQ(load.sv, Save{});
  EXPECT_FALSE(load.file.attached());
}

TEST_F(StateBoot, NoFileStartsANewGameInThePrologue) {
  EXPECT_EQ(boot_game(), kPrologueScene);
  // Pins the names, order and values of the whole state text. It holds path, loot and loot_money,
  // which the save file does not carry.
  EXPECT_EQ(
      state_json(load).dump(),
      R"({"path":"memory/WQ7716.json","loot":[],"equip":[],"item":[],"money":0,"portal":0,"tutorial":0,)"
      R"("quest_varo":0,"loot_money":0,"subject00":0,"subject01":0,"lvl":1,"stats":5,"curHealth":250,)"
      R"("curMana":100,"curExp":0,"power":5,"agility":5,"intellect":5,"stamina":5,"attack":35,)"
      R"("defense":10,"health":250,"mana":100,"exp":100,"stat_attack":25,"stat_defense":10,)"
      R"("stat_health":250,"stat_weapon":10,"stat_armor":0,"stat_equip":0,"lang":"none",)"
      R"("system_quest":"subject00","system_reward":"5lvl","suit":"none","rightHand":"none",)"
      R"("leftHand":"none","helmet":"none","armor":"none","leggings":"none","boots":"none",)"
      R"("bracers":"none","type_weapon":"none","type_set":"none","enemy":"none","ad_type":"none",)"
      R"("anim_play":false})");
  EXPECT_EQ(load.sv, Save{});
  EXPECT_TRUE(load.file.attached());
  EXPECT_TRUE(storage.files.empty());  // the first frame writes, not boot
  EXPECT_TRUE(log.entries().empty());
}

TEST_F(StateBoot, SavedFieldsReachTheRecordAndTheListsStayInTheSave) {
  Save saved;
  saved.money = 4000;
  saved.tutorial = 4;
  saved.lvl = 3;
  saved.lang = "rus";
  saved.rightHand = "sword01";
  saved.equip = {"sword01"};
  saved.item = {"health00", "scroll00"};
  put_file(saved);
  // Set before boot to tell two kinds of field apart: loot is a list and survives, while
  // loot_money is a number and is put back to 0 though the file has no such key.
  load.loot = {"chest00"};
  load.loot_money = 50;

  EXPECT_EQ(boot_game(), kPrologueScene);
  EXPECT_EQ(load.sv, saved);
  EXPECT_EQ(load.money, 4000);
  EXPECT_EQ(load.tutorial, 4);
  EXPECT_EQ(load.lvl, 3);
  EXPECT_EQ(load.lang, "rus");
  EXPECT_EQ(load.rightHand, "sword01");
  EXPECT_EQ(load.stats, 5);
  EXPECT_TRUE(load.equip.empty());
  EXPECT_TRUE(load.item.empty());
  EXPECT_EQ(load.loot, std::vector<std::string>{"chest00"});  // boot leaves the lists alone
  EXPECT_EQ(load.loot_money, 0);
}

TEST_F(StateBoot, OnlyAFinishedPrologueOpensTheMainScene) {
  struct Case {
    std::string tutorial;  // as written in the file
    int32_t read;
    int scene;
  };
  std::vector<Case> cases;
  // Runs past both neighbours of 10, so a check for 10 or more, or for any nonzero value, would
  // fail at 11 or 1.
  for (int32_t t = 0; t <= 11; ++t)
    cases.push_back({std::to_string(t), t, t == 10 ? kMainScene : kPrologueScene});
  cases.push_back({"-1", -1, kPrologueScene});
  cases.push_back({"10.0", 10, kMainScene});
  cases.push_back({"2147483647", std::numeric_limits<int32_t>::max(), kPrologueScene});
  cases.push_back({"-2147483648", std::numeric_limits<int32_t>::min(), kPrologueScene});
  // Cutting this to its low 32 bits would give 10 and open the main scene. It is held at the int32
  // maximum instead, 2147483647, which opens the prologue.
  cases.push_back({"4294967306", std::numeric_limits<int32_t>::max(), kPrologueScene});  // 2^32 + 10
  cases.push_back({"1e12", std::numeric_limits<int32_t>::max(), kPrologueScene});
  cases.push_back({R"("10")", 0, kPrologueScene});

  for (const auto& c : cases) {
    engine::MemoryStorage disk;
    engine::Log boot_log;
    Load record;
    auto doc = nlohmann::ordered_json::parse(to_json(Save{}));
    doc["tutorial"] = nlohmann::ordered_json::parse(c.tutorial);
    disk.files[kName] = doc.dump();
    EXPECT_EQ(boot(record, disk, boot_log), c.scene) << c.tutorial;
    EXPECT_EQ(record.tutorial, c.read) << c.tutorial;
  }
}

TEST_F(StateBoot, RepairedFileIsKeptAndTheRepairsLogged) {
  struct Case {
    const char* key;
    const char* value;  // JSON text; null removes the key
    bool copied;        // a value the file held is lost by the repair
  };
  // A wrong type, a number cut to the int32 range, a dropped list entry and an unknown key each
  // lose something the file held, so a copy is due. A missing key takes its default and 3.0 reads
  // as 3; neither loses a value, so no copy is made.
  const Case cases[] = {
      {"lvl", R"("ten")", true}, {"money", R"("5000")", true},
      {"money", "1e12", true},   {"item", R"(["health00",7,"scroll00"])", true},
      {"anim_play", "1", true},  {"future_field", "true", true},
      {"lang", nullptr, false},  {"lvl", "3.0", false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.key + std::string(" ") + (c.value != nullptr ? c.value : "removed"));
    engine::MemoryStorage disk;
    engine::Log boot_log;
    Load record;
    auto doc = nlohmann::ordered_json::parse(to_json(Save{}));
    doc["tutorial"] = 10;
    if (c.value == nullptr) {
      doc.erase(c.key);
    } else {
      doc[c.key] = nlohmann::ordered_json::parse(c.value);
    }
    const std::string text = doc.dump();
    disk.files[kName] = text;

    EXPECT_EQ(boot(record, disk, boot_log), kMainScene);
    // What changed names its key; 3.0 for 3 changes nothing.
    EXPECT_EQ(boot_log.contains(std::string("\"") + c.key + "\""), c.copied || c.value == nullptr);
    EXPECT_EQ(disk.files[kName], text);  // boot itself never writes the save
    // The player is told what the log says, and only when a copy was kept.
    EXPECT_EQ(record.file.kept_aside(), c.copied ? boot_log.entries().back().text : "");
    if (c.copied) {
      EXPECT_EQ(disk.files["WQ7716.json.bad"], text);
      EXPECT_TRUE(boot_log.contains("kept as it was in memory/WQ7716.json.bad"));
    } else {
      // Asked through exists(), since indexing the map with a missing name would add it.
      EXPECT_FALSE(disk.exists("WQ7716.json.bad"));
      for (const auto& entry : boot_log.entries())
        EXPECT_EQ(entry.level, engine::Log::Level::info) << entry.text;
    }
    // The game plays on with the mended record.
    record.SaveGame();
    EXPECT_EQ(disk.files[kName], to_json(record.sv));
    EXPECT_TRUE(record.file.attached());
  }
}

TEST_F(StateBoot, ARepairWithNoRoomForTheCopyLeavesTheFileAsItWas) {
  const std::string text = R"({"tutorial":10,"money":"5000"})";
  storage.files[kName] = text;
  // Makes the copy fail. boot() still plays on with the repaired record, but the record must not
  // save, or the value "5000" would be gone with no copy of it.
  storage.fail_writes = true;
  EXPECT_EQ(boot_game(), kMainScene);
  // Writes work again from here, so an untouched file proves that the record gave up the name, not
  // that the write failed once more.
  storage.fail_writes = false;
  load.money = 20;
  load.SaveGame();
  EXPECT_EQ(storage.files.at(kName), text);
  EXPECT_EQ(storage.files.size(), 1u);
  EXPECT_TRUE(log.contains("without saving"));
  EXPECT_EQ(load.file.kept_aside(), "") << "nothing was kept";
}

TEST_F(StateBoot, UnreadableFileIsKeptAsideAndANewGameStarts) {
  const std::string first = to_json(Save{});
  std::string long_bag = R"({"item":["sword00")";
  // The list starts with one entry and gains kSaveMaxListEntries more, which puts it one above the
  // limit.
  for (std::size_t i = 0; i < kSaveMaxListEntries; ++i) long_bag += R"(,"sword00")";
  const std::string cases[] = {"",
                               "not a save",
                               "[1,2]",
                               R"("WQ")",
                               first.substr(0, first.size() - 12),
                               std::string(kSaveMaxBytes + 1, ' '),
                               "{\"equip\":" + std::string(100000, '['),
                               long_bag + "]}"};
  for (const auto& text : cases) {
    engine::MemoryStorage disk;
    engine::Log boot_log;
    Load record;
    disk.files[kName] = text;
    const std::string shown = text.substr(0, 40);
    EXPECT_EQ(boot(record, disk, boot_log), kPrologueScene) << shown;
    EXPECT_FALSE(disk.exists(kName)) << shown;
    EXPECT_EQ(disk.files["WQ7716.json.bad"], text);
    ASSERT_EQ(boot_log.entries().size(), 1u) << shown;
    EXPECT_EQ(boot_log.entries()[0].level, engine::Log::Level::error);
    EXPECT_TRUE(boot_log.contains("memory/WQ7716.json.bad")) << boot_log.entries()[0].text;
    EXPECT_EQ(record.file.kept_aside(), boot_log.entries()[0].text);
    EXPECT_EQ(record.lvl, 1) << shown;
    EXPECT_EQ(record.sv, Save{}) << shown;

    // The bad file was moved away, so the name is free and the new game writes its defaults there.
    record.SaveGame();
    EXPECT_EQ(disk.files.at(kName), first) << shown;
  }
}

TEST_F(StateBoot, EarlierBadFilesAreNeverOverwritten) {
  storage.files["WQ7716.json.bad"] = "first";
  storage.files["WQ7716.json.bad.1"] = "second";
  // The first pass finds .bad and .bad.1 taken and uses .bad.2; the second finds that taken too
  // and uses .bad.3. Nothing is saved between them, so the main name stays empty after the last
  // move.
  for (const std::string text : {"third", "fourth"}) {
    storage.files[kName] = text;
    Load record;
    EXPECT_EQ(boot(record, storage, log), kPrologueScene);
  }
  EXPECT_EQ(storage.files["WQ7716.json.bad"], "first");
  EXPECT_EQ(storage.files["WQ7716.json.bad.1"], "second");
  EXPECT_EQ(storage.files["WQ7716.json.bad.2"], "third");
  EXPECT_EQ(storage.files["WQ7716.json.bad.3"], "fourth");
  EXPECT_FALSE(storage.exists(kName));
}

// A name is taken by whatever holds it, not only by a file.
TEST(StateBootDir, KeptFilesTakeTheNextNameNothingHolds) {
  wq::testing::TempDir dir;
  const auto at = [&](const std::string& name) { return dir.path / name; };
  std::filesystem::create_directory(at("WQ7716.json.bad"));
  // The link's target does not exist, so a check that follows links would call the name free.
  std::filesystem::create_symlink("nowhere", at("WQ7716.json.bad.1"));
  ASSERT_EQ(::mkfifo(at("WQ7716.json.bad.2").c_str(), 0600), 0);
  wq::testing::write_file(at("WQ7716.json.bad.3"), "older");
  engine::DirStorage storage(dir.path);
  engine::Log log;

  wq::testing::write_file(at(kName), "not a save");
  Load first;
  EXPECT_EQ(boot(first, storage, log), kPrologueScene);
  EXPECT_EQ(wq::testing::read_file(at("WQ7716.json.bad.4")), "not a save");
  EXPECT_TRUE(first.file.attached());

  // This one is readable, but lvl is a string. It is copied to .bad.5 and the main name then
  // receives the mended record, whereas the unreadable file above was moved to .bad.4.
  const std::string repaired = R"({"tutorial":10,"lvl":"7"})";
  wq::testing::write_file(at(kName), repaired);
  Load second;
  EXPECT_EQ(boot(second, storage, log), kMainScene);
  second.SaveGame();
  EXPECT_EQ(wq::testing::read_file(at("WQ7716.json.bad.5")), repaired);
  EXPECT_EQ(wq::testing::read_file(at(kName)), to_json(second.sv));

  EXPECT_TRUE(std::filesystem::is_directory(at("WQ7716.json.bad")));
  EXPECT_TRUE(std::filesystem::is_symlink(at("WQ7716.json.bad.1")));
  EXPECT_TRUE(std::filesystem::is_fifo(at("WQ7716.json.bad.2")));
  EXPECT_EQ(wq::testing::read_file(at("WQ7716.json.bad.3")), "older");
}

TEST_F(StateBoot, BadFileThatCannotBeMovedIsNeverOverwritten) {
  storage.files[kName] = "{\"money\":";
  // With the move refused, the broken text stays under its name. The new game runs, but SaveGame()
  // has to leave that text alone, since no copy exists.
  storage.fail_renames = true;
  EXPECT_EQ(boot_game(), kPrologueScene);
  load.SaveGame();
  EXPECT_EQ(storage.files.at(kName), "{\"money\":");
  EXPECT_TRUE(log.contains("without saving"));
  EXPECT_EQ(load.file.kept_aside(), "") << "nothing was kept";
}

}  // namespace
}  // namespace wq::state
