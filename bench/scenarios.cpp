#include "scenarios.h"

#include <SDL.h>
#include <unistd.h>

#include <filesystem>
#include <system_error>

#include "app/screen_json.h"
#include "engine/sdl/handles.h"
#include "engine/sdl/scene_renderer.h"
#include "engine/sdl/sdl_context.h"
#include "engine/storage.h"
#include "engine/view.h"
#include "engine/view_changes.h"
#include "hub/game.h"
#include "scenes/game_run.h"
#include "state/load.h"
#include "state/save.h"

namespace wq::bench {
namespace {

constexpr int kPrologueDone = 10;

state::Save hero(bool full_bag) {
  state::Save save;
  save.tutorial = kPrologueDone;
  save.lang = "eng";
  if (full_bag) {
    save.lvl = 10;
    save.power = 40;
    save.agility = 40;
    save.money = 12345;
    save.item = {"health00", "health01",  "sword01", "knife00",   "axe00",      "shield01",
                 "helmet10", "armor10",   "boots10", "bracers10", "leggings10", "scroll00",
                 "chest00",  "subject00", "sword02", "axe01"};
    save.equip = {"sword00", "shield00", "helmet00", "armor00", "leggings00", "boots00", "bracers00"};
  }
  return save;
}

// A game booted from a save straight onto the main scene, with a few frames behind it.
struct MainScene {
  explicit MainScene(std::string_view name, bool full_bag) {
    const auto dir = fresh_folder(name);
    auto storage = std::make_unique<engine::DirStorage>(dir);
    storage->write_atomic(state::kSaveFileName, state::to_json(hero(full_bag)));
    run = std::make_unique<scenes::GameRun>(std::move(storage), 1);
    run->start();
    // Past the ad network's first loads, which land a second after the scene starts.
    for (int i = 0; i < 90; ++i) run->frame();
  }
  engine::Scene& scene() { return *run->engine.scene(); }
  std::unique_ptr<scenes::GameRun> run;
};

// A story panel being read: nothing changes until the next tap.
std::function<void()> prologue_panel() {
  auto game = std::make_shared<PrologueScene>("prologue-panel", R"({"lang":"eng","tutorial":4})");
  return [game] { game->run->frame(); };
}

// The tutorial fight under way: the enemy's timer runs and strikes now and then.
std::function<void()> prologue_fight() {
  auto game = std::make_shared<PrologueScene>("prologue-fight", R"({"lang":"eng","tutorial":9})");
  game->scene().call_handler("Intro.Fight");
  for (int i = 0; i < 60; ++i) game->run->frame();
  return [game] { game->run->frame(); };
}

std::function<void()> idle(std::string_view name, bool full_bag) {
  auto game = std::make_shared<MainScene>(name, full_bag);
  return [game] { game->run->frame(); };
}

// The town's map with the gift offer counting down: its message is written again once a second.
std::function<void()> town_gift_offer() {
  auto game = std::make_shared<MainScene>("gift", false);
  hub::Game& town = *game->scene().controller<hub::Game>();
  return [game, &town] {
    if (town.timer_event_int < 2) {
      town.timer_event2_float = 1.5F;
      town.timer_event2_int = 1;
    }
    game->run->frame();
  };
}

std::function<void()> shop_idle() {
  auto game = std::make_shared<MainScene>("shop", true);
  game->scene().call_handler("Shop.Handler_OpenShop");
  game->run->frame();
  return [game] { game->run->frame(); };
}

// Each press flips the status screen between its two views.
std::function<void()> press() {
  auto game = std::make_shared<MainScene>("press", true);
  engine::Node* toggle = game->scene().canvas().find("ChoiceEquip");
  const engine::Vec2 at = engine::view_centre(game->scene(), *toggle);
  return [game, at] {
    game->run->engine.press_at(at);
    game->run->frame();
  };
}

// Chapter one's stat panel on view; its refresh runs every frame.
std::function<void()> chapter1_stat_panel() {
  auto game = std::make_shared<MainScene>("ch1-stats", true);
  game->scene().call_handler("Chapter1.Event5");
  game->run->frame();
  return [game] { game->run->frame(); };
}

// The tap fight's window open, a tap on every frame: the counter's label changes each time.
std::function<void()> chapter1_tap_window() {
  auto game = std::make_shared<MainScene>("ch1-taps", true);
  game->scene().call_handler("Chapter1.Event7");
  game->scene().call_handler("Ch1_Clicker.Clicker_start");
  engine::Node* tap = game->scene().canvas().find("Clicker");
  const engine::Vec2 at = engine::view_centre(game->scene(), *tap);
  return [game, at] {
    game->run->engine.press_at(at);
    game->run->frame();
  };
}

// The first goblin fought by a hero it can hardly hurt, `frames` after entering its dungeon: its strikes
// cost 10 of a health that lasts the whole benchmark.
std::shared_ptr<MainScene> goblin_fight(std::string_view name, int frames) {
  auto game = std::make_shared<MainScene>(name, false);
  state::Load& load = game->run->load;
  load.stat_defense = 1000;
  load.stat_health = 2'000'000'000;
  load.curHealth = 2'000'000'000;
  game->scene().call_handler("Game.Dung0");
  game->scene().press(*game->scene().canvas().find("Dung0_enter"));
  for (int i = 0; i < frames; ++i) game->run->frame();
  return game;
}

// Its strikes every 1.5 s, and the frames between them only run the dungeons' timers.
std::function<void()> fight() {
  auto game = goblin_fight("fight", 3);
  return [game] { game->run->frame(); };
}

std::function<void()> screen() {
  auto game = std::make_shared<MainScene>("screen", true);
  return [game] {
    const std::string line = app::screen_json(game->scene()).dump();
    if (line.empty()) std::abort();
  };
}

std::function<void()> changed_write() {
  auto game = std::make_shared<MainScene>("write", true);
  return [game] {
    ++game->run->load.money;
    game->run->load.SaveGame();
  };
}

// The window's drawing, on the software renderer into a surface of the window's pixel format.
struct Offscreen {
  Offscreen() : context(0) {
    surface.reset(SDL_CreateRGBSurfaceWithFormat(0, 1280, 720, 32, kFormat));
    renderer.reset(SDL_CreateSoftwareRenderer(surface.get()));
    SDL_RenderSetLogicalSize(renderer.get(), 1280, 720);
    drawer = std::make_unique<engine::sdl::SceneRenderer>(renderer.get(), std::string(WQ_BENCH_ASSETS_DIR));
    drawer->set_surface_format(kFormat);
  }
  // The window's own pixels under X are in this format.
  static constexpr Uint32 kFormat = SDL_PIXELFORMAT_RGB888;
  engine::sdl::SdlContext context;
  engine::sdl::SurfaceHandle surface;
  engine::sdl::RendererHandle renderer;
  std::unique_ptr<engine::sdl::SceneRenderer> drawer;
};

// A frame of an unchanged screen as the window plays it.
std::function<void()> window_frame() {
  auto game = std::make_shared<MainScene>("window", true);
  auto screen = std::make_shared<Offscreen>();
  auto changes = std::make_shared<engine::ViewChanges>();
  return [game, screen, changes] {
    game->run->frame();
    if (changes->update(game->scene()) && screen->drawer->draw_changes(game->scene()))
      SDL_RenderPresent(screen->renderer.get());
  };
}

// The town map fading in, as after every return to it, started again as soon as it ends: a window
// frame while a fade runs.
std::function<void()> window_fade() {
  auto game = std::make_shared<MainScene>("fade", true);
  auto screen = std::make_shared<Offscreen>();
  auto changes = std::make_shared<engine::ViewChanges>();
  return [game, screen, changes] {
    if (game->scene().running_clips().empty()) game->scene().call_handler("Game.Map0");
    game->run->frame();
    if (changes->update(game->scene()) && screen->drawer->draw_changes(game->scene()))
      SDL_RenderPresent(screen->renderer.get());
  };
}

// The first goblin's fight in the window: the hero strikes once a second (the goblin dimmed while it
// reels, its bar, the strike's picture), the goblin strikes back, and the frames between run the timers.
std::function<void()> window_fight() {
  // Past the dungeon's opening fade.
  auto game = goblin_fight("window-fight", 90);
  const engine::Node* goblin = game->scene().canvas().find("Goblin0_start");
  const engine::Vec2 at = engine::view_centre(game->scene(), *goblin);
  auto screen = std::make_shared<Offscreen>();
  auto changes = std::make_shared<engine::ViewChanges>();
  auto frame = std::make_shared<int>(0);
  return [game, screen, changes, frame, at] {
    if (++*frame % 60 == 0) game->run->engine.press_at(at);
    game->run->frame();
    if (changes->update(game->scene()) && screen->drawer->draw_changes(game->scene()))
      SDL_RenderPresent(screen->renderer.get());
  };
}

// The market's ad button counting down in the window: one label changes once a second.
std::function<void()> window_countdown() {
  auto game = at_the_market("window-countdown");
  hub::Game& town = *game->scene().controller<hub::Game>();
  auto screen = std::make_shared<Offscreen>();
  auto changes = std::make_shared<engine::ViewChanges>();
  return [game, &town, screen, changes] {
    if (town.cooldown().timer_int < 2) town.cooldown().restart();
    game->run->frame();
    if (changes->update(game->scene()) && screen->drawer->draw_changes(game->scene()))
      SDL_RenderPresent(screen->renderer.get());
  };
}

// The whole view drawn, as after any change.
std::function<void()> window_draw() {
  auto game = std::make_shared<MainScene>("draw", true);
  auto screen = std::make_shared<Offscreen>();
  return [game, screen] {
    screen->drawer->draw(game->scene());
    SDL_RenderPresent(screen->renderer.get());
  };
}

}  // namespace

std::filesystem::path fresh_folder(std::string_view name) {
  // One parent per process, so two benchmark runs at once never share a data folder; gone at exit.
  struct Parent {
    std::filesystem::path path =
        std::filesystem::temp_directory_path() / ("wq-bench-" + std::to_string(::getpid()));
    ~Parent() {
      std::error_code ignored;
      std::filesystem::remove_all(path, ignored);
    }
  };
  static const Parent parent;
  auto dir = parent.path / name;
  std::filesystem::remove_all(dir);
  std::filesystem::create_directories(dir);
  return dir;
}

PrologueScene::PrologueScene(std::string_view name, const std::string& save) {
  const auto dir = fresh_folder(name);
  auto storage = std::make_unique<engine::DirStorage>(dir);
  storage->write_atomic(state::kSaveFileName, save);
  run = std::make_unique<scenes::GameRun>(std::move(storage), 1);
  run->start();
  for (int i = 0; i < 3; ++i) run->frame();
}

const std::vector<Scenario>& scenarios() {
  static const std::vector<Scenario> all = [] {
    std::vector<Scenario> own = {
        {"idle_empty_bag", "a main-scene frame that changes nothing, empty bag",
         [] { return idle("empty", false); }},
        {"idle_full_bag", "a main-scene frame that changes nothing, 16 items and 7 worn",
         [] { return idle("full", true); }},
        {"town_gift_offer", "a main-scene frame on the town map, the gift offer counting down",
         town_gift_offer},
        {"idle_shop_open", "a main-scene frame that changes nothing, the shop open", shop_idle},
        {"press", "a press on the view toggle and the frame after it", press},
        {"fight", "a main-scene frame of a running fight, a strike every 90 frames", fight},
        {"chapter1_stat_panel", "a main-scene frame on chapter one's stat panel", chapter1_stat_panel},
        {"chapter1_tap_window", "a tap in chapter one's open tap window and the frame after it",
         chapter1_tap_window},
        {"prologue_panel", "a prologue frame on a story panel being read", prologue_panel},
        {"prologue_fight", "a prologue frame in the tutorial fight, the enemy striking", prologue_fight},
        {"screen", "the driver's `screen` line", screen},
        {"changed_write", "a changed record reaching the file", changed_write},
        {"window_frame", "a window frame of an unchanged screen, software renderer", window_frame},
        {"window_fade", "a window frame while the town map fades in, software renderer", window_fade},
        {"window_fight", "a window frame of a fight, the hero striking once a second", window_fight},
        {"window_countdown", "a window frame of the market, its ad button counting down", window_countdown},
        {"window_draw", "the whole view drawn, software renderer", window_draw},
    };
    for (Scenario& s : prologue_ad_scenarios()) own.push_back(std::move(s));
    for (Scenario& s : hub_ad_scenarios()) own.push_back(std::move(s));
    return own;
  }();
  return all;
}

const Scenario* find_scenario(std::string_view name) {
  for (const auto& s : scenarios()) {
    if (s.name == name) return &s;
  }
  return nullptr;
}

}  // namespace wq::bench
