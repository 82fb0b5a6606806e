#include <array>

#include "hub/game.h"
#include "hub/lines.h"
#include "ui/node_parts.h"

namespace wq::hub {
namespace {

constexpr std::size_t kListening = 0;
constexpr std::size_t kSpeaking = 1;
constexpr std::size_t kInDungeon = 2;

constexpr Screen kLocations[] = {Screen::Location0, Screen::Location1, Screen::Location2,
                                 Screen::Location3, Screen::Location4, Screen::Location5};
// The chapter opens once the key from the first dungeon is used.
constexpr int32_t kChapterOpen = 2;

}  // namespace

void Game::Map0() {
  move_camera(Screen::Map0);
  set_portrait(wiring_.character_map[0], kSpeaking);
  const TownLines& lines = town_lines();
  for (std::size_t i = 0; i < lines.places.size(); ++i)
    ui::set_text(wiring_.text_map0[i], lines.places[i], load_.lang);
  // The markers point the way on: to the key's dungeon, then to what follows the chapter.
  const int32_t quest = load_.quest_varo;
  if (quest >= 0) {
    ui::set_shown(wiring_.object_map0[0], quest == 2);
    ui::set_shown(wiring_.object_map0[1], quest >= 3);
  }
  play_clip(Screen::Map0);
}

void Game::point_dialogue_at(int location) {
  const auto i = static_cast<std::size_t>(location);
  nameCharacter_ = wiring_.nameLocation[i];
  textDialog_ = wiring_.dialogLocation[i];
}

void Game::say(Speaker speaker, const ui::Text& line) {
  const TownLines& lines = town_lines();
  ui::set_text(nameCharacter_, speaker == Speaker::hero ? lines.hero_name : lines.sister_name, load_.lang);
  ui::set_text(textDialog_, line, load_.lang);
}

void Game::Location0() {
  move_camera(Screen::Location0);
  point_dialogue_at(0);
  if (!ui::is_language(load_.lang)) return;

  const HomeLines& home = home_lines();
  const std::array<Line, 1> idle{{{Speaker::hero, town_lines().idle_line}}};
  std::span<const Line> talk;
  const std::array<std::string, 3>* pictures = nullptr;
  bool sister = true;
  if (load_.quest_varo == 0) {
    talk = home.first;
    pictures = &wiring_.varo;
  } else if (load_.quest_varo == 1 && load_.suit == "none") {
    talk = home.old_clothes;
    pictures = &wiring_.varo;
  } else if (load_.quest_varo == 1 && load_.suit == "black") {
    talk = home.black_suit;
    pictures = &wiring_.varo1;
  } else if (outfit() != nullptr) {
    talk = idle;
    pictures = outfit();
    sister = false;
  } else {
    return;
  }

  const auto step = static_cast<std::size_t>(next);
  if (next < 0 || step > talk.size()) return;
  if (step == talk.size()) {
    next = 0;
    if (load_.quest_varo == 0) load_.quest_varo = 1;
    Map0();
    return;
  }
  const Line& line = talk[step];
  ui::set_shown(wiring_.object_location0[0], sister);
  say(line.speaker, line.text);
  engine::Node* hero = wiring_.character_location0[0];
  engine::Node* sister_portrait = wiring_.character_location0[1];
  if (line.speaker == Speaker::sister) {
    ui::set_picture(hero, (*pictures)[kListening]);
    ui::set_picture(sister_portrait, wiring_.teo[1]);
  } else {
    ui::set_picture(hero, (*pictures)[kSpeaking]);
    if (sister) ui::set_picture(sister_portrait, wiring_.teo[0]);
  }
  if (step == 0) play_clip(Screen::Location0);
  ++next;
}

void Game::Location(int i) {
  const Screen screen = kLocations[i];
  move_camera(screen);
  point_dialogue_at(i);
  if (!ui::is_language(load_.lang) || outfit() == nullptr) return;
  if (next == 1) {
    next = 0;
    Map0();
  } else if (next == 0) {
    const Nodes1* portraits[] = {nullptr,
                                 &wiring_.character_location1,
                                 &wiring_.character_location2,
                                 &wiring_.character_location3,
                                 &wiring_.character_location4,
                                 &wiring_.character_location5};
    set_portrait((*portraits[i])[0], kSpeaking);
    // The park and the site have nothing to do; two turn the hero back for his health, the last for the key.
    const TownLines& lines = town_lines();
    say(Speaker::hero, i <= 2 ? lines.idle_line : i <= 4 ? lines.health_line : lines.key_line);
    play_clip(screen);
    next = 1;
  }
}

void Game::Handler_portal0() {
  if (load_.portal != 0) {
    Location(1);
  } else {
    Action7();
  }
}

void Game::Handler_portal1() {
  if (load_.portal == 1) {
    Action8();
  } else {
    Location(2);
  }
}

// Half the hero's health, rounded toward zero, is enough to go in.
void Game::Handler_dung() {
  const bool too_weak = load_.curHealth < load_.health / 2;
  if (load_.portal == 0) {
    if (too_weak) {
      Location(3);
    } else {
      Dung0();
    }
  } else if (load_.portal == 1) {
    if (too_weak) {
      Location(4);
    } else {
      Dung1();
    }
  }
}

// The gate lets a ready hero press "Enter" before the key is used; he is told why nothing opens.
void Game::Handler_chapter1() {
  if (load_.quest_varo < kChapterOpen) {
    Location(5);
    return;
  }
  wiring_.ch1->Handler_start();
}

// A place left by its back button ends its talk where it stands, so the next place starts from its first
// line; no quest step moves.
void Game::Leave_location() { next = 0; }

void Game::prompt(Screen screen, engine::Node* portrait, const Nodes2& labels) {
  move_camera(screen);
  set_portrait(portrait, kSpeaking);
  ui::set_text(labels[0], town_lines().enter_dungeon, load_.lang);
  ui::set_text(labels[1], town_lines().refuse, load_.lang);
  play_clip(screen);
}

void Game::Action7() { prompt(Screen::Action7, wiring_.character_action7[0], wiring_.text_action7); }
void Game::Action8() { prompt(Screen::Action8, wiring_.character_action8[0], wiring_.text_action8); }

// Naming the first enemy is what arms the dungeon's fight.
void Game::enter_dungeon(Screen screen, engine::Node* picture, std::string_view first_enemy) {
  move_camera(screen);
  set_portrait(picture, kInDungeon);
  load_.enemy = first_enemy;
  play_clip(screen);
}

void Game::Dung0() { enter_dungeon(Screen::Dung0, wiring_.character_dung0[0], "goblin0"); }
void Game::Dung1() { enter_dungeon(Screen::Dung1, wiring_.character_dung1[0], "chitin0"); }

}  // namespace wq::hub
