/*
 * Ends fights in both dungeons through a scripted DungeonGame and checks the reward screen, the
 * item card and what the exit hands over. Most tests go through end_fight, which names the enemy
 * that ended the fight, scripts the loot stream and calls the dungeon's _win or _lose handler by
 * name. That order matters, since the handler reads the enemy and the draw that are set by then.
 * The exit tests go on from the same screen, either by pressing its button or by calling the exit
 * handler. Expected ids come from the DungeonTable where the two dungeons differ, while pictures,
 * texts and prices are written out as literals.
 */
#include <gtest/gtest.h>

#include <array>
#include <optional>
#include <string>
#include <vector>

#include "dungeon_fixture.h"

namespace wq::dungeons {
namespace {

using testing::DungeonGame;
using testing::english_save;
using Ids = std::vector<std::string>;

// A loot slot as it should stand on the screen: `icon` is an index into wiring().sprite_loot, `at`
// the exact position of the slot's node.
struct Slot {
  int icon;
  engine::Vec2 at;
};

// Loot is named by role: T the trophy, V the victory item, P the potion.
struct BranchCase {
  const char* what;
  // True calls the _win handler, and `wave` is then not read.
  bool victory;
  // How many copies of axe00 the save starts with. Fourteen leaves room for two items, as the exit
  // test shows by ending at 16; with fifteen, a reward of two items is treated as a full bag.
  int bag;
  int wave;  // who felled the hero
  // An empty optional means that the slot's node must be inactive.
  std::array<std::optional<Slot>, 3> slots;
  // A nullptr stands for a null entry in lootMassive(). The index here is not the slot's index:
  // with a full bag "full00" is entry 1, while its picture is in slot 2.
  std::array<const char*, 3> buttons;  // lootMassive; "T" the trophy's
  // The order counts, because the expected ids are compared with load().loot as a vector.
  const char* loot;
  // Expected progress_pending(): true for a victory whose items fit, false for a victory with a
  // full bag and for the defeats.
  bool progress;
};

// The slots in use are centred on x = 0 at the same height: three stand at -100, 0 and 100, two at
// -50 and 50, one at 0. Icon 25 goes with "full00", and the coins of slot 0 are missing when the
// first enemy wins.
const BranchCase kBranches[] = {
    {"victory, room",
     true,
     14,
     5,
     {{Slot{7, {-100, -45}}, Slot{9, {0, -45}}, Slot{10, {100, -45}}}},
     {"money00", "T", "item"},
     "TV",
     true},
    {"victory, bag full",
     true,
     15,
     5,
     {{Slot{7, {-50, -45}}, std::nullopt, Slot{25, {50, -45}}}},
     {"money00", "full00", nullptr},
     "",
     false},
    {"defeat by the first enemy, room",
     false,
     14,
     0,
     {{std::nullopt, std::nullopt, Slot{8, {0, -45}}}},
     {nullptr, nullptr, "item"},
     "P",
     false},
    {"defeat by the first enemy, bag full",
     false,
     16,
     0,
     {{std::nullopt, std::nullopt, Slot{25, {0, -45}}}},
     {nullptr, "full00", nullptr},
     "",
     false},
    {"defeat later, room, draw 0",
     false,
     0,
     3,
     {{Slot{7, {-100, -45}}, Slot{9, {0, -45}}, Slot{8, {100, -45}}}},
     {"money00", "T", "item"},
     "TP",
     false},
    {"defeat later, bag full",
     false,
     15,
     4,
     {{Slot{7, {-50, -45}}, std::nullopt, Slot{25, {50, -45}}}},
     {"money00", "full00", nullptr},
     "",
     false},
};

// Turns role letters into the dungeon's own ids, in the order given: "TV" becomes the trophy
// followed by the victory item. An empty string gives an empty list, and a letter outside T, V and
// P adds nothing.
Ids expected_loot(const DungeonTable& table, std::string_view roles) {
  Ids ids;
  for (char role : roles) {
    if (role == 'T') ids.emplace_back(table.trophy);
    if (role == 'V') ids.emplace_back(table.victory_item);
    if (role == 'P') ids.emplace_back(table.potion());
  }
  return ids;
}

// The fight's end as the clips leave it: `enemy` names who ended it, then the screen.
void end_fight(DungeonGame& game, int d, bool victory, int wave) {
  const DungeonTable& table = game.table(d);
  // This has to be set before the handler runs, because it decides the branch: waves[0] leads to
  // the potion alone, a later wave to the trophy with a drawn item. `wave` must be a valid index
  // into table.waves unless it is a victory.
  game.load().enemy = victory ? table.after_last : table.waves[static_cast<std::size_t>(wave)].id;
  // Draw 0 is the potion in both loot tables, which is why the row with wave 3 and room in the bag
  // expects "TP".
  game.rolls(table.loot_stream, {0});
  game.call(std::string(table.controller) + "." + std::string(table.reward_prefix) +
            (victory ? "_win" : "_lose"));
}

TEST(DungeonReward, SixBranchesInBothDungeons) {
  for (int d = 0; d < 2; ++d) {
    for (const BranchCase& c : kBranches) {
      SCOPED_TRACE(std::string(c.what) + " in dungeon " + std::to_string(d));
      // A new game for each row, so no loot, enemy name or button is carried over from the row
      // before.
      DungeonGame game(testing::save_with_bag(Ids(static_cast<std::size_t>(c.bag), "axe00")));
      Dungeon& dungeon = *game.dungeon(d);
      const DungeonTable& table = dungeon.table();
      end_fight(game, d, c.victory, c.wave);

      for (std::size_t s = 0; s < 3; ++s) {
        const engine::Node& slot = *dungeon.wiring().object_loot[s];
        // An assertion and not an expectation: the checks below make sense only if the slot is
        // shown exactly when the row describes one.
        ASSERT_EQ(slot.active(), c.slots[s].has_value()) << s;
        if (!c.slots[s]) continue;
        // Compared with the entry of the dungeon's own sprite list, so the same icon number holds
        // in both dungeons although the pictures may differ.
        EXPECT_EQ(slot.picture, dungeon.wiring().sprite_loot[static_cast<std::size_t>(c.slots[s]->icon)])
            << s;
        EXPECT_EQ(slot.position, c.slots[s]->at) << s;
      }
      for (std::size_t s = 0; s < 3; ++s) {
        const engine::Node* button = dungeon.lootMassive()[s];
        // A missing button has no name to read, so the row ends here for it. For the others the
        // assertion below keeps a null pointer from being dereferenced.
        if (c.buttons[s] == nullptr) {
          EXPECT_EQ(button, nullptr) << s;
          continue;
        }
        ASSERT_NE(button, nullptr) << s;
        // The trophy's button is named after the trophy's id, which depends on the dungeon, so the
        // row holds the placeholder "T". It is compared as a std::string because comparing two
        // char pointers would compare addresses.
        const std::string name = std::string(c.buttons[s]) == "T" ? std::string(table.trophy) : c.buttons[s];
        EXPECT_EQ(button->name(), name);
      }
      EXPECT_EQ(game.load().loot, expected_loot(table, c.loot));
      EXPECT_EQ(dungeon.progress_pending(), c.progress);
      // The handler puts the name back to "none", so a second _lose in the same game needs the
      // enemy named again, as the item card test below does.
      EXPECT_EQ(game.load().enemy, "none");
      // Nothing of the progress is saved before the exit.
      EXPECT_EQ(game.load().portal, 0);
      EXPECT_EQ(game.load().system_quest, "subject00");
    }
  }
}

// One language's labels on the reward panel. `title` is label 0 and `caption` label 2 in both
// outcomes, while label 1 takes either `victory` or `defeat`.
struct TextCase {
  const char* lang;
  const char* title;
  const char* victory;
  const char* defeat;
  const char* caption;
};

TEST(DungeonReward, PanelTextsInEveryLanguage) {
  const TextCase cases[] = {
      {"rus", "Система", " Подземелье успешно пройдено. \n\n Награда за прохождение:",
       " Подземелье не пройдено. \n\n Награда за участие:", "Выйти из подземелья"},
      {"eng", "System", " Dungeon successfully completed. \n\n Reward for passing:",
       " Dungeon not completed. \n\n Participation reward:", "Exit the dungeon"},
      {"portu", "Sistema", " A masmorra foi concluída com sucesso. \n\n Prêmio de conclusão:",
       " A masmorra não foi concluída. \n\n Prêmio de participação:", "Saia da masmorra"},
      {"spa", "Sistema", " La mazmorra se ha completado con éxito. \n\n Recompensa por completar:",
       " La mazmorra no ha sido completada. \n\n Recompensa de participación:", "Sal de la mazmorra."},
  };
  for (const TextCase& c : cases) {
    for (bool victory : {true, false}) {
      SCOPED_TRACE(std::string(c.lang) + (victory ? " victory" : " defeat"));
      state::Save save;
      save.lang = c.lang;
      DungeonGame game(save);
      // For the defeat, wave 2 takes the branch with the trophy and a drawn item; the victory
      // ignores it.
      end_fight(game, 1, victory, 2);
      const auto& labels = game.dungeon(1)->wiring().text_reward;
      EXPECT_EQ(labels[0]->text->text, c.title);
      EXPECT_EQ(labels[1]->text->text, victory ? c.victory : c.defeat);
      EXPECT_EQ(labels[2]->text->text, c.caption);
    }
  }
}

// Payment must not depend on the texts: with a language that has none, the loot and the icon are
// set as usual, the label keeps its old text and the item name is empty.
TEST(DungeonReward, AnUnknownLanguageKeepsTheLabelsAndStillPays) {
  state::Save save;
  save.lang = "deu";
  DungeonGame game(save);
  // A marker text put in before the fight ends, so that a label left alone can be told from one
  // overwritten with an empty string.
  game.dungeon(0)->wiring().text_reward[1]->set_text("before");
  end_fight(game, 0, true, 5);
  EXPECT_EQ(game.dungeon(0)->wiring().text_reward[1]->text->text, "before");
  // The trophy and the victory item of dungeon 0, in that order.
  EXPECT_EQ(game.load().loot, (Ids{"subject00", "subject02"}));
  // Icon 10, the same that the victory row of kBranches expects in slot 2.
  EXPECT_EQ(game.dungeon(0)->item_number(), 10);
  EXPECT_EQ(game.dungeon(0)->item_name(), "");
}

// Each draw of a defeat by a later enemy, as the loot tables print it: id, icon, English name, the card's
// price in coins.
struct DrawCase {
  const char* id;
  // Both the expected item_number() and the index of the picture in sprite_loot.
  int icon;
  // Line breaks are part of the name as the card prints it.
  const char* name;
  int price;
};

// A row's position is the number drawn, so the order must follow the game's loot table. The size
// is fixed at kDraws: a row too many does not compile, while a missing one would leave null
// pointers at the end. Icons 7, 9 and 10 do not occur, as the branches above show them for the
// coins, the trophy and the victory item.
const DrawCase kGoblinDraws[kDraws] = {
    {"health00", 8, "Small\npotion of health", 100},
    {"goblin00", 0, "Goblin mace", 200},
    {"goblin01", 1, "Goblin shield", 200},
    {"goblin02", 2, "Goblin helmet", 200},
    {"goblin03", 3, "Goblin armor", 200},
    {"goblin04", 4, "Goblin leggings", 200},
    {"goblin05", 5, "Goblin boots", 200},
    {"goblin06", 6, "Goblin bracers", 100},
    {"sword00", 11, "Simple sword", 400},
    {"shield00", 12, "Simple shield", 200},
    {"axe00", 13, "Simple axe", 500},
    {"helmet00", 14, "Simple\nheavy helmet", 200},
    {"armor00", 15, "Simple\nheavy armor", 400},
    {"leggings00", 16, "Simple\nheavy leggings", 200},
    {"boots00", 17, "Simple\nheavy boots", 200},
    {"bracers00", 18, "Simple\nheavy bracers", 200},
    {"knife00", 19, "Simple dagger", 200},
    {"helmet10", 20, "Simple\nlight helmet", 200},
    {"armor10", 21, "Simple\nlight armor", 200},
    {"leggings10", 22, "Simple\nlight leggings", 200},
    {"boots10", 23, "Simple\nlight boots", 200},
    {"bracers10", 24, "Simple\nlight bracers", 100},
};

// Same order of kinds and icons as the goblin table, with other ids and prices. Draw 8, for
// example, is a sword with icon 11 in both, at 400 coins there and 1200 here.
const DrawCase kChitinDraws[kDraws] = {
    {"health01", 8, "Medium\npotion of health", 200},
    {"chitin00", 0, "Chitin mace", 1000},
    {"chitin01", 1, "Chitin shield", 800},
    {"chitin02", 2, "Chitin helmet", 400},
    {"chitin03", 3, "Chitin armor", 1000},
    {"chitin04", 4, "Chitin leggings", 800},
    {"chitin05", 5, "Chitin boots", 400},
    {"chitin06", 6, "Chitin bracers", 400},
    {"sword01", 11, "Good sword", 1200},
    {"shield01", 12, "Good shield", 1000},
    {"axe01", 13, "Good axe", 1600},
    {"helmet01", 14, "Good\nheavy helmet", 800},
    {"armor01", 15, "Good\nheavy armor", 1200},
    {"leggings01", 16, "Good\nheavy leggings", 1000},
    {"boots01", 17, "Good\nheavy boots", 800},
    {"bracers01", 18, "Good\nheavy bracers", 400},
    {"knife01", 19, "Good dagger", 1000},
    {"helmet11", 20, "Good\nlight helmet", 400},
    {"armor11", 21, "Good\nlight armor", 1000},
    {"leggings11", 22, "Good\nlight leggings", 800},
    {"boots11", 23, "Good\nlight boots", 400},
    {"bracers11", 24, "Good\nlight bracers", 400},
};

TEST(DungeonReward, EachOfTheTwentyTwoDrawsInBothDungeons) {
  const DrawCase* draws[] = {kGoblinDraws, kChitinDraws};
  for (int d = 0; d < 2; ++d) {
    for (int draw = 0; draw < kDraws; ++draw) {
      const DrawCase& c = draws[d][draw];
      SCOPED_TRACE(c.id);
      DungeonGame game(english_save());
      const DungeonTable& table = game.table(d);
      // A wave after the first, since a defeat by waves[0] gives the potion whatever is drawn.
      game.load().enemy = table.waves[2].id;
      // The steps of end_fight are written out here because that function scripts draw 0. With
      // draw 8 in dungeon 0 the loot must be the trophy and sword00.
      game.rolls(table.loot_stream, {draw});
      game.call(std::string(table.controller) + "." + std::string(table.reward_prefix) + "_lose");
      Dungeon& dungeon = *game.dungeon(d);
      EXPECT_EQ(dungeon.rand_loot(), draw);
      EXPECT_EQ(game.load().loot, (Ids{std::string(table.trophy), c.id}));
      // The item number and the card describe the drawn item, not the trophy that stands before it
      // in the loot.
      EXPECT_EQ(dungeon.item_number(), c.icon);
      EXPECT_EQ(dungeon.wiring().object_loot[2]->picture,
                dungeon.wiring().sprite_loot[static_cast<std::size_t>(c.icon)]);
      EXPECT_EQ(dungeon.item_name(), c.name);
      // With the leading " Price: " the whole number is matched, so an expected 200 cannot pass on
      // a card that says 1200.
      const std::string price_line = std::string(" Price: ") + std::to_string(c.price) + " coins";
      EXPECT_TRUE(dungeon.item_descript().ends_with(price_line)) << dungeon.item_descript();
    }
  }
}

// One item card: a defeat by `wave` in `dungeon` with `draw` scripted, read in `lang`. Wave 1 with
// draw 8 in dungeon 0 is row 8 of kGoblinDraws, the sword at 400 coins.
struct DescriptionCase {
  int dungeon;
  const char* lang;
  int wave;  // -1: the victory
  int draw;
  const char* name;
  const char* description;
};

TEST(DungeonReward, ItemCardTextsAsTheyArePrinted) {
  const DescriptionCase cases[] = {
      {0, "rus", 1, 8, "Простой меч",
       " Атака: 65 \n\n Требуемый уровень: 1 \n Требуемая сила: 8 \n Требуемая ловкость: 7 \n\n Цена: 400 "
       "монет"},
      {0, "eng", 1, 8, "Simple sword",
       " Attack: 65 \n\n Required level: 1 \n Required strength: 8 \n Required agility: 7 \n\n Price: 400 "
       "coins"},
      {0, "portu", 1, 8, "Simples espada",
       " Ataque: 65 \n\n Requerida nível: 1 \n Requerida força: 8 \n Requerida destreza: 7 \n\n Preço: 400 "
       "moedas"},
      {0, "spa", 1, 8, "Simple espada",
       " Ataque: 65 \n\n Nivel requerido: 1 \n Fuerza requerida: 8 \n Agilidad requerida: 7 \n\n Precio: 400 "
       "monedas"},
      {0, "eng", 1, 9, "Simple shield",
       " Defense: 10 \n\n Required level: 1 \n Required strength: 8 \n Required agility: 7 \n\n Price: 200 "
       "coins"},
      {0, "rus", 0, 0, "Малое\nзелье здоровья",
       " Здоровье +20% \n\n Требуемый уровень: 1 \n\n Цена: 100 монет"},
      {0, "portu", 0, 0, "Poção de saúde\nmenor",
       " Saúde +20% \n\n Requerida nível: 1 \n\n Preço: 100 moedas"},
      {0, "spa", 0, 0, "Poción de salud\nmenor",
       " Salud +20% \n\n Nivel requerido: 1 \n\n Precio: 100 monedas"},
      {1, "eng", 0, 0, "Medium\npotion of health",
       " Health +40% \n\n Required level: 5 \n\n Price: 200 coins"},
  };
  for (const DescriptionCase& c : cases) {
    SCOPED_TRACE(std::string(c.name) + " " + c.lang);
    state::Save save;
    save.lang = c.lang;
    DungeonGame game(save);
    end_fight(game, c.dungeon, false, c.wave);
    // end_fight scripts draw 0; this case wants its own.
    game.load().loot.clear();
    // The first reward screen has reset the name to "none", so the enemy must be named again
    // before the second _lose.
    game.load().enemy = game.table(c.dungeon).waves[static_cast<std::size_t>(c.wave)].id;
    game.rolls(game.table(c.dungeon).loot_stream, {c.draw});
    game.call(std::string(game.table(c.dungeon).controller) + "." +
              std::string(game.table(c.dungeon).reward_prefix) + "_lose");
    // The card must show the second draw, so its name and description are replaced by the later
    // call and do not keep those of the first.
    EXPECT_EQ(game.dungeon(c.dungeon)->item_name(), c.name);
    EXPECT_EQ(game.dungeon(c.dungeon)->item_descript(), c.description);
  }
}

TEST(DungeonReward, TheVictoryItemsAreTheKeyAndTheSword) {
  for (int d = 0; d < 2; ++d) {
    DungeonGame game(english_save());
    end_fight(game, d, true, 5);
    const Dungeon& dungeon = *game.dungeon(d);
    EXPECT_EQ(dungeon.item_name(), d == 0 ? "Key to the\ndungeon" : "Sword of Halvik Dov-Kara");
    const items::Item* item = items::find(d == 0 ? "subject02" : "subject03");
    // This compares the card with the item's own description, which would still agree if both were
    // wrong. The literal checks below pin the start and the end of the text for dungeon 1.
    EXPECT_EQ(dungeon.item_descript(), items::description(*item, "eng"));
    if (d == 1) {
      EXPECT_TRUE(dungeon.item_descript().starts_with(" Attack: 300 \n\n Required level: 10"));
      EXPECT_TRUE(dungeon.item_descript().ends_with("[Without a shield]"));
    }
  }
}

// Walks the whole way out: fight ended, _active, a press that is refused, _true, then the press
// that counts. It then checks that the bag, coins, story, camera, panel and timers are all left as
// the exit should leave them.
TEST(DungeonExit, HandsTheLootOverAndThenMovesTheStoryOn) {
  for (int d = 0; d < 2; ++d) {
    SCOPED_TRACE(d);
    // Fourteen items leave room for the trophy and the victory item, without which the victory
    // would not move the story on.
    DungeonGame game(testing::save_with_bag(Ids(14, "axe00")));
    Dungeon& dungeon = *game.dungeon(d);
    // The coins wait in loot_money until the exit, which moves them to money and leaves 0 behind.
    game.load().loot_money = 1000;
    end_fight(game, d, true, 5);
    game.call(std::string(dungeon.table().controller) + "." + std::string(dungeon.table().reward_prefix) +
              "_active");
    game.press(*dungeon.wiring().button_reward[0]);  // disabled until the clip enables it
    EXPECT_TRUE(dungeon.wiring().object_reward[0]->active());
    game.call(std::string(dungeon.table().controller) + "." + std::string(dungeon.table().reward_prefix) +
              "_true");
    ASSERT_TRUE(game.press(*dungeon.wiring().button_reward[0]));

    EXPECT_EQ(game.inventory().has_bag(), 16);
    // The victory item comes last, so the loot is handed over in its own order, trophy first.
    EXPECT_EQ(game.load().item.back(), d == 0 ? "subject02" : "subject03");
    EXPECT_TRUE(game.load().loot.empty());
    EXPECT_EQ(game.load().money, 1000);
    EXPECT_EQ(game.load().loot_money, 0);
    // The portal count after the exit is 1 for the first dungeon and 2 for the second; it was
    // still 0 while the reward screen stood.
    EXPECT_EQ(game.load().portal, d + 1);
    EXPECT_EQ(game.load().system_quest, d == 0 ? "subject01" : "subject02");
    EXPECT_FALSE(dungeon.progress_pending());
    EXPECT_EQ(game.scene().camera, (engine::Vec2{0, 0}));
    EXPECT_FALSE(dungeon.wiring().object_reward[0]->active());
    EXPECT_FALSE(dungeon.wiring().button_reward[0]->button->interactable());
    // These are raw pointers to buttons that go away with the screen, so the exit must set them to
    // null.
    EXPECT_EQ(dungeon.lootMassive(), (std::array<engine::Node*, 3>{}));
    EXPECT_EQ(dungeon.timer_int(), 3);
    EXPECT_FLOAT_EQ(dungeon.timer_float(), 3.0F);
    // Destroyed nodes leave the tree at the end of a frame, so the slot's children can be counted
    // as gone only after one has run.
    game.frames(1);
    EXPECT_EQ(dungeon.wiring().object_loot[1]->children().size(), 0U);
  }
}

TEST(DungeonExit, ADefeatByTheFirstEnemyHandsOverThePotionAlone) {
  DungeonGame game(english_save());
  Dungeon& dungeon = *game.dungeon(0);
  end_fight(game, 0, false, 0);
  EXPECT_EQ(dungeon.lootMassive()[0], nullptr);
  // Calling the handler directly skips the button and the clip events that enable it.
  game.call("Dung0.Dung0_exit");
  EXPECT_EQ(game.load().item, (Ids{"health00"}));
  EXPECT_EQ(game.load().portal, 0);
  // A second exit finds nothing of the first screen to remove.
  game.frames(1);
  game.call("Dung0.Dung0_exit");
  // Still one potion: the first exit emptied the loot, so the second has nothing to add.
  EXPECT_EQ(game.load().item, (Ids{"health00"}));
}

// Coins need no room in the bag and are paid, but the items are not handed over, and the portal
// and the quest stay as they were, so the dungeon does not count as completed.
TEST(DungeonExit, AFullBagVictoryPaysTheCoinsAndLeavesTheProgress) {
  DungeonGame game(testing::save_with_bag(Ids(15, "axe00")));
  game.load().loot_money = 1000;
  end_fight(game, 0, true, 5);
  game.call("Dung0.Dung0_exit");
  EXPECT_EQ(game.load().money, 1000);
  EXPECT_EQ(game.inventory().has_bag(), 15);
  EXPECT_EQ(game.load().portal, 0);
  EXPECT_EQ(game.load().system_quest, "subject00");
}

}  // namespace
}  // namespace wq::dungeons
