/*
 * Checks that typed names reach their stored list without another tap on the field, and that the
 * field can be reached from the keyboard alone. Both tests run once for each ListField, which says
 * how to open a panel, which field to type into, which control adds, and which list must receive
 * the names. The harness plays the input, and Stored then reads the result from the preferences
 * instead of from the rows on screen.
 */
#include <gtest/gtest.h>

#include <functional>

#include "engine/core/Input.h"
#include "engine/prefs/NumberedList.h"
#include "engine/ui/InputField.h"
#include "game-state/Keys.h"
#include "players/OwnDeckPanel.h"
#include "players/RosterPanel.h"
#include "tests/support/TestScene.h"

// A group types name after name: one tap on the field, then only typing and Enter or the add control.
// The keyboard alone: Tab until the ring is on the field, then typing goes in at once.
namespace {

// The field and add members are object names the harness looks up. The own truths and quick tab
// cases share one list but type into different fields.
struct ListField {
  const char* what;
  std::function<void(Harness&)> open;
  const char* field;
  const char* add;
  engine::ListKeys list;
};

// GoogleTest finds this through the type's namespace and prints the label in place of the raw
// bytes of the struct.
void PrintTo(const ListField& c, std::ostream* os) { *os << c.what; }

// Slots count from 1 up to and including the top one, and empty ones are skipped: Ana, an empty
// slot and Bea give {Ana, Bea}. The tests thus compare texts and their order, not slot numbers.
std::vector<std::string> Stored(Harness& h, const engine::ListKeys& keys) {
  engine::NumberedList list(h.Prefs(), keys);
  std::vector<std::string> out;
  for (int n = 1; n <= list.TopSlot(); ++n)
    if (std::string s = list.Slot(n); !s.empty()) out.push_back(s);
  return out;
}

void OpenRoster(Harness& h) {
  LoadTestScene(h, [](engine::Scene& s) { BuildRosterPanel(s.Root()); });
  h.Find(kRosterPanel)->SetActive(true);
  h.Frame();
}

void OpenOwn(Harness& h, bool quick) {
  LoadTestScene(h, [](engine::Scene& s) { BuildOwnDeckPanel(s.Root()); });
  h.Find(kOwnDeckPanel)->SetActive(true);
  h.Frame();
  if (quick) h.Tap("Pestaña Rapido");
}

class FieldFocus : public ::testing::TestWithParam<ListField> {};

}  // namespace

TEST_P(FieldFocus, TheFieldKeepsTheTypingAfterEnterAndAfterItsAddControl) {
  const ListField& c = GetParam();
  Harness h;
  c.open(h);
  h.Tap(c.field);
  // No tap on the field follows the first one. Ana and Bea go in by Enter, Cris by the add
  // control, and Dani arrives only if that control left the field taking text.
  for (const char* name : {"Ana", "Bea"}) {
    h.Type(name);
    h.Press(engine::EditKey::Enter);
    h.Frame();
  }
  h.Type("Cris");
  ASSERT_TRUE(h.Tap(c.add));
  h.Type("Dani");
  h.Press(engine::EditKey::Enter);
  h.Frame();
  EXPECT_EQ(Stored(h, c.list), (std::vector<std::string>{"Ana", "Bea", "Cris", "Dani"}))
      << "before: every name after the first needed a tap on the field";
  EXPECT_TRUE(h.Get<engine::InputField>(c.field)->Focused());
}

TEST_P(FieldFocus, AFieldTheKeyboardRingReachesTakesTypingAtOnce) {
  const ListField& c = GetParam();
  Harness h;
  c.open(h);
  auto* field = h.Get<engine::InputField>(c.field);
  // The limit of 40 presses makes a ring that never reaches the field fail the assertion below
  // instead of looping for ever.
  for (int i = 0; i < 40 && h.Scene().keyFocus != &field->GetObject(); ++i) h.Press(engine::NavKey::Next);
  ASSERT_EQ(h.Scene().keyFocus, &field->GetObject());
  h.Type("Eva");
  EXPECT_EQ(field->text, "Eva") << "before: typing went nowhere until Enter";
  h.Press(engine::EditKey::Enter);
  h.Frame();
  EXPECT_EQ(Stored(h, c.list), std::vector<std::string>{"Eva"});
  h.Press(engine::NavKey::Next);
  EXPECT_FALSE(field->Focused()) << "the ring moving on ends the typing";
}

INSTANTIATE_TEST_SUITE_P(
    Lists, FieldFocus,
    ::testing::Values(ListField{"roster", OpenRoster, "inputPlayers", "Añadir Jugador", keys::Roster},
                      ListField{"own truths", [](Harness& h) { OpenOwn(h, false); }, "inputVerdad", "Añadir Verdad",
                                keys::OwnTruths},
                      ListField{"own dares", [](Harness& h) { OpenOwn(h, false); }, "inputReto", "Añadir Reto",
                                keys::OwnDares},
                      ListField{"quick tab", [](Harness& h) { OpenOwn(h, true); }, "Text Input", "Añadir Rapido",
                                keys::OwnTruths}),
    [](const auto& info) {
      // GoogleTest allows no spaces in a test name, so "own truths" becomes own_truths. The names
      // must also stay different from one another.
      std::string name = info.param.what;
      for (char& ch : name)
        if (ch == ' ') ch = '_';
      return name;
    });
