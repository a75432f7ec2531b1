/*
 * Drives the own deck's export and import through the panel's controls and checks both the stored
 * lists and the message shown in the hint label. A test queues a path in the harness platform's
 * fileChoices, taps a control that takes it, then reads the label, so the path has to be queued
 * before the tap. Parameterised cases feed files that must be refused without changing any stored
 * value, and check the plural forms of the result message. The last test calls the file and deck
 * readers directly, without a panel.
 */
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include <filesystem>
#include <fstream>
#include <functional>
#include <random>

#include "engine/render/TextLayout.h"
#include "game-state/ResourceDir.h"
#include "game-ui/LabelTable.h"
#include "game-ui/TraductorMult.h"
#include "players/ArchivoVoR.h"
#include "players/OwnDeckFile.h"
#include "tests/players/OwnDeckFixture.h"
#include "tests/support/TempDir.h"

namespace {

// Binary mode keeps line feeds and malformed bytes exactly as given. The temporary stream closes
// at the end of the statement, so the file is complete when this returns.
void Write(const std::string& path, const std::string& bytes) {
  std::ofstream(path, std::ios::binary) << bytes;
}

// The defaults give an acceptable header, so a case alters just the argument it is about. dump()
// throws on invalid UTF-8, which is why the cases with bad bytes write their JSON by hand.
std::string Deck(const nlohmann::json& truths, const nlohmann::json& dares, int version = 1,
                 const std::string& format = kOwnDeckFormat) {
  // Each inner pair begins with a string, and that makes nlohmann build an object here, not an
  // array of arrays.
  return nlohmann::json{{"format", format}, {"version", version}, {"truths", truths}, {"dares", dares}}.dump();
}

// The panel with its import and export, files chosen from a folder of the test's own.
struct Transfer {
  // The fixture stores the given entries in its constructor, so they are in the preferences before
  // Open builds the panel.
  explicit Transfer(OwnDeckFixture::Setup s = {}) : f(std::move(s)) { f.Open(); }
  // Queues a path without creating anything there. Each chooser takes one path, so a test that
  // exports and then imports the same file queues it twice.
  std::string Choose(const std::string& name) {
    std::string path = dir.File(name);
    f.h.Platform().fileChoices.push_back(path);
    return path;
  }
  // Choose runs first because its result is Write's argument; the file therefore exists before the
  // tap that reads it.
  std::string Import(const std::string& name, const std::string& bytes) {
    Write(Choose(name), bytes);
    f.h.Tap("Importar VoR");
    return Message();
  }
  std::string Message() { return f.h.Text("Pista VoR"); }
  // Takes the wording from the label table through the panel's own component, so a comparison
  // checks which message is shown, not how it is phrased.
  std::string Text(const char* key, int truths = 0, int dares = 0) {
    return ConNumeros(*f.h.Get<ArchivoVoR>("Content Ui Retos"), key, truths, dares);
  }
  // Declared before the fixture, so it is destroyed after it and outlives the harness that uses
  // its paths.
  TempDir dir;
  OwnDeckFixture f;
};

}  // namespace

TEST(OwnDeckTransfer, AnExportedDeckComesBackWhole) {
  Transfer t({{"Who?", "Ünïcødé — ¿qué?"}, {"Dance", "Sing"}});
  std::string path = t.Choose("deck.json");
  ASSERT_TRUE(t.f.h.Tap("Exportar VoR"));
  // The name passed to the chooser is the constant one, whatever path the test then picks.
  EXPECT_EQ(t.f.h.Platform().calls.back().detail, kOwnDeckFileName);
  EXPECT_EQ(t.Message(), "Saved 2 truths and 2 dares");
  std::ifstream in(path);
  nlohmann::json doc = nlohmann::json::parse(in);
  EXPECT_EQ(doc["format"], "brindalia-own-deck");
  EXPECT_EQ(doc["version"], 1);
  // Two plain strings in braces make a JSON array. The outer parentheses keep the macro from
  // splitting its arguments at the comma.
  EXPECT_EQ(doc["truths"], (nlohmann::json{"Who?", "Ünïcødé — ¿qué?"}));
  EXPECT_EQ(doc["dares"], (nlohmann::json{"Dance", "Sing"}));

  for (const char* key : {"Eliminar Verdad", "Eliminar Reto"})
    for (int i = 0; i < 2; ++i) {
      // Two taps on each control empty both lists. The frame after each tap lets the list settle
      // before the same control is looked up again.
      ASSERT_TRUE(t.f.h.Tap(key));
      t.f.h.Frame();
    }
  ASSERT_EQ(t.f.Int(keys::verdacount), 0);
  t.f.h.Platform().fileChoices.push_back(path);
  ASSERT_TRUE(t.f.h.Tap("Importar VoR"));
  EXPECT_EQ(t.Message(), "Imported 2 truths and 2 dares");
  EXPECT_EQ(t.f.RowTexts(VoR::Verdad), (std::vector<std::string>{"Who?", "Ünïcødé — ¿qué?"}));
  EXPECT_EQ(t.f.RowTexts(VoR::Reto), (std::vector<std::string>{"Dance", "Sing"}));
  EXPECT_EQ(t.f.Str("V3"), "Who?") << "after the freed slots, through the list editor's add";
  // countVreal is the highest slot used and verdacount the number of entries: two stored, two
  // deleted and two imported truths give 4 and 2, because freed slots are not filled again.
  EXPECT_EQ(t.f.Int(keys::countVreal), 4);
  EXPECT_EQ(t.f.Int(keys::verdacount), 2);
  EXPECT_EQ(t.f.Int(keys::retocount), 2);
  EXPECT_TRUE(t.f.Usable("Jugar VoR"));
}

// file, message shown; nothing of the file is taken
struct HostileCase {
  // Becomes part of the test's name, so it must be unique in the suite and hold only characters
  // GoogleTest accepts there.
  const char* name;
  // Receives a path where nothing exists yet, so a case may create a file or a folder.
  std::function<void(const std::string& path)> make;
  const char* message;
};

class HostileImport : public ::testing::TestWithParam<HostileCase> {};

TEST_P(HostileImport, GivesAClearMessageAndChangesNothing) {
  Transfer t({{"kept truth"}, {"kept dare"}});
  std::string path = t.Choose("file");
  GetParam().make(path);
  // Taken after the panel has opened, so anything that opening wrote is already in the snapshot
  // and only the import can make a difference.
  auto before = t.f.h.Prefs().Values();
  ASSERT_TRUE(t.f.h.Tap("Importar VoR"));
  // One entry is stored in each list, so the room named by the tooMany message is the capacity
  // minus one: 199 of 200.
  EXPECT_EQ(t.Message(), t.Text(GetParam().message, kOwnListCapacity - 1, kOwnListCapacity - 1));
  EXPECT_EQ(t.f.h.Prefs().Values(), before);
  EXPECT_EQ(t.f.RowTexts(VoR::Verdad), std::vector<std::string>{"kept truth"});
  EXPECT_TRUE(t.f.Usable("Importar VoR")) << "ready for the next file";
}

// The expected keys also pin the order of the checks: size before content, valid UTF-8 before JSON
// shape, shape before counting what is new. DeepNesting would exhaust the stack of a parser that
// recursed for each bracket.
INSTANTIATE_TEST_SUITE_P(
    Files, HostileImport,
    ::testing::Values(
        HostileCase{"BinaryJunk",
                    [](const std::string& p) {
                      // The standard fixes this generator's output for a given seed, so every run
                      // gets the same 4096 bytes.
                      std::mt19937 gen(5);
                      std::string junk(4096, '\0');
                      for (char& c : junk) c = static_cast<char>(gen() & 0xFF);
                      Write(p, junk);
                    },
                    "own.import.notText"},
        HostileCase{"FiftyMegabytes",
                    [](const std::string& p) {
                      Write(p, Deck({"a"}, {"b"}));
                      // 50u << 20 is 52,428,800 bytes. The file begins with a valid deck, but its
                      // size has to decide.
                      std::filesystem::resize_file(p, 50u << 20);  // sparse: no 50 MB are written
                    },
                    "own.import.tooLarge"},
        HostileCase{"BadUtf8InAnEntry",
                    [](const std::string& p) {
                      // 0xC3 announces a two-byte character, and 0x28 cannot be its second byte.
                      // The bytes sit in an ordinary literal because a raw one would keep the
                      // backslashes.
                      Write(p, R"({"format": "brindalia-own-deck", "version": 1, "truths": ["ok"], "dares": ["bad )"
                               "\xC3\x28"
                               R"( byte"]})");
                    },
                    "own.import.notText"},
        HostileCase{"OverlongUtf8",
                    [](const std::string& p) {
                      // These two bytes encode a slash in a longer form than needed, which UTF-8
                      // forbids although a lenient decoder would accept it.
                      Write(p, R"({"format": "brindalia-own-deck", "version": 1, "truths": [")"
                               "\xC0\xAF"
                               R"("], "dares": []})");
                    },
                    "own.import.notText"},
        HostileCase{"TenThousandEntries",
                    [](const std::string& p) {
                      // All the texts differ, so dropping duplicates cannot bring the list down to
                      // the capacity.
                      nlohmann::json many = nlohmann::json::array();
                      for (int i = 0; i < 10000; ++i) many.push_back("t" + std::to_string(i));
                      Write(p, Deck(many, {"d"}));
                    },
                    "own.import.tooMany"},
        HostileCase{"ATenKilobyteLine", [](const std::string& p) { Write(p, std::string(10240, 'x') + "\n"); },
                    "own.import.notDeck"},
        HostileCase{"DeepNesting", [](const std::string& p) { Write(p, std::string(200000, '[')); }, "own.import.notDeck"},
        HostileCase{"AnotherFormat", [](const std::string& p) { Write(p, Deck({"a"}, {"b"}, 1, "other-game")); },
                    "own.import.notDeck"},
        HostileCase{"ANewerVersion", [](const std::string& p) { Write(p, Deck({"a"}, {"b"}, 2)); }, "own.import.newer"},
        HostileCase{"ANumberAmongTheTruths", [](const std::string& p) { Write(p, Deck({"a", 7}, {"b"})); },
                    "own.import.notDeck"},
        HostileCase{"NoDares",
                    [](const std::string& p) {
                      // A missing list is refused, whereas an empty one is accepted, as the byte
                      // order mark case at the end shows.
                      Write(p, R"({"format": "brindalia-own-deck", "version": 1, "truths": ["a"]})");
                    },
                    "own.import.notDeck"},
        HostileCase{"EmptyFile", [](const std::string& p) { Write(p, ""); }, "own.import.notDeck"},
        HostileCase{"OnlyBlankEntries", [](const std::string& p) { Write(p, Deck({" ", "\n\t"}, {""})); },
                    "own.import.empty"},
        HostileCase{"AllAlreadyThere", [](const std::string& p) { Write(p, Deck({" kept truth "}, {"kept dare"})); },
                    "own.import.allThere"},
        HostileCase{"AFolder", [](const std::string& p) { std::filesystem::create_directory(p); },
                    "own.import.unreadable"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(OwnDeckTransfer, EntriesAreTrimmedCutAndTakenOnce) {
  Transfer t({{"old"}, {}});
  std::string longLine;
  // 5120 characters of two bytes each make 10,240 bytes, so a cut counted in bytes would give
  // another length than one counted in characters.
  for (int i = 0; i < 10240 / 2; ++i) longLine += "é";  // 10 KB of two-byte characters
  // Five truths go in and three are taken: "old" is stored already and the second "Who?" equals
  // the first once trimmed. Line feeds and tabs inside a text become spaces, and control
  // characters at its ends go with the blanks.
  std::string message = t.Import("deck.json", Deck({"  Who?\n", "old", "Who?", "line\none\ttab", longLine}, {"\x01 x \x7f"}));
  EXPECT_EQ(message, "Imported 3 truths and 1 dare");
  std::vector<std::string> rows = t.f.RowTexts(VoR::Verdad);
  ASSERT_EQ(rows.size(), 4u);
  EXPECT_EQ(rows[1], "Who?");
  EXPECT_EQ(rows[2], "line one tab");
  EXPECT_EQ(engine::CodePointCount(rows[3]), static_cast<std::size_t>(kOwnEntryLength)) << "cut where a character ends";
  EXPECT_TRUE(IsUtf8(rows[3]));
  EXPECT_EQ(t.f.Str("R1"), "x");
}

TEST(OwnDeckTransfer, AFileThatFitsOnlyPartlyIsRefusedWhole) {
  std::vector<std::string> truths;
  // Leaves exactly one free place among the truths and all 200 among the dares.
  for (int i = 0; i < kOwnListCapacity - 1; ++i) truths.push_back("t" + std::to_string(i));
  Transfer t({truths, {}});
  // Two truths need two places, so even the dare that would fit is not taken.
  EXPECT_EQ(t.Import("deck.json", Deck({"new one", "new two"}, {"dare"})),
            "Too many: room for 1 truth and 200 dares");
  EXPECT_EQ(t.f.Int(keys::countVreal), kOwnListCapacity - 1);
  EXPECT_EQ(t.f.Int(keys::countRreal), 0);
  // Filling the last place exactly is allowed, and the refusal before it does not block a new
  // attempt.
  EXPECT_EQ(t.Import("deck2.json", Deck({"new one"}, {"dare"})), "Imported 1 truth and 1 dare");
}

// Stored texts as the list tab kept them (as typed) and as an older quick editor kept them.
TEST(OwnDeckTransfer, ImportingWhatWasJustExportedAddsNothing) {
  // The double space and the padding are stored as typed, so the comparison on import has to treat
  // them as equal to what the file holds.
  Transfer t({{"Truth  B", " padded "}, {"Dare"}});
  // Writing the slot directly goes round the list's Add, so both counters are raised by hand to
  // make slot 3 part of the list.
  t.f.h.Prefs().SetString("V3", "3.- Quick truth\n");
  t.f.h.Prefs().SetInt(keys::countVreal, 3);
  t.f.h.Prefs().SetInt(keys::verdacount, 3);
  std::string path = t.Choose("deck.json");
  ASSERT_TRUE(t.f.h.Tap("Exportar VoR"));
  t.f.h.Platform().fileChoices.push_back(path);
  ASSERT_TRUE(t.f.h.Tap("Importar VoR"));
  EXPECT_EQ(t.Message(), t.Text("own.import.allThere"));
  EXPECT_EQ(t.f.Int(keys::verdacount), 3);
  EXPECT_EQ(t.f.Int(keys::retocount), 1);
}

struct PluralCase {
  GameLanguage language;
  int truths, dares;
  const char* text;
};

class ImportMessage : public ::testing::TestWithParam<PluralCase> {};

TEST_P(ImportMessage, CountsTakeTheirLanguagesPluralForms) {
  const PluralCase& c = GetParam();
  const auto& table = LabelTable::Shipped(ResourceDir() + "/content");
  // Text picks the translation and ConNumeros then fills in both counts, each with its own plural
  // form.
  EXPECT_EQ(ConNumeros(table.Text("own.import.done", c.language), c.language, c.truths, c.dares), c.text);
}

// Russian needs three forms: 1 and 21 take the first, 3 and 22 the second, 5 and 11 the third, so
// the last digit alone does not decide. French uses the singular for 0.
INSTANTIATE_TEST_SUITE_P(
    Languages, ImportMessage,
    ::testing::Values(PluralCase{GameLanguage::English, 2, 1, "Imported 2 truths and 1 dare"},
                      PluralCase{GameLanguage::English, 1, 0, "Imported 1 truth and 0 dares"},
                      PluralCase{GameLanguage::Spanish, 1, 3, "Importado: 1 verdad y 3 retos"},
                      PluralCase{GameLanguage::French, 0, 2, "Importé\u00a0: 0 vérité et 2 actions"},
                      PluralCase{GameLanguage::Russian, 1, 3, "Импортировано: 1 вопрос и 3 задания"},
                      PluralCase{GameLanguage::Russian, 11, 22, "Импортировано: 11 вопросов и 22 задания"},
                      PluralCase{GameLanguage::Russian, 21, 5, "Импортировано: 21 вопрос и 5 заданий"},
                      PluralCase{GameLanguage::German, 1, 2, "Importiert: 1 Frage und 2 Aufgaben"},
                      PluralCase{GameLanguage::Indonesian, 1, 2, "Diimpor: 1 jujur dan 2 tantangan"}));

TEST(OwnDeckTransfer, CancelledChooserFailedWritesAndNothingToExport) {
  Transfer empty;
  ASSERT_TRUE(empty.f.h.Tap("Exportar VoR"));
  EXPECT_EQ(empty.Message(), "Write something before exporting");
  // The empty() test comes first because back() on an empty vector is undefined. With nothing to
  // export, no save chooser may open.
  EXPECT_TRUE(empty.f.h.Platform().calls.empty() || empty.f.h.Platform().calls.back().service != "file-save");

  Transfer t({{"a"}, {"b"}});
  // Both taps that follow find no queued path, which counts as a cancel and must leave this text
  // standing.
  std::string hint = t.Message();
  ASSERT_TRUE(t.f.h.Tap("Importar VoR"));  // the user cancels: nothing chosen
  ASSERT_TRUE(t.f.h.Tap("Exportar VoR"));
  EXPECT_EQ(t.Message(), hint);
  // The parent folders do not exist, so the file cannot be created.
  t.f.h.Platform().fileChoices.push_back(t.dir.File("no/such/folder/deck.json"));
  ASSERT_TRUE(t.f.h.Tap("Exportar VoR"));
  EXPECT_EQ(t.Message(), "The file could not be saved");
}

TEST(OwnDeckTransfer, WithoutAChooserThereIsNoImportOrExport) {
  OwnDeckFixture f;
  // Must be set before Open builds the panel; Transfer opens in its constructor and would be too
  // late.
  f.h.Platform().fileChooserAvailable = false;
  f.Open();
  EXPECT_FALSE(f.h.Visible("Importar VoR"));
  EXPECT_FALSE(f.h.Visible("Exportar VoR"));
}

TEST(OwnDeckFile, TheChooserNeverReadsMoreThanTheLimitAndOneByte) {
  TempDir dir;
  std::string path = dir.File("big");
  Write(path, std::string(1000, 'a'));
  // One byte over the limit gives tooLarge and no bytes at all; the limit itself is still allowed,
  // as the call with 1000 shows.
  engine::OpenedFile file = engine::ReadChosenFile(path, 999);
  EXPECT_TRUE(file.tooLarge);
  EXPECT_FALSE(file.read);
  EXPECT_TRUE(file.bytes.empty());
  file = engine::ReadChosenFile(path, 1000);
  EXPECT_TRUE(file.read);
  EXPECT_EQ(file.bytes.size(), 1000u);
  EXPECT_FALSE(engine::ReadChosenFile(dir.File("missing"), 1000).read);
  // A byte order mark is not part of the text.
  std::string bom = "\xEF\xBB\xBF" + Deck({"a"}, nlohmann::json::array());
  OwnDeckRead read = ReadOwnDeck(engine::Bytes(bom.begin(), bom.end()));
  EXPECT_EQ(read.problem, OwnDeckProblem::None);
  EXPECT_EQ(read.deck.truths, std::vector<std::string>{"a"});
}
