// The hostile-value table, generated from the list of stored keys: every integer key planted as -1, 0 and
// the two ends of the integers, every kind of string key as 20 KB, 1 MB, invalid UTF-8 and control
// characters, over a store that holds a roster, own truths and dares and couple lists. Each scene starts,
// runs and draws with it, and in the menu every panel that reads the store is opened on each of its pages.
// A key added to game-state/Keys is covered here without a case written for it.
#include <gtest/gtest.h>
#include <sys/resource.h>

#include <climits>
#include <cstdlib>
#include <string>
#include <variant>
#include <vector>

#include "couples/CouplesPanel.h"
#include "engine/core/Log.h"
#include "engine/prefs/NumberedList.h"
#include "game-state/Keys.h"
#include "game-state/SceneIndex.h"
#include "players/InputData.h"
#include "players/OwnDeckPanel.h"
#include "players/RosterPanel.h"
#include "tests/support/Harness.h"

namespace {

// The address sanitizer's shadow memory and quarantine add some 200 MB to any run of the game.
#if defined(__SANITIZE_ADDRESS__)
constexpr long kMostResidentKb = 1000 * 1024;
#else
constexpr long kMostResidentKb = 600 * 1024;
#endif

struct Planted {
  std::string key;
  std::variant<int, std::string> value;
  std::string label;  // for the test's name
};

std::vector<Planted> Table() {
  std::vector<Planted> out;
  for (const std::string& key : keys::IntKeys())
    for (auto [v, label] : {std::pair{-1, "minus1"}, {0, "zero"}, {INT_MAX, "max"}, {INT_MIN, "min"}})
      out.push_back({key, v, label});
  const std::string twenty(20 * 1024, 'w'), mega(1 << 20, 'm');
  const std::string broken = "\xC3\x28\xA0\xA1\xE2\x28\xA1\xF0\x28\x8C\xBC\xFF\xFE" + std::string(40, '\x80');
  std::string control;
  for (int c = 1; c < 32; ++c) control += static_cast<char>(c);
  control += "\x7F" + control;
  for (const std::string& key : keys::StringKeySamples())
    for (auto [v, label] : {std::pair{twenty, "k20"}, {mega, "m1"}, {broken, "badutf8"}, {control, "control"}})
      out.push_back({key, v, label});
  return out;
}

void PrintTo(const Planted& p, std::ostream* os) { *os << p.key << " = " << p.label; }

// What the engine survives but a player would not: a scene left half-built, a behaviour that threw.
bool Failed() {
  for (const std::string& line : engine::Log::Lines())
    for (const char* sign : {"could not be built", "A behaviour of", "A routine failed", "A platform answer failed"})
      if (line.find(sign) != std::string::npos) return true;
  return false;
}

class GeneratedHostile : public ::testing::TestWithParam<Planted> {
 protected:
  // A store as a group leaves it, then the planted value over it.
  void Plant(Harness& h) {
    for (const char* name : {"Ana", "Luis"}) engine::NumberedList(h.Prefs(), keys::Roster).Add(name);
    for (const char* t : {"Who?", "Why?"}) engine::NumberedList(h.Prefs(), keys::OwnTruths).Add(t);
    for (const char* d : {"Dance", "Sing"}) engine::NumberedList(h.Prefs(), keys::OwnDares).Add(d);
    engine::NumberedList(h.Prefs(), keys::Women).Add("Eva");
    engine::NumberedList(h.Prefs(), keys::Men).Add("Juan");
    h.Prefs().SetInt(keys::conName, 1);
    const Planted& p = GetParam();
    if (auto* n = std::get_if<int>(&p.value)) h.Prefs().SetInt(p.key, *n);
    else h.Prefs().SetString(p.key, std::get<std::string>(p.value));
  }
  // A few seconds of the scene in long frames, each one drawn: what a planted text does to the layout
  // and the drawing shows there. BRINDALIA_HOSTILE_LONG (scripts/stress.sh) plays twice as long in frames
  // of 1/60 s instead, and draws every case.
  static void Play(Harness& h, double seconds) {
    if (std::getenv("BRINDALIA_HOSTILE_LONG")) h.AdvanceReal(seconds * 2);
    else
      for (double t = 0; t < seconds; t += 0.5) h.Frame(0.5);
  }
  // Texts are drawn, where what they hold meets the layout and the glyphs; numbers are drawn in the long
  // form only, to keep the test command quick.
  static Harness::Options Drawn() {
    Harness::Options o;
    o.render = std::holds_alternative<std::string>(GetParam().value) || std::getenv("BRINDALIA_HOSTILE_LONG");
    return o;
  }
};

}  // namespace

TEST_P(GeneratedHostile, EveryScenePlaysAndEveryPanelOpens) {
  for (int s : {scene::Intro, scene::Menu, scene::Game, scene::Couples}) {
    engine::Log::Clear();
    Harness h(Drawn());
    Plant(h);
    h.Load(s);
    h.Frames(2);
    Play(h, 3);
    EXPECT_FALSE(Failed()) << "scene " << s << ": " << ::testing::PrintToString(engine::Log::Lines());
  }
  engine::Log::Clear();
  Harness h(Drawn());
  Plant(h);
  h.Load(scene::Menu);
  h.Frames(2);
  // Every panel is opened and closed again; one that is missing fails the test.
  auto open = [&](const char* panel) -> engine::Object* {
    engine::Object* o = h.Find(panel);
    EXPECT_NE(o, nullptr) << "no panel " << panel;
    if (o) o->SetActive(true);
    h.Frames(2);
    return o;
  };
  auto close = [&](engine::Object* o) {
    if (o) o->SetActive(false);
    h.Frames(1);
  };
  close(open(kRosterPanel));
  engine::Object* own = open(kOwnDeckPanel);
  if (auto* p = own ? own->Get<OwnDeckPanel>() : nullptr) {
    p->MostrarLista();
    h.Frames(2);
    p->MostrarRapido();
    h.Frames(2);
  }
  close(own);
  engine::Object* couples = open(kCouplesPanel);
  if (auto* p = couples ? couples->Get<CouplesPanel>() : nullptr)
    for (int page : {CouplesPanel::Names, CouplesPanel::Quick, CouplesPanel::Setup}) {
      p->ShowPage(page);
      h.Frames(2);
    }
  close(couples);
  close(open(kPromptFormPanel));
  close(open("Panel Settings"));
  Play(h, 1);
  EXPECT_FALSE(Failed()) << "panels: " << ::testing::PrintToString(engine::Log::Lines());
  // Each case runs in a process of its own (ctest): its peak is what the planted value cost.
  rusage usage{};
  getrusage(RUSAGE_SELF, &usage);
  EXPECT_LT(usage.ru_maxrss, kMostResidentKb) << "resident memory peaked at " << usage.ru_maxrss << " KB";
}

INSTANTIATE_TEST_SUITE_P(Keys, GeneratedHostile, ::testing::ValuesIn(Table()), [](const auto& info) {
  return info.param.key + "_" + info.param.label;
});
