/*
 * Builds the System's screens, numbers 0 to 5: settings, board, gate, no network, offer and gift
 * choice. Each builder starts from system_screen, which places the screen and records it by
 * number, then adds labels and buttons and stores their addresses in the wiring. Many buttons show
 * their own label, so one node often fills both a button or object slot and a text slot. Texts are
 * mostly left unset here, to be written through those slots. Settings, board and no network get a
 * way back in the header; the gate and the offer bind their own button to the map.
 */
#include <fmt/format.h>

#include "scenes/hub_layout.h"
#include "scenes/layout_parts.h"
#include "ui/text.h"

namespace wq::scenes {
namespace {

using engine::Node;
using engine::Vec2;

// Centred in the System window's header band.
constexpr Vec2 kTitleAt{0, 290};
constexpr Vec2 kTitleSize{900, 60};
constexpr int kTitleFont = 36;
constexpr int kBodyFont = 24;
constexpr Vec2 kHeaderBackAt{-480, 290};
constexpr Vec2 kHeaderBackSize{180, 56};
constexpr engine::Color kLight{255, 255, 255, 255};
// The gift options' labels fit their boxes in every language.
constexpr int kOptionFont = 16;

// The number sets the node's name, its slot in fade_action and its place: screen 3 stands at
// (-4000, -3000). The prompts 7 and 8 of the town screens stand in the same column, so a number
// must not be used twice.
Node& system_screen(engine::Scene& scene, const HubSprites& sprites, int n, HubScreens& out) {
  Node& screen = add_screen(scene, fmt::format("action{}", n), {-4000, -1000.0F * static_cast<float>(n)},
                            sprites.system_screen);
  out.wiring.fade_action[static_cast<std::size_t>(n)] = &screen;
  return screen;
}

// In the window's header band, left of the title, where it covers none of the window's frame nor a card's
// close button; drawn as the System's own buttons.
void add_header_back(engine::Scene& scene, const HubSprites& sprites, Node& screen, HubScreens& out) {
  // The shared helper binds the handler and adds the button to back_buttons; only its place, size,
  // picture and colour are then replaced. These setters must come after the call, which sets the
  // top right corner and ink itself.
  Node& back = add_back_button(scene, screen, sprites, out);
  back.set_position(kHeaderBackAt);
  back.set_size(kHeaderBackSize);
  back.set_picture(sprites.button);
  back.set_text_colour(kLight);
}

Node& title(Node& parent) { return add_label(parent, "title", kTitleAt, kTitleSize, kTitleFont); }

// Aligned to the top, so a short text starts at the same height as a long one.
Node& body(Node& parent, Vec2 at, Vec2 size) {
  Node& text = add_label(parent, "text", at, size, kBodyFont);
  text.set_text_valign(engine::VAlign::top);
  return text;
}

// A button that carries its own label.
Node& labelled(Node& parent, std::string name, Vec2 at, Vec2 size, const std::string& picture,
               int font = 26) {
  Node& button = add_button(parent, std::move(name), at, size, picture);
  button.set_font_size(font);
  return button;
}

void build_settings(engine::Scene& scene, const HubSprites& sprites, HubScreens& out) {
  hub::Wiring& w = out.wiring;
  Node& screen = system_screen(scene, sprites, 0, out);
  w.text_action0 = {&title(screen), &body(screen, {0, 90}, {1000, 260})};
  // Buttons 240 wide at steps of 280 leave gaps of 40: the first three centres are -420, -140 and
  // 140. All start with the inactive picture, and image_action0 keeps them in the order of
  // kLanguages, so it needs a slot for each language.
  for (std::size_t i = 0; i < ui::kLanguages.size(); ++i) {
    const ui::Language& language = ui::kLanguages[i];
    Node& button = labelled(screen, fmt::format("Lang_{}", language.code),
                            {-420.0F + 280.0F * static_cast<float>(i), -110}, {240, 70},
                            sprites.pictures.sprite_button[0]);
    // Each language is shown by its own entry's name, while the node and its handler are named by
    // the code.
    button.set_text(language.name);
    scene.bind(button, fmt::format("Game.Lang_{}", language.code));
    w.image_action0[i] = &button;
  }
  scene.bind(add_button(screen, "OpenSite", {-170, -250}, {280, 80}, sprites.site), "Game.OpenSite");
  scene.bind(add_button(screen, "OpenPage", {170, -250}, {280, 80}, sprites.page), "Game.OpenPage");
  add_header_back(scene, sprites, screen, out);
}

// Builds one of the board's two detail cards, hidden at first. Card 0 is the task, with panel slot
// 2 and the texts of obj2; card 1 is the gift, with panel slot 3 and the texts of obj3. The two
// button slots and the rewards panel are indexed by `card` itself, without the offset of 2.
void build_card(engine::Scene& scene, const HubSprites& sprites, Node& screen, std::size_t card,
                HubScreens& out) {
  hub::Wiring& w = out.wiring;
  // On the System window itself, as the list is.
  Node& panel = add(screen, card == 0 ? "task_card" : "gift_card", {0, 0}, {1000, 640});
  panel.set_active(false);
  w.object_action1[card + 2] = &panel;
  // A reference, so that the three assignments below land in the wiring and not in a copy.
  hub::Nodes3& texts = card == 0 ? w.text_obj2_action1 : w.text_obj3_action1;
  texts[0] = &title(panel);
  texts[1] = &body(panel, {0, 145}, {900, 150});
  w.canvas_action1[card] = &add(panel, "rewards", {0, 10}, {600, 200});
  // The inventory binds its claim handler to this button at scene start.
  Node& claim = labelled(panel, card == 0 ? "Handler_quest0" : "Handler_quest1", {0, -240}, {320, 70},
                         sprites.pictures.sprite_button[0]);
  w.button_action1_reward[card] = &claim;
  texts[2] = &claim;
  Node& close = add_button(panel, "Handler_Mail", {460, 280}, {60, 60}, sprites.close);
  scene.bind(close, "Game.Handler_Mail");
  w.button_action1_close[card] = &close;
}

void build_board(engine::Scene& scene, const HubSprites& sprites, HubScreens& out) {
  hub::Wiring& w = out.wiring;
  Node& screen = system_screen(scene, sprites, 1, out);
  // The list lies on the System window, with no panel of its own.
  Node& list = add(screen, "list", {0, 0}, {1000, 640});
  w.object_action1[0] = &list;
  w.text_action1[0] = &title(list);
  // The lines stand at y 90 and -60. Their text slots start at 2, after the title in slot 0, while
  // their button slots start at 0.
  for (std::size_t i = 0; i < 2; ++i) {
    Node& line = labelled(list, i == 0 ? "Action1_obj2" : "Action1_obj3",
                          {0, 90.0F - 150.0F * static_cast<float>(i)}, {820, 100}, sprites.button, 28);
    scene.bind(line, i == 0 ? "Game.Action1_obj2" : "Game.Action1_obj3");
    w.button_action1[i] = &line;
    w.text_action1[i + 2] = &line;
  }
  Node& spare = add(screen, "notes", {0, 0}, {1000, 640});
  spare.set_active(false);
  w.object_action1[1] = &spare;
  // Added after the list, so that an open card is drawn over it.
  build_card(scene, sprites, screen, 0, out);
  build_card(scene, sprites, screen, 1, out);
  // Outside the four panels, so it shows while a card is open.
  add_header_back(scene, sprites, screen, out);
}

void build_gate(engine::Scene& scene, const HubSprites& sprites, HubScreens& out) {
  hub::Wiring& w = out.wiring;
  Node& screen = system_screen(scene, sprites, 2, out);
  w.text_action2[0] = &title(screen);
  w.text_action2[1] = &body(screen, {0, 55}, {1000, 330});
  Node& enter =
      labelled(screen, "Handler_chapter1", {-180, -250}, {300, 80}, sprites.pictures.sprite_button[0]);
  scene.bind(enter, "Game.Handler_chapter1");
  // Starts disabled, with the inactive picture to match; both can be changed later through
  // button_action2[0].
  enter.set_enabled(false);
  // Bound directly, not through add_back_button, so it is not in back_buttons: its caption goes
  // through text_action2[3].
  Node& back = labelled(screen, "Map0", {180, -250}, {300, 80}, sprites.pictures.sprite_button[1]);
  scene.bind(back, "Game.Map0");
  w.button_action2 = {&enter, &back};
  w.text_action2[2] = &enter;
  w.text_action2[3] = &back;
}

void build_no_network(engine::Scene& scene, const HubSprites& sprites, HubScreens& out) {
  hub::Wiring& w = out.wiring;
  Node& screen = system_screen(scene, sprites, 3, out);
  w.text_action3 = {&title(screen), &body(screen, {0, 40}, {1000, 360})};
  add_header_back(scene, sprites, screen, out);
}

void build_offer(engine::Scene& scene, const HubSprites& sprites, HubScreens& out) {
  hub::Wiring& w = out.wiring;
  Node& screen = system_screen(scene, sprites, 4, out);
  w.text_action4[0] = &title(screen);
  w.text_action4[1] = &body(screen, {0, 40}, {1000, 360});
  Node& accept =
      labelled(screen, "Handler_watchad", {-150, -200}, {260, 80}, sprites.pictures.sprite_button[1]);
  bind_ad_button(scene, accept, "reward");
  Node& second = labelled(screen, "Map0", {0, -200}, {260, 80}, sprites.pictures.sprite_button[1]);
  scene.bind(second, "Game.Map0");
  // The same two nodes are stored as objects, to be shown or hidden, and below as the labels that
  // carry their text.
  w.object_action4 = {&accept, &second};
  w.text_action4[2] = &accept;
  w.text_action4[3] = &second;
}

void build_gift_choice(engine::Scene& scene, const HubSprites& sprites, HubScreens& out) {
  hub::Wiring& w = out.wiring;
  Node& screen = system_screen(scene, sprites, 5, out);
  out.gift_choice = &screen;
  w.text_action5[0] = &title(screen);
  w.text_action5[1] = &add_label(screen, "info", {0, 190}, {1000, 80}, kBodyFont);
  // The options and the take button are the advertising rewards' to bind.
  Node& options = add(screen, "options", {0, 0}, {});
  Node& coins_box =
      add_button(options, "Reward0", {-150, -50}, {140, 200}, sprites.pictures.sprite_reward[0]);
  // The coins are a sibling of their box, not a child, so their offsets differ from the other
  // options'. The label ends up at -30 - 70 = -100, level with the scroll's and the chest's at -50
  // - 50 = -100; the pictures likewise all stand at -30. Moving the box alone would leave the
  // coins behind.
  Node& coins = add(options, "coins", {-150, -30}, {68, 68});
  coins.set_picture(sprites.coins);
  w.text_action5[3] = &add_label(coins, "label", {0, -70}, {140, 50}, kOptionFont);
  Node& scroll = add_button(options, "Reward1", {0, -50}, {140, 200}, sprites.pictures.sprite_reward[0]);
  add(scroll, "picture", {0, 20}, {68, 68}).set_picture(sprites.scroll);
  w.text_action5[4] = &add_label(scroll, "label", {0, -50}, {140, 50}, kOptionFont);
  Node& chest = add_button(options, "Reward2", {150, -50}, {140, 200}, sprites.pictures.sprite_reward[0]);
  // No picture is set here, unlike for the coins and the scroll; the node is handed over in
  // image_action5[0] instead.
  w.image_action5[0] = &add(chest, "picture", {0, 20}, {68, 68});
  w.text_action5[5] = &add_label(chest, "label", {0, -50}, {140, 50}, kOptionFont);
  w.object_action5[0] = &coins_box;
  w.object_action5[1] = &coins;
  w.object_action5[3] = &scroll;
  w.object_action5[5] = &chest;
  w.text_action5[2] = &labelled(screen, "Exit", {0, -260}, {260, 70}, sprites.pictures.sprite_button[1]);
}

}  // namespace

// The header back buttons join back_buttons in the order settings, board, no network, after those
// of the town screens and before the status screen's.
void build_system_screens(engine::Scene& scene, const HubSprites& sprites, HubScreens& out) {
  build_settings(scene, sprites, out);
  build_board(scene, sprites, out);
  build_gate(scene, sprites, out);
  build_no_network(scene, sprites, out);
  build_offer(scene, sprites, out);
  build_gift_choice(scene, sprites, out);
}

}  // namespace wq::scenes
