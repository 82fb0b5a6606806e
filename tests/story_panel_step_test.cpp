#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/scene.h"
#include "state/load.h"
#include "story/panel_step.h"

namespace wq::story {
namespace {

// A small story: panel 0 hands over to panel 1, which shows an event at its step 1 and hands over to a
// page; panel 2 is a checkpoint with an offer end.
constexpr Line kLines0[] = {{'A', {"а0", "a0", "p0", "s0"}}, {'B', {"а1", "a1", "p1", "s1"}}};
constexpr Line kLines1[] = {{'B', {"б0", "b0", "q0", "t0"}}, {'A', {"б1", "b1", "q1", "t1"}}};
constexpr Line kLines2[] = {{'A', {"в0", "c0", "r0", "u0"}}};
constexpr Panel kPanels[] = {
    {kLines0, kNone, {}, "Tale1", kNone, kNone},
    {kLines1, 1, "Picture", "Page", kNone, kNone},
    {kLines2, kNone, {}, {}, 5, 0},
};
constexpr Speaker kSpeakers[] = {{'A', {"Аня", "Anya", "Anya", "Anya"}}, {'B', {"Боря", "Bo", "Bo", "Bo"}}};

class Owner final : public engine::Controller {
 public:
  explicit Owner(engine::Scene& scene) : Controller("Owner") {
    for (const char* name : {"Picture", "Page"}) {
      scene.add_handler(*this, name, [this, name] { calls.emplace_back(name); });
    }
    scene.add_handler(*this, "Tale1", [this] { step->step(1); });
  }
  PanelStep* step = nullptr;
  std::vector<std::string> calls;
};

struct PanelStepFixture : ::testing::Test {
  engine::Scene scene{1};
  state::Load load;
  Owner& owner = scene.add_controller<Owner>(scene);
  std::vector<engine::Node*> names, dialogs, fades, buttons;
  std::unique_ptr<PanelStep> step;

  void SetUp() override {
    load.lang = "eng";
    for (int n = 0; n < 3; ++n) {
      engine::Node& panel = scene.canvas().add_child("panel" + std::to_string(n));
      fades.push_back(&panel);
      names.push_back(&panel.add_child("name"));
      dialogs.push_back(&panel.add_child("dialog"));
    }
    for (int i = 0; i < 3; ++i) {
      engine::Node& b = scene.canvas().add_child("button" + std::to_string(i));
      b.button.emplace();
      buttons.push_back(&b);
    }
    step = std::make_unique<PanelStep>(
        scene, load, "Owner",
        PanelBook{kPanels, kSpeakers, {{0, 0}, {0, -1000}, "Tale"}, &state::Load::tutorial},
        PanelScreens{names, dialogs, fades, {buttons}});
    owner.step = step.get();
  }

  std::string shown(std::size_t n) const { return names[n]->text->text + ": " + dialogs[n]->text->text; }
  std::vector<bool> enabled() const {
    std::vector<bool> out;
    for (const auto* b : buttons) out.push_back(b->button->interactable());
    return out;
  }
};

TEST_F(PanelStepFixture, TapsShowLinesThenHandOverToTheNextPanelsFirstLineInTheSameTap) {
  step->step(0);
  EXPECT_EQ(shown(0), "Anya: a0");
  EXPECT_EQ(fades[0]->clip_log, std::vector<std::string>{"Tale0"});
  step->step(0);
  EXPECT_EQ(shown(0), "Bo: a1");
  EXPECT_EQ(fades[0]->clip_log.size(), 1U) << "only the first line plays the clip";
  EXPECT_EQ(step->next, 2);

  step->step(0);
  EXPECT_EQ(scene.camera, (engine::Vec2{0, -1000}));
  EXPECT_EQ(step->textDialog, dialogs[1]);
  EXPECT_EQ(shown(1), "Bo: b0");
  EXPECT_EQ(fades[1]->clip_log, std::vector<std::string>{"Tale1"});
  EXPECT_EQ(step->next, 1);
}

TEST_F(PanelStepFixture, AnEventStepShowsItsScreenAndTheResumedStepPlaysTheClipAgain) {
  step->step(1);
  step->step(1);
  EXPECT_EQ(owner.calls, std::vector<std::string>{"Picture"});
  EXPECT_EQ(shown(1), "Bo: b0") << "the event step shows no line";
  EXPECT_EQ(step->next, 2);

  step->step(1);
  EXPECT_EQ(shown(1), "Anya: b1");
  EXPECT_EQ(fades[1]->clip_log, (std::vector<std::string>{"Tale1", "Tale1"}));
  step->step(1);
  EXPECT_EQ(owner.calls, (std::vector<std::string>{"Picture", "Page"}));
  EXPECT_EQ(step->next, 0);
}

TEST_F(PanelStepFixture, AnOfferEndTurnsOnTheLastButtonAndAFurtherCallStartsOver) {
  step->step(2);
  EXPECT_EQ(load.tutorial, 5);
  EXPECT_EQ(enabled(), (std::vector<bool>{true, false, false}));
  step->step(2);
  EXPECT_EQ(step->next, 0);
  EXPECT_EQ(enabled(), (std::vector<bool>{false, false, true}));
  EXPECT_EQ(fades[2]->clip_log, (std::vector<std::string>{"Tale2", "Tale2_show"}));
  EXPECT_TRUE(owner.calls.empty());

  step->step(2);
  EXPECT_EQ(shown(2), "Anya: c0");
  EXPECT_EQ(enabled(), (std::vector<bool>{true, false, false}));
}

TEST_F(PanelStepFixture, LabelsFollowTheLanguageOfTheMoment) {
  struct Case {
    const char* lang;
    const char* first;
    const char* second;
  };
  for (const Case& c : {Case{"rus", "Аня: а0", "Боря: а1"}, Case{"portu", "Anya: p0", "Bo: p1"},
                        Case{"spa", "Anya: s0", "Bo: s1"}}) {
    step->next = 0;
    load.lang = c.lang;
    step->step(0);
    EXPECT_EQ(shown(0), c.first) << c.lang;
    step->step(0);
    EXPECT_EQ(shown(0), c.second) << c.lang;
  }
}

// A code that is none of the four, or a counter left by another panel: the checkpoint, the camera and the
// label pair only.
TEST_F(PanelStepFixture, WithAnUnknownLanguageOrAStrayCounterOnlyTheCheckpointCameraAndLabelsMove) {
  struct Case {
    const char* lang;
    int next;
  };
  for (const Case& c : {Case{"xx", 0}, Case{"none", 1}, Case{"eng", 2}, Case{"eng", -1}}) {
    load.tutorial = 0;
    load.lang = c.lang;
    step->next = c.next;
    scene.camera = {7, 7};
    step->step(2);
    EXPECT_EQ(load.tutorial, 5) << c.lang << c.next;
    EXPECT_EQ(scene.camera, (engine::Vec2{0, -2000}));
    EXPECT_EQ(step->nameCharacter, names[2]);
    EXPECT_EQ(step->next, c.next);
    EXPECT_FALSE(dialogs[2]->text.has_value());
    EXPECT_TRUE(fades[2]->clip_log.empty());
  }
}

TEST_F(PanelStepFixture, AScreenThatSuppliesFewerLabelsThanPanelsStillAdvances) {
  PanelStep short_step(scene, load, "Owner", PanelBook{kPanels, kSpeakers, {{0, 0}, {0, -1000}, "Tale"}},
                       PanelScreens{});
  short_step.step(2);
  short_step.step(2);
  EXPECT_EQ(short_step.next, 0);
  EXPECT_EQ(load.tutorial, 0) << "a book without a checkpoint field writes none";
}

}  // namespace
}  // namespace wq::story
