/*
 * Checks the engine's frame loop, lookup, delayed calls, physics steps, routines and random
 * numbers. Apart from the random test, each one registers a scene builder under an index, loads it
 * and then steps frames of a given length through TestEngine. Small behaviours record what the
 * engine calls: Recorder keeps the order of hooks, Counter the number of calls and Waiter the
 * progress of a routine. The pointers that builders hand out are set only once the scene is
 * loaded, and hold only while that scene lives.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Behaviour.h"
#include "tests/support/TestEngine.h"

using engine::Behaviour;
using engine::Routine;

namespace {

// Writes every hook it receives into a shared journal.
struct Recorder : Behaviour {
  // Must be set before the first hook, since Note uses it unchecked. The builders set it right
  // after Add, which is early enough because Awake does not run inside Add.
  std::vector<std::string>* journal = nullptr;
  std::string id;
  void Note(const std::string& what) { journal->push_back(id + "." + what); }
  void Awake() override { Note("Awake"); }
  void Start() override { Note("Start"); }
  void Update() override { Note("Update"); }
  void LateUpdate() override { Note("LateUpdate"); }
  void OnDestroy() override { Note("OnDestroy"); }
};

// Tick has to be scheduled by a test through Invoke or InvokeRepeating, while FixedUpdate is
// called by the engine, so the two counts stay independent.
struct Counter : Behaviour {
  int calls = 0;
  int fixedSteps = 0;
  void Tick() { ++calls; }
  void FixedUpdate() override { ++fixedSteps; }
};

}  // namespace

TEST(Scenes, AwakeAndStartRunBeforeTheFirstFrameInSceneOrder) {
  std::vector<std::string> journal;  // outlives the engine, whose scene writes to it as it goes
  TestEngine t;
  t.Register(0, [&](engine::Scene& s) {
    auto& a = s.Root().AddChild("A");
    auto& b = a.AddChild("B");
    auto& c = s.Root().AddChild("C");
    // B is a child of A, so scene order goes down into A before it reaches C. Every Awake comes
    // before the first Start, so a Start may rely on objects later in the scene being awake.
    for (auto [o, id] : {std::pair{&a, "a"}, {&b, "b"}, {&c, "c"}}) {
      auto& r = o->Add<Recorder>();
      r.journal = &journal;
      r.id = id;
    }
  });
  t.Load(0);
  EXPECT_EQ(journal, (std::vector<std::string>{"a.Awake", "b.Awake", "c.Awake", "a.Start", "b.Start", "c.Start"}));
  journal.clear();
  t.Frames(1);
  EXPECT_EQ(journal, (std::vector<std::string>{"a.Update", "b.Update", "c.Update", "a.LateUpdate", "b.LateUpdate",
                                               "c.LateUpdate"}));
}

TEST(Scenes, LoadHappensAtTheEndOfTheFrameAndDropsTheOldScene) {
  std::vector<std::string> journal;  // outlives the engine, whose scene writes to it as it goes
  bool fired = false;
  TestEngine t;
  Counter* counter = nullptr;
  t.Register(0, [&](engine::Scene& s) {
    auto& r = s.Root().AddChild("Old").Add<Recorder>();
    r.journal = &journal;
    r.id = "old";
    counter = &s.Root().AddChild("Timer").Add<Counter>();
  });
  t.Register(1, [&](engine::Scene& s) {
    auto& r = s.Root().AddChild("New").Add<Recorder>();
    r.journal = &journal;
    r.id = "new";
  });
  t.Load(0);
  // Due after 1.0 second, and the 2.0 second frame at the end would be long enough to fire it had
  // it survived the change of scene.
  counter->Invoke([&fired] { fired = true; }, 1.0);
  journal.clear();
  t.engine.Scenes().Load(1);
  EXPECT_EQ(t.engine.ActiveScene()->BuildIndex(), 0) << "a load waits for the end of the frame";
  t.Frames(1);
  EXPECT_EQ(t.engine.ActiveScene()->BuildIndex(), 1);
  // The old scene finishes its whole frame before it is destroyed. The new one gets Awake and
  // Start in that same frame, but its first Update waits for the next.
  EXPECT_EQ(journal, (std::vector<std::string>{"old.Update", "old.LateUpdate", "old.OnDestroy", "new.Awake",
                                               "new.Start"}));
  t.Frames(1, 2.0);
  EXPECT_FALSE(fired) << "the old scene's delayed call went with it";
}

TEST(Scenes, InactiveObjectsWaitForTheirHooksAndDestroyWaitsForTheEndOfTheFrame) {
  std::vector<std::string> journal;  // outlives the engine, whose scene writes to it as it goes
  TestEngine t;
  engine::Object* hidden = nullptr;
  t.Register(0, [&](engine::Scene& s) {
    hidden = &s.Root().AddChild("Hidden");
    // Switched off before the recorder is added, so that no hook has a chance to run; two frames
    // then leave the journal empty.
    hidden->SetActive(false);
    auto& r = hidden->Add<Recorder>();
    r.journal = &journal;
    r.id = "h";
  });
  t.Load(0);
  t.Frames(2);
  EXPECT_TRUE(journal.empty());
  // The hooks that were held back are made up for by the end of the next frame, in the usual order
  // and before the first Update.
  hidden->SetActive(true);
  t.Frames(1);
  EXPECT_EQ(journal, (std::vector<std::string>{"h.Awake", "h.Start", "h.Update", "h.LateUpdate"}));
  journal.clear();
  hidden->Destroy();
  // Destroy only marks the object, which stays in the tree until the frame ends. That frame gives
  // it OnDestroy alone, with no last Update.
  EXPECT_NE(t.engine.ActiveScene()->Root().Child(0), nullptr);
  t.Frames(1);
  EXPECT_EQ(journal, (std::vector<std::string>{"h.OnDestroy"}));
  EXPECT_EQ(t.engine.ActiveScene()->Root().Child(0), nullptr);
  EXPECT_EQ(t.engine.ActiveScene()->Find("Hidden"), nullptr);
}

TEST(Lookup, ByNameAndByTag) {
  TestEngine t;
  t.Register(0, [](engine::Scene& s) {
    auto& panel = s.Root().AddChild("Panel");
    panel.AddChild("Botella Principal 2").tag = "Botella";
    s.Root().AddChild("Other").tag = "Botella";
  });
  auto& s = t.Load(0);
  ASSERT_NE(s.Find("Botella Principal 2"), nullptr);
  // The match lies inside Panel while Other is a direct child of the root, so the search goes
  // depth first, not level by level.
  EXPECT_EQ(s.FindWithTag("Botella")->name, "Botella Principal 2") << "first in scene order";
  EXPECT_EQ(s.FindAllWithTag("Botella").size(), 2u);
  EXPECT_EQ(s.Find("missing"), nullptr);
}

TEST(DelayedCalls, FireOnGameTimeAndCancelOnlyTheirOwner) {
  TestEngine t;
  Counter *a = nullptr, *b = nullptr;
  t.Register(0, [&](engine::Scene& s) {
    a = &s.Root().AddChild("A").Add<Counter>();
    b = &s.Root().AddChild("B").Add<Counter>();
  });
  t.Load(0);
  t.engine.Clock().timeScale = 2.0f;
  a->Invoke(&Counter::Tick, 1.0);
  a->InvokeRepeating(&Counter::Tick, 0.5, 0.5);
  b->Invoke(&Counter::Tick, 1.0);
  t.Frames(1, 0.24);  // 0.48 game seconds
  EXPECT_EQ(a->calls, 0);
  t.Frames(1, 0.01);  // 0.5
  EXPECT_EQ(a->calls, 1);
  // Two calls of a's are pending here, the single one and the next repeat, both due at 1.0.
  // Without the cancel, a would stand at 3 after the last frame instead of 1.
  a->CancelInvoke();
  EXPECT_FALSE(a->IsInvoking());
  EXPECT_TRUE(b->IsInvoking());
  t.Frames(1, 0.25);  // 1.0
  EXPECT_EQ(a->calls, 1) << "cancel-all dropped both of a's calls";
  EXPECT_EQ(b->calls, 1) << "b's call was untouched";
}

TEST(DelayedCalls, RepeatingCallsCatchUpInALongFrame) {
  TestEngine t;
  Counter* c = nullptr;
  t.Register(0, [&](engine::Scene& s) { c = &s.Root().AddChild("C").Add<Counter>(); });
  t.Load(0);
  c->InvokeRepeating(&Counter::Tick, 1.0, 1.0);
  t.Frames(1, 3.5);
  // The calls due at 1.0, 2.0 and 3.0 all run within the one frame of 3.5 seconds; the next is due
  // at 4.0 and has to wait.
  EXPECT_EQ(c->calls, 3);
}

TEST(Physics, StepsAreTwoHundredthsOfAGameSecond) {
  TestEngine t;
  Counter* c = nullptr;
  t.Register(0, [&](engine::Scene& s) { c = &s.Root().AddChild("C").Add<Counter>(); });
  t.Load(0);
  t.engine.Clock().timeScale = 4.0f;
  t.Frames(60, 1.0 / 60);  // 4 game seconds
  // 4 game seconds divided by steps of 0.02 make 200. The tolerance of one step allows for
  // rounding in the sum of sixty frame times.
  EXPECT_NEAR(c->fixedSteps, 200, 1);
}

namespace {

// Goes through four kinds of wait in a row and notes a step after each, so the last entry in steps
// tells which wait it is held at.
struct Waiter : Behaviour {
  std::vector<std::string> steps;
  bool flag = false;
  engine::Answer<int> answer;
  Routine Run() {
    steps.push_back("start");
    co_await Wait(2.0);
    steps.push_back("waited");
    co_await Until([this] { return flag; });
    steps.push_back("flag");
    int v = co_await answer;
    steps.push_back("answer " + std::to_string(v));
    co_await EndOfFrame();
    steps.push_back("end of frame");
  }
};

}  // namespace

TEST(Routines, WaitUntilAnswerAndEndOfFrame) {
  TestEngine t;
  Waiter* w = nullptr;
  std::vector<std::string>* steps = nullptr;
  t.Register(0, [&](engine::Scene& s) { w = &s.Root().AddChild("W").Add<Waiter>(); });
  t.Load(0);
  steps = &w->steps;
  w->StartRoutine(w->Run());
  // Starting a routine runs it up to its first wait at once, so "start" is there before any frame.
  EXPECT_EQ(w->steps, (std::vector<std::string>{"start"}));
  t.Frames(1, 1.9);
  // 1.9 and 0.1 add up to the 2.0 waited for. The flag is still false, so the routine stops again
  // right after "waited".
  t.Frames(1, 0.1);
  ASSERT_EQ(w->steps.back(), "waited");
  w->flag = true;
  t.Frames(1);
  EXPECT_EQ(w->steps.back(), "flag");
  w->answer.Set(7);
  // Cleared after Set, yet "answer 7" is still expected below: Set does not resume the routine
  // itself, the next frame does, before it draws.
  w->steps.clear();
  // The renderer notes when the frame is drawn, to show the end-of-frame step comes after it.
  t.engine.render = [&](engine::Scene&) { steps->push_back("drawn"); };
  t.Frames(1);
  EXPECT_EQ(w->steps, (std::vector<std::string>{"answer 7", "drawn", "end of frame"}));
}

TEST(Routines, LeavingTheSceneOrStoppingDropsThem) {
  TestEngine t;
  Waiter* w = nullptr;
  t.Register(0, [&](engine::Scene& s) { w = &s.Root().AddChild("W").Add<Waiter>(); });
  t.Register(1, [](engine::Scene&) {});
  t.Load(0);
  w->StartRoutine(w->Run());
  EXPECT_EQ(t.engine.ActiveScene()->GetRoutines().Running(), 1u);
  w->StopAllRoutines();
  // Longer than the 2.0 second wait, so a routine that was still alive would have added "waited".
  t.Frames(1, 3.0);
  EXPECT_EQ(w->steps, (std::vector<std::string>{"start"}));
  // Runs to its first wait again and is still held there when the load takes effect at the end of
  // the frame.
  w->StartRoutine(w->Run());
  t.engine.Scenes().Load(1);
  t.Frames(1);
  EXPECT_EQ(t.engine.ActiveScene()->GetRoutines().Running(), 0u);
}

TEST(Random, RangesAndScripts) {
  engine::Random r(42);
  bool sawLow = false, sawHigh = false;
  // With three possible values, 2000 draws leave practically no chance of missing 0 or 2, so the
  // check on both ends does not depend on luck.
  for (int i = 0; i < 2000; ++i) {
    int v = r.Range(0, 3);
    ASSERT_GE(v, 0);
    ASSERT_LT(v, 3) << "the upper bound is never drawn";
    sawLow |= v == 0;
    sawHigh |= v == 2;
    float f = r.Range(1.0f, 2.0f);
    ASSERT_GE(f, 1.0f);
    ASSERT_LE(f, 2.0f);
  }
  EXPECT_TRUE(sawLow && sawHigh);
  EXPECT_EQ(r.Range(5, 5), 5) << "an empty range gives its lower bound";
  // Scripted values are used up in order, one for each call of Range, whether whole or fractional.
  // The 9 meets a range of 0 to 5 and comes out as 4, the largest whole number that range can
  // give.
  r.Script({4, 9, 0.25});
  EXPECT_EQ(r.Range(0, 10), 4);
  EXPECT_EQ(r.Range(0, 5), 4) << "a scripted value outside the range is clamped";
  EXPECT_FLOAT_EQ(r.Range(0.0f, 1.0f), 0.25f);
  engine::Random a(7), b(7);
  for (int i = 0; i < 10; ++i) EXPECT_EQ(a.Range(0, 1000), b.Range(0, 1000)) << "seeded runs repeat";
}
