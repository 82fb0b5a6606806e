#include <gtest/gtest.h>

#include <limits>
#include <nlohmann/json.hpp>
#include <string>

#include "engine/log.h"
#include "engine/storage.h"
#include "state/boot.h"
#include "state/load.h"
#include "state/save.h"
#include "state/state_json.h"

namespace wq::state {
namespace {

const std::string kName(kSaveFileName);

class StateBoot : public ::testing::Test {
 protected:
  int boot_game() { return boot(load, storage, log); }
  void put_file(const Save& save) { storage.files[kName] = to_json(save); }

  engine::MemoryStorage storage;
  engine::Log log;
  Load load;
};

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
  for (int32_t t = 0; t <= 11; ++t)
    cases.push_back({std::to_string(t), t, t == 10 ? kMainScene : kPrologueScene});
  cases.push_back({"-1", -1, kPrologueScene});
  cases.push_back({"10.0", 10, kMainScene});
  cases.push_back({"2147483647", std::numeric_limits<int32_t>::max(), kPrologueScene});
  cases.push_back({"-2147483648", std::numeric_limits<int32_t>::min(), kPrologueScene});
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
  auto doc = nlohmann::ordered_json::parse(to_json(Save{}));
  doc["tutorial"] = 10;
  doc["money"] = 300;
  doc.erase("lang");
  doc["lvl"] = "ten";
  doc["future_field"] = true;
  storage.files[kName] = doc.dump();

  EXPECT_EQ(boot_game(), kMainScene);
  EXPECT_EQ(load.money, 300);
  EXPECT_EQ(load.lang, "none");
  EXPECT_EQ(load.lvl, 1);
  EXPECT_TRUE(log.contains("lang"));
  EXPECT_TRUE(log.contains("lvl"));
  EXPECT_TRUE(log.contains("future_field"));
  for (const auto& entry : log.entries()) EXPECT_EQ(entry.level, engine::Log::Level::info) << entry.text;
  EXPECT_EQ(storage.files.size(), 1u);
}

TEST_F(StateBoot, UnreadableFileIsKeptAsideAndANewGameStarts) {
  const std::string first = to_json(Save{});
  const std::string cases[] = {"", "not a save", "[1,2]", R"("WQ")", first.substr(0, first.size() - 12)};
  for (const auto& text : cases) {
    engine::MemoryStorage disk;
    engine::Log boot_log;
    Load record;
    disk.files[kName] = text;
    EXPECT_EQ(boot(record, disk, boot_log), kPrologueScene) << text;
    EXPECT_FALSE(disk.exists(kName)) << text;
    EXPECT_EQ(disk.files["WQ7716.json.bad"], text);
    ASSERT_EQ(boot_log.entries().size(), 1u) << text;
    EXPECT_EQ(boot_log.entries()[0].level, engine::Log::Level::error);
    EXPECT_TRUE(boot_log.contains("memory/WQ7716.json.bad")) << boot_log.entries()[0].text;
    EXPECT_EQ(record.lvl, 1) << text;
    EXPECT_EQ(record.sv, Save{}) << text;

    record.SaveGame();
    EXPECT_EQ(disk.files.at(kName), first) << text;
  }
}

TEST_F(StateBoot, EarlierBadFilesAreNeverOverwritten) {
  storage.files["WQ7716.json.bad"] = "first";
  storage.files["WQ7716.json.bad.1"] = "second";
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

TEST_F(StateBoot, BadFileThatCannotBeMovedIsNeverOverwritten) {
  storage.files[kName] = "{\"money\":";
  storage.fail_renames = true;
  EXPECT_EQ(boot_game(), kPrologueScene);
  load.SaveGame();
  EXPECT_EQ(storage.files.at(kName), "{\"money\":");
  EXPECT_TRUE(log.contains("without saving"));
}

}  // namespace
}  // namespace wq::state
