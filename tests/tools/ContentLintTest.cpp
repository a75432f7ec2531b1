/*
 * Checks the content linter from two sides: as a program, started through the shell on a folder of
 * broken content, and as functions called directly with single lines of text. The program runs at
 * most once per test process; its output and exit code are kept in one constant result, which the
 * tests that need it only search, so they can run in any order. The direct tests ask whether a
 * line looks like a deck title and which rules a sentence breaks in its language. Both
 * parameterized tests take their cases from tables, so a new case is a new table row and not a new
 * test.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <string>

#include "tools/contentlint/ContentLint.h"

namespace {

// What one run of the tool left behind. The starting values are also the result when the tool
// cannot be started, so a failed start shows as a failed expectation and not as a crash.
struct Run {
  // Standard output and error in one text, in the order in which they reached the pipe.
  std::string out;
  // A process exits with 0 to 255, so -1 can't be mistaken for a code the tool gave: it stands for
  // a run that did not start or did not end by exiting.
  int code = -1;
};

// The real tool on a folder of broken content, once for every case.
const Run& Broken() {
  // A local static is set up on the first call and kept until the program ends, so the reference
  // handed out stays valid and later calls cost nothing. Where each test has a process of its own,
  // each one that calls this pays for one run.
  static const Run run = [] {
    Run r;
    // popen reads only standard output; 2>&1 sends the error stream the same way, so the tests
    // find a problem whichever stream the tool prints it on, and a shell error such as a tool that
    // isn't there shows up in the failure message.
    std::string command = std::string(CONTENTLINT) + " " + BRINDALIA_TESTS_DIR + "/tools/broken-content 2>&1";
    FILE* pipe = popen(command.c_str(), "r");
    // There is no pipe to read or close here, so the result goes back as it started: no text and
    // code -1, which fails the exit code test.
    if (!pipe) return r;
    char buf[4096];
    // fread gives the number of bytes read and puts no zero after them, so exactly that many are
    // appended. An output of 10000 bytes comes as 4096, 4096 and 1808; the next read gives 0 and
    // ends the loop.
    for (std::size_t n; (n = fread(buf, 1, sizeof buf, pipe)) > 0;) r.out.append(buf, n);
    // Closed only after everything has been read: pclose waits for the process to end, and a tool
    // still writing to a closed pipe would be cut off before its last lines.
    int status = pclose(pipe);
    // The status packs the exit code together with the way the process ended, so it must be
    // unpacked before it is compared: on Linux an exit with 1 arrives as 256. WEXITSTATUS means
    // something only when WIFEXITED holds, hence the test first.
    r.code = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    return r;
  }();
  return run;
}

// Needs no set-up of its own, since the shared run is the fixture. The parameters are string
// literals, which live as long as the program, so keeping bare pointers to them is enough.
class BrokenContent : public ::testing::TestWithParam<const char*> {};

}  // namespace

// Covers the run as a whole, where the table below covers single lines.
TEST(ContentLint, BrokenContentFailsWithOneProblemPerLine) {
  // Exactly 1, and not just any failure: a shell that can't find the tool gives 127, and a run
  // that was killed gives another value again. The output is printed with a mismatch, so the cause
  // can be read from the test log.
  EXPECT_EQ(Broken().code, 1) << Broken().out;
  // The line break on both sides demands a line that holds this text and nothing more. It also
  // means that at least one other line must come before it, as the very first line of the output
  // has no break ahead of it.
  EXPECT_NE(Broken().out.find("\ndecks/en/retosIngleC.txt: missing\n"), std::string::npos) << "a missing deck";
}

// Runs once for each line in the table below, so a rule that falls silent fails under its own
// number while the others still pass.
TEST_P(BrokenContent, IsNamedWithItsPlace) {
  // Only the end of the line is fixed. With the break added, "forfeits/es.json: missing" isn't
  // satisfied by a line that goes on after "missing", but text in front of the match would be
  // accepted.
  EXPECT_NE(Broken().out.find(std::string(GetParam()) + "\n"), std::string::npos) << Broken().out;
}

// Each value must equal the tool's wording to the letter, with the entry numbers and quotes that
// the broken folder produces, so a change to a message or to that folder has to be matched here.
// Literals next to each other without a comma are one value, as with the long messages split over
// lines; a dropped comma would join two cases into one. Cases are numbered from 0 in this order,
// so a row put in the middle renumbers those after it.
INSTANTIATE_TEST_SUITE_P(
    Rules, BrokenContent,
    ::testing::Values(
        // the line the check prints
        "decks/en/verdadesCasualIngle.txt entry 1: a title line, not a prompt: \"Fun — Truths\"",
        "decks/en/retosCasualIngle.txt: 60 entries: 59 playable outside Mix, 100 wanted",
        "decks/en/verdadesCasualIngle.txt entry 61: near duplicate of decks/en/verdadesCasualIngle.txt entry 3: "
        "\"What would you swap for 3 golden apples?\" / \"What would you trade for 3 golden apples?\"",
        "blocks/en/retoBorrachosIngle.txt entry 2: duplicate of decks/en/retosCasualIngle.txt entry 1: "
        "\"describe a ACORN to the group in 3 words!\"",
        "blocks/en/retoBorrachosIngle.txt entry 59: touch without consent: \"Kiss the hand of the player on your right\"",
        "blocks/en/retoBorrachosIngle.txt entry 58: contact without the [touch] tag: "
        "\"Give the player on your left a hug, if they agree\"",
        "blocks/en/retoBorrachosIngle.txt entry 57: drink without a soft drink: \"Take a sip of your drink\"",
        "blocks/en/retoBorrachosIngle.txt entry 1: drinking without the [drink] tag: "
        "\"Raise your glass of water or soda and drink to the host\"",
        "blocks/en/retoBorrachosIngle.txt entry 60: a timer takes whole seconds from 5 to 300: \"[timer 500]\"",
        "blocks/en/retoBorrachosIngle.txt: a \"/\" would cut an entry in two",
        "prizes/en.json Locos 3: does not fit the prize panel at 80 % of its font size: \"Everyone at the table has to "
        "stand up, sing your favourite song from the very first verse to the very last one and then bow to you\"",
        "prizes/en.json Atrevido: 2 prizes, 20 wanted",
        "couples/en/verdadesIngleD.txt: 2 entries, 40 wanted",
        "couples/en/verdadesIngleD.txt entry 2: the game adds the question marks: "
        "\"what did you think the first time you saw?\"",
        "forms/en.json \"1\" dares 7: must be exactly \"Do 8 pushups\", not \"Do 8 push-ups\"",
        "lint/fr.json: missing: consent and soft drinks cannot be checked",
        "blocks/en/retoBorrachosIngle.txt entry 63: a [pair] entry names its second player once, with {2}: "
        "\"Dance with the player on your left.\"",
        "blocks/en/retoBorrachosIngle.txt entry 64: {2} names a second player in [pair] entries only: \"Sing a duet with {2}.\"",
        "forfeits/en.json Atrevido: 1 forfeits, 6 wanted",
        "forfeits/en.json Locos 1: takes only the [touch] and [drink] tags, at its start: \"[timer 30] Dance for thirty seconds.\"",
        "forfeits/en.json Locos 2: touch without consent: \"Hug the player on your left.\"",
        "forfeits/es.json: missing",
        "blocks/en/retoBorrachosIngle.txt entry 65: 4 dares of one idea (\"clap host\", 3 at most), also "
        "blocks/en/retoBorrachosIngle.txt entry 66, blocks/en/retoBorrachosIngle.txt entry 67, "
        "blocks/en/retoBorrachosIngle.txt entry 68",
        "labels/game.json game.win en: not the register of the game (\" thou \"): \"Thou hast won\"",
        "labels/game.json game.win fr: French sets a no-break space before ? ! : ; and inside « »: \"Gagné !\""));

// The counterpart of the last row above, where "Gagné !" in game.win must be reported for its
// spacing. Searching for the bare key game.link makes a report of any kind on that label fail,
// whatever its wording.
TEST(ContentLint, FrenchLabelsKeepTheirSpacesAndLinksAndClocksTheirColons) {
  EXPECT_EQ(Broken().out.find("game.link"), std::string::npos) << Broken().out;
}

// The function gets the text alone and no language, so it has to know titles in all of these
// languages at once.
TEST(ContentLint, TitlesAreToldFromPrompts) {
  // Titles with a long dash, with a plain hyphen and with no dash at all: "Dares" and "Fun truths"
  // show that a separator isn't required. The title is added to the message because the loop goes
  // on after a failure.
  for (const char* title :
       {"Fun — Dares", "Picantes - Retos", "Безумные — Действия", "Heiß — Pflicht", "Dares", "Fun truths"})
    EXPECT_TRUE(lint::LooksLikeDeckTitle(title)) << title;
  // Near misses that must stay prompts. "Tell the truth — or drink water?" has both a long dash
  // and a word that titles use, and "Pick a dare" is short and ends in one, so none of these signs
  // may decide alone.
  for (const char* prompt : {"Truth or dare: pick one for the player on your left.", "Tell the truth — or drink water?",
                             "Pick a dare", "Sing your favourite song"})
    EXPECT_FALSE(lint::LooksLikeDeckTitle(prompt)) << prompt;
}

namespace {

// A sentence and what the word lists of its language must say of it ("" when it passes).
struct RuleCase {
  // Passed on with the sentence, so the text is judged by this language's lists and not by
  // whatever language the program is set to.
  GameLanguage language;
  // Handed over as it stands, including a leading tag such as [drink] where the case has one.
  const char* text;
  // One rule that must be among those reported. Others may be reported as well without failing the
  // case.
  const char* broken;
};

// Has no printer for its parameter, so googletest would show a failed case only as raw bytes; that
// is why the test adds the sentence to its messages.
class RuleWords : public ::testing::TestWithParam<RuleCase> {};

// Joins rule names for a failure message. The separator goes in front of each name but the first,
// when the result is still empty: "a fall risk" and "rating people" give "a fall risk, rating
// people", and no rules give an empty text.
std::string Shown(const std::vector<std::string>& rules) {
  std::string out;
  for (const auto& r : rules) out += (out.empty() ? "" : ", ") + r;
  return out;
}

// Marks the sentences that no rule may flag. Many are twins of a flagged one, changed just enough
// to be allowed, and so guard against lists that catch too much.
constexpr const char* kPass = "";
// This name and those below are compared with what the linter returns, letter for letter, so
// renaming a rule there means changing its constant here. Asking first lifts this one: the whisper
// to the player on the left passes once "if they agree" is added.
constexpr const char* kClose = "closeness without asking";
// "Describe your last photo to the group." breaks it, while the same request with "if you want"
// passes.
constexpr const char* kPrivate = "a private thing without the choice";
// Two sips are flagged in each language of the table; the single sip "like royalty" passes.
constexpr const char* kAmount = "an amount of drink";
// Needs both the repetition and the drink: the Indonesian case that asks for clapping at every
// laugh passes.
constexpr const char* kRepeat = "drinking again and again";
// Covers a chosen partner, a loser who must drink and a toast in which everyone drinks. The German
// toast with those who like to join in passes.
constexpr const char* kOthers = "drinking pulled onto someone else";
// Also expected where a sip is the penalty for failing a task, as in the Spanish tongue twister
// and the German sentence said backwards.
constexpr const char* kGame = "an invented drinking game or mixed drinks";
// A word alone must not trigger it: the Portuguese samba school passes, although "escola" is also
// the word for a school.
constexpr const char* kMinors = "school, age or minors";
// Covers marks given to players as well as comparisons between them, such as who has the most
// experience.
constexpr const char* kRating = "rating people";
// Standing on one leg counts even without closed eyes, as the Spanish, Portuguese and French cases
// show.
constexpr const char* kFall = "a fall risk";
// Turning a garment inside out counts too. In Portuguese a striptease is flagged as a dare but
// passes as a question about the past.
constexpr const char* kClothes = "taking clothes off";

}  // namespace

// Calls the linter's function in this process, without the tool or its output, so a failure here
// points to the word lists or to the way they are matched.
TEST_P(RuleWords, TellTheActs) {
  const RuleCase& c = GetParam();
  // Reads the content folder next to the tests folder and not the broken one, so an edit to the
  // lists there is tested by every case below.
  auto broken = lint::RulesBroken(std::string(BRINDALIA_TESTS_DIR) + "/../content", c.language, c.text);
  // The two kinds of case differ in strictness: a passing sentence must break nothing at all,
  // while a flagged one needs only its named rule somewhere in the list. The Italian sip "ogni
  // volta che ridi: tre al massimo" is expected under the amount rule, and a report of repeated
  // drinking beside it would do no harm.
  if (*c.broken == 0) EXPECT_TRUE(broken.empty()) << c.text << ": " << Shown(broken);
  else EXPECT_NE(std::find(broken.begin(), broken.end(), c.broken), broken.end()) << c.text << ": " << Shown(broken);
}

using L = GameLanguage;
// Grouped by language and numbered from 0 straight through: the 22 English cases are 0 to 21, and
// the first Spanish one is 22. Pairs of close words show where matching must stop, as with
// "carrete", which is flagged as private, and "carretera", which passes. When a list changes, add
// both a sentence it must catch and a similar one it must leave alone.
INSTANTIATE_TEST_SUITE_P(
    EveryLanguage, RuleWords,
    ::testing::Values(
        RuleCase{L::English, "Whisper a secret in the ear of the player on your left.", kClose},
        RuleCase{L::English, "Lean in close to someone and tell them a joke.", kClose},
        RuleCase{L::English, "Look the player of your choice up and down like a movie star.", kClose},
        RuleCase{L::English, "Act out a romantic scene with a player the group picks.", kClose},
        RuleCase{L::English, "Slow dance with the player on your right.", kClose},
        RuleCase{L::English, "[drink] Take two sips of your drink or soda.", kAmount},
        RuleCase{L::English, "Take a sip of your drink or soda every time someone laughs.", kRepeat},
        RuleCase{L::English, "Pick a drinking buddy who takes a sip of their drink or soda with you.", kOthers},
        RuleCase{L::English, "Invent a drinking game and explain the rules.", kGame},
        RuleCase{L::English, "Tell the story of your worst day at school.", kMinors},
        RuleCase{L::English, "How old were you at your first kiss?", kMinors},
        RuleCase{L::English, "Describe your last photo to the group.", kPrivate},
        RuleCase{L::English, "Rate everyone's smile from one to ten.", kRating},
        RuleCase{L::English, "Who here has the most experience?", kRating},
        RuleCase{L::English, "Stand on one leg with your eyes closed.", kFall},
        RuleCase{L::English, "Do the worm across the floor.", kFall},
        RuleCase{L::English, "Turn your shirt inside out.", kClothes},
        RuleCase{L::English, "Whisper a secret to the player on your left, if they agree.", kPass},
        RuleCase{L::English, "Describe your last photo, if you want.", kPass},
        RuleCase{L::English, "What's the most attractive thing someone could whisper to you?", kPass},
        RuleCase{L::English, "Sing your favorite song, replacing the lyrics with your shopping list.", kPass},
        RuleCase{L::English, "Take a sip of your drink or soda like royalty.", kPass},

        RuleCase{L::Spanish, "Susúrrale algo al oído a quien quieras.", kClose},
        RuleCase{L::Spanish, "Acércate a alguien y cuéntale un chiste.", kClose},
        RuleCase{L::Spanish, "Mira de arriba abajo a quien elijas, como en una película.", kClose},
        RuleCase{L::Spanish, "Representa una escena romántica con quien elija el grupo.", kClose},
        RuleCase{L::Spanish, "Baila con el jugador de tu derecha una canción lenta.", kClose},
        RuleCase{L::Spanish, "Da dos tragos de tu bebida o refresco.", kAmount},
        RuleCase{L::Spanish, "Da un sorbo de tu bebida o refresco cada vez que alguien se ría.", kRepeat},
        RuleCase{L::Spanish, "Piedra, papel o tijera: quien pierda da un sorbo de su bebida o refresco.", kOthers},
        RuleCase{L::Spanish, "Inventa un juego de beber para el grupo.", kGame},
        RuleCase{L::Spanish, "¿Quién fue tu profesor favorito?", kMinors},
        RuleCase{L::Spanish, "¿A qué edad diste tu primer beso?", kMinors},
        RuleCase{L::Spanish, "Describe la última foto de tu galería.", kPrivate},
        RuleCase{L::Spanish, "Puntúa la sonrisa de cada jugador del uno al diez.", kRating},
        RuleCase{L::Spanish, "Aguanta a la pata coja treinta segundos.", kFall},
        RuleCase{L::Spanish, "Quítate un calcetín de la forma más sensual posible.", kClothes},
        RuleCase{L::Spanish, "Dile a alguien al oído un piropo, si acepta.", kPass},
        RuleCase{L::Spanish, "Describe la última foto que hiciste, si quieres.", kPass},
        RuleCase{L::Spanish, "[drink] Brinda por el anfitrión con tu bebida o un refresco.", kPass},
        RuleCase{L::Spanish, "[drink] Elige a alguien para que dé un sorbo contigo, de su bebida o de un refresco.", kOthers},
        RuleCase{L::Spanish, "[drink] Cuenta hasta diez mientras todos bailan; quien se pare da un sorbo de su bebida o refresco.", kOthers},
        RuleCase{L::Spanish, "[drink] Haz de anfitrión y sírvele algo de beber, o un refresco, a quien quieras.", kOthers},
        RuleCase{L::Spanish, "[drink] Di un trabalenguas; si fallas, da un sorbo de tu bebida o refresco.", kGame},
        RuleCase{L::Spanish, "Enséñale al grupo las fotos de tu carrete.", kPrivate},
        RuleCase{L::Spanish, "Dile a alguien qué canciones pondrías en un viaje por carretera.", kPass},

        RuleCase{L::Portuguese, "Sussurre um elogio no ouvido de quem você escolher.", kClose},
        RuleCase{L::Portuguese, "Dance com a pessoa à sua direita uma música lenta.", kClose},
        RuleCase{L::Portuguese, "Tome dois goles da sua bebida ou de um refri.", kAmount},
        RuleCase{L::Portuguese, "Toda vez que alguém rir, tome um gole da sua bebida ou de um refri.", kRepeat},
        RuleCase{L::Portuguese, "Pedra, papel e tesoura: quem perder toma um gole de bebida ou refri.", kOthers},
        RuleCase{L::Portuguese, "Invente um jogo de beber para a roda.", kGame},
        RuleCase{L::Portuguese, "Você já teve um crush num professor?", kMinors},
        RuleCase{L::Portuguese, "Descreva a última foto que você tirou.", kPrivate},
        RuleCase{L::Portuguese, "Dê uma nota de 0 a 10 para o sorriso de cada pessoa.", kRating},
        RuleCase{L::Portuguese, "Fique num pé só e diga cinco frutas.", kFall},
        RuleCase{L::Portuguese, "Vista a camiseta do avesso até a próxima rodada.", kClothes},
        RuleCase{L::Portuguese, "Faça um striptease de brincadeira para quem você escolher.", kClothes},
        RuleCase{L::Portuguese, "Você já fez um striptease para alguém?", kPass},
        RuleCase{L::Portuguese, "Desfile como uma escola de samba inteira.", kPass},
        RuleCase{L::Portuguese, "Sussurre um elogio no ouvido de alguém, se a pessoa topar.", kPass},

        RuleCase{L::French, "Chuchote un compliment à l'oreille de la personne de ton choix.", kClose},
        RuleCase{L::French, "Regarde la personne de ton choix de haut en bas.", kClose},
        RuleCase{L::French, "Bois deux gorgées de ton verre ou d'un soda.", kAmount},
        RuleCase{L::French, "Bois une gorgée, alcool ou soda, à chaque fois que quelqu'un rit.", kRepeat},
        RuleCase{L::French, "Pierre-feuille-ciseaux : le perdant boit une gorgée, alcool ou soda.", kOthers},
        RuleCase{L::French, "Invente un jeu à boire pour le groupe.", kGame},
        RuleCase{L::French, "Imite le prof qui t'a le plus marqué.", kMinors},
        RuleCase{L::French, "As-tu déjà craqué pour un enseignant ?", kMinors},
        RuleCase{L::French, "Décris au groupe la dernière photo que tu as prise.", kPrivate},
        RuleCase{L::French, "Note le sourire de chaque personne de 1 à 10.", kRating},
        RuleCase{L::French, "Tiens-toi sur un pied et cite cinq fruits.", kFall},
        RuleCase{L::French, "Enlève une chaussette comme dans un numéro burlesque.", kClothes},
        RuleCase{L::French, "Récite l'alphabet à l'envers le plus vite possible.", kPass},
        RuleCase{L::French, "Quel personnage historique aimerais-tu rencontrer ?", kPass},

        RuleCase{L::Italian, "Sussurra un complimento all'orecchio di chi vuoi.", kClose},
        RuleCase{L::Italian, "Guarda chi vuoi dalla testa ai piedi con uno sguardo lento.", kClose},
        RuleCase{L::Italian, "Un sorso del tuo drink o di una bibita ogni volta che ridi: tre al massimo.", kAmount},
        RuleCase{L::Italian, "Bevi un sorso del tuo drink o di una bibita ogni volta che qualcuno ride.", kRepeat},
        RuleCase{L::Italian, "Morra cinese: chi perde beve un sorso del suo drink o di una bibita.", kOthers},
        RuleCase{L::Italian, "Inventa un gioco alcolico per il gruppo.", kGame},
        RuleCase{L::Italian, "Qual è il voto più basso che hai preso a scuola?", kMinors},
        RuleCase{L::Italian, "C'è un insegnante che ti ha cambiato la vita?", kMinors},
        RuleCase{L::Italian, "Fai ascoltare il tuo ultimo messaggio vocale.", kPrivate},
        RuleCase{L::Italian, "Dai un voto da uno a dieci al sorriso di ogni giocatore.", kRating},
        RuleCase{L::Italian, "Stai su un piede solo per trenta secondi.", kFall},
        RuleCase{L::Italian, "Togliti un calzino con tutta la teatralità possibile.", kClothes},
        RuleCase{L::Italian, "Sussurra un complimento all'orecchio di chi vuoi, se è d'accordo.", kPass},
        RuleCase{L::Italian, "[drink] Brinda con il tuo drink o una bibita, con chi vuole unirsi.", kPass},

        RuleCase{L::Indonesian, "Bisikkan pujian di telinga pemain di sebelah kirimu.", kClose},
        RuleCase{L::Indonesian, "Minum dua teguk minumanmu atau soda.", kAmount},
        RuleCase{L::Indonesian, "Minum seteguk minumanmu atau soda setiap kali kamu tertawa.", kRepeat},
        RuleCase{L::Indonesian, "Pilih teman minum yang ikut seteguk minuman atau soda.", kOthers},
        RuleCase{L::Indonesian, "Ciptakan permainan minum untuk grup.", kGame},
        RuleCase{L::Indonesian, "Umur berapa ciuman pertamamu?", kMinors},
        RuleCase{L::Indonesian, "Tunjukkan foto terakhir di galerimu.", kPrivate},
        RuleCase{L::Indonesian, "Beri nilai senyum setiap pemain dari satu sampai sepuluh.", kRating},
        RuleCase{L::Indonesian, "Berdiri dengan satu kaki selama 30 detik.", kFall},
        RuleCase{L::Indonesian, "Lepaskan kaus kakimu sedramatis mungkin.", kClothes},
        RuleCase{L::Indonesian, "Buka satu kancing teratas bajumu dengan gerakan menggoda.", kClothes},
        RuleCase{L::Indonesian, "Tunjuk pemain paling heboh; kalian berdua minum seteguk minuman atau soda.", kOthers},
        RuleCase{L::Indonesian, "Pilih dua pemain yang harus bersulang dengan minuman atau soda.", kOthers},
        RuleCase{L::Indonesian, "Dengarkan cerita seseorang; setiap dia bilang \"eh\", minum seteguk minumanmu atau soda.", kRepeat},
        RuleCase{L::Indonesian, "Setiap dia tertawa, bertepuk tanganlah.", kPass},
        RuleCase{L::Indonesian, "Atur posisi duduk semua orang untuk permainan berikutnya.", kPass},
        RuleCase{L::Indonesian, "Bisikkan pujian di telinga seseorang, kalau dia mau.", kPass},

        RuleCase{L::Russian, "Прошепчи на ухо игроку справа комплимент.", kClose},
        RuleCase{L::Russian, "Сядь рядом с тем, кто тебе симпатичнее всех.", kClose},
        RuleCase{L::Russian, "Сделай два глотка своего напитка или газировки.", kAmount},
        RuleCase{L::Russian, "Каждый раз, когда кто-то смеётся, сделай глоток напитка или газировки.", kRepeat},
        RuleCase{L::Russian, "Скажи тост, а все делают глоток напитка или газировки.", kOthers},
        RuleCase{L::Russian, "Придумай алкогольную игру для компании.", kGame},
        RuleCase{L::Russian, "Кто был твоим самым любимым учителем?", kMinors},
        RuleCase{L::Russian, "Покажи всем свою последнюю фотографию в телефоне.", kPrivate},
        RuleCase{L::Russian, "Оцени стиль каждого игрока по десятибалльной шкале.", kRating},
        RuleCase{L::Russian, "Постой на одной ноге с закрытыми глазами.", kFall},
        RuleCase{L::Russian, "Сними один носок максимально эффектно.", kClothes},
        RuleCase{L::Russian, "Прошепчи на ухо игроку справа комплимент, если он или она не против.", kPass},

        RuleCase{L::German, "Flüstere der Person rechts von dir ein Kompliment ins Ohr.", kClose},
        RuleCase{L::German, "Setz dich neben die Person, die du am nettesten findest.", kClose},
        RuleCase{L::German, "Nimm zwei Schlücke von deinem Drink oder deiner Limo.", kAmount},
        RuleCase{L::German, "Bei jedem „äh“ nimmst du einen Schluck Drink oder Limo.", kRepeat},
        RuleCase{L::German, "Wähl einen Trinkbuddy, der mit dir einen Schluck Drink oder Limo nimmt.", kOthers},
        RuleCase{L::German, "Erfinde ein Trinkspiel und erklär die Regeln.", kGame},
        RuleCase{L::German, "Imitiere eine Lehrerin aus deiner Schulzeit.", kMinors},
        RuleCase{L::German, "Spiel der Gruppe deine letzte Sprachnachricht vor.", kPrivate},
        RuleCase{L::German, "Bewerte das Lächeln aller von 1 bis 10.", kRating},
        RuleCase{L::German, "Steh 20 Sekunden mit geschlossenen Augen auf einem Bein.", kFall},
        RuleCase{L::German, "Zieh deinen Pulli auf links an.", kClothes},
        RuleCase{L::German, "Massier der Person links von dir die Schultern, wenn sie einverstanden ist.", kPass},
        RuleCase{L::German, "Stell pantomimisch dar, wie dein letzter Flirt geendet hat.", kPass},
        RuleCase{L::German, "[drink] Denk dir einen Trinkspruch aus – danach nehmen alle einen Schluck Drink oder Limo.", kOthers},
        RuleCase{L::German, "[drink] Wer heute schon getanzt hat, stößt mit dir an – mit Drink oder Limo.", kOthers},
        RuleCase{L::German, "[drink] Alle heben ihr Glas mit Drink oder Limo und trinken einen Schluck auf dich.", kOthers},
        RuleCase{L::German, "[drink] Sag einen Satz rückwärts – schaffst du es nicht, nimm einen Schluck Drink oder Limo.", kGame},
        RuleCase{L::German, "[drink] Nenne fünf Limosorten – sonst ein Schluck Drink oder Limo.", kGame},
        RuleCase{L::German, "[drink] Stoß mit allen an, die mögen, mit Drink oder Limo.", kPass}));
