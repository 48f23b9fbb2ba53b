// Menu texts from gettext catalogues: the .po reader and its errors, the choice of
// language, the shipped catalogues, and labels that follow the language and their button.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <set>
#include <sstream>

#include <unistd.h>

#include "engine/i18n/translations.h"
#include "engine/render/camera.h"
#include "engine/render/gui_text.h"
#include "engine/render/sprite_renderer.h"
#include "engine/settings/apply_settings.h"
#include "game/menus/menu_label.h"
#include "tests/game/behaviour_test_helpers.h"

namespace test {
namespace {

using eng::Translations;

// Built from the source folder fixed at compile time, so the tests find the real catalogues from
// any working directory.
const std::string kLocale = DREAMHOP_SOURCE_DIR "/data/locale";

// The prefix differs from the one in the settings tests, so the two sets of folders cannot collide
// even within one process.
std::string tempFolder(const std::string& name) {
  const auto dir = std::filesystem::temp_directory_path() / ("dreamhop-texts-" + name + "-" + std::to_string(::getpid()));
  std::filesystem::remove_all(dir);
  std::filesystem::create_directories(dir);
  return dir.string();
}

// The stream is a temporary that closes at the end of the statement, so the text is on disk before
// the caller reads it. An existing file is overwritten.
void write(const std::string& path, const std::string& text) { std::ofstream(path) << text; }

TEST(PoCatalogue, ReadsEntriesContinuationsEscapesContextsPluralsAndTheHeader) {
  // The entry with the empty msgid is the header. Its lines are expected in header as key and
  // value, not as a text to translate.
  const std::string po =
      "# a comment\n"
      "msgid \"\"\n"
      "msgstr \"\"\n"
      "\"Language: pt\\n\"\n"
      "\"X-Language-Name: Português\\n\"\n"
      "\n"
      "msgid \"Play\"\n"
      "msgstr \"Jo\"\n"
      "\"gar\"\n"
      "\n"
      "msgid \"Say \\\"hi\\\"\\n\"\n"
      "msgstr \"Diga \\\"oi\\\"\\n\\\\\"\n"
      "\n"
      "msgctxt \"button\"\n"
      "msgid \"Back\"\n"
      "msgstr \"Voltar\"\n"
      "\n"
      "msgid \"Back\"\n"
      "msgstr \"Atrás\"\n"
      "\n"
      "msgid \"%d life\"\n"
      "msgid_plural \"%d lives\"\n"
      "msgstr[0] \"%d vida\"\n"
      "msgstr[1] \"%d vidas\"\n"
      "\n"
      "#, fuzzy\n"
      "msgid \"Quit\"\n"
      "msgstr \"Sair talvez\"\n"
      "\n"
      "msgid \"Untranslated\"\n"
      "msgstr \"\"\n";
  Translations::Catalogue c;
  std::string error;
  ASSERT_TRUE(Translations::parse(po, "pt.po", c, error)) << error;
  EXPECT_EQ(c.header["Language"], "pt");
  EXPECT_EQ(c.header["X-Language-Name"], "Português");
  // Continued strings are joined with nothing between them: "Jo" and "gar" make "Jogar".
  EXPECT_EQ(c.texts["Play"], "Jogar");
  EXPECT_EQ(c.texts["Say \"hi\"\n"], "Diga \"oi\"\n\\");
  // A context is put before the id with the byte 4 between them, as gettext does. The literal is
  // split because the B, a and c of "Back" are hex digits and would otherwise be read as part of
  // the escape.
  EXPECT_EQ(c.texts[std::string("button\x04") + "Back"], "Voltar");
  // The same id without a context is an entry of its own, not a duplicate.
  EXPECT_EQ(c.texts["Back"], "Atrás");
  // A plural entry is found under its singular id and gives the first form, msgstr[0].
  EXPECT_EQ(c.texts["%d life"], "%d vida");
  // Looking up a missing key this way yields an empty string, so this check and the next hold
  // whether the entry is absent or stored empty.
  EXPECT_EQ(c.texts["Quit"], "");  // fuzzy: left out, as msgfmt does
  EXPECT_EQ(c.texts["Untranslated"], "");
}

TEST(PoCatalogue, AMalformedFileIsRefusedNamingTheLine) {
  const struct {
    const char* text;
    const char* error;
  } cases[] = {
      {"msgid \"a\"\nmsgstr \"b\n", "bad.po:2: msgstr: the string has no closing quote"},
      {"msgid \"a\"\nmsgstr \"b\"\n\"\\q\"\n", "bad.po:3: unknown escape \\q"},
      {"\"stray\"\n", "bad.po:1: a string with no msgid or msgstr before it"},
      {"msgid \"a\"\nmsgstr \"b\"\n\nmsgid \"a\"\nmsgstr \"c\"\n", "bad.po:4: msgid \"a\" is given twice"},
      {"msgid \"a\"\n\nmsgid \"b\"\nmsgstr \"c\"\n", "bad.po:1: msgid without a msgstr"},
      {"msgstr \"b\"\n", "bad.po:1: msgstr without a msgid"},
      {"msgid\nmsgstr \"b\"\n", "bad.po:1: msgid: expected a string in double quotes"},
      {"msgid \"a\"\nmsgfoo \"b\"\n", "bad.po:2: unknown keyword \"msgfoo\""},
      {"msgid \"a\" x\nmsgstr \"b\"\n", "bad.po:1: msgid: text after the closing quote"},
      {"msgid \"a\"\nmsgstr \"b\"\nmsgstr \"c\"\n", "bad.po:3: a second msgstr for one msgid"},
  };
  for (const auto& c : cases) {
    Translations::Catalogue out;
    std::string error;
    EXPECT_FALSE(Translations::parse(c.text, "bad.po", out, error)) << c.text;
    EXPECT_EQ(error, c.error) << c.text;
  }
}

TEST(Translations, ChoosesTheFirstWantedLanguageWithAFileAndFallsBackToEnglish) {
  const struct {
    std::vector<std::string> wanted;
    const char* chosen;
    const char* play;
  } cases[] = {
      {{"pt_BR", "en"}, "pt", "Jogar"},   // the country falls back to the language
      {{"de", "pt"}, "pt", "Jogar"},
      {{"fr"}, "en", "Play"},
      {{}, "en", "Play"},
      {{"../en"}, "en", "Play"},          // a code never names a path
  };
  // The wanted codes are tried in order. "de" has no catalogue, so {"de", "pt"} moves on to "pt";
  // "fr" has none and nothing follows it, so English is used.
  for (const auto& c : cases) {
    Translations t;
    // Falling back to English is not a failure, so load() still returns true. It also accepts
    // having no log.
    EXPECT_TRUE(t.load(kLocale, c.wanted, nullptr));
    EXPECT_EQ(t.language(), c.chosen);
    EXPECT_EQ(t.text("Play"), c.play);
    // A text missing from the catalogue comes back as it was asked for, so a label never turns
    // blank for want of an entry.
    EXPECT_EQ(t.text("a text nobody wrote"), "a text nobody wrote");
  }
}

TEST(Translations, AMalformedCatalogueLeavesEnglishAndSaysWhy) {
  const std::string dir = tempFolder("bad");
  write(dir + "/en.po", "msgid \"Play\"\nmsgstr \"Play\"\n");
  // The closing quote is missing on the second line, which is the line the log has to name.
  write(dir + "/pt.po", "msgid \"Play\"\nmsgstr \"Jogar\n");
  eng::Log log;
  log.setQuiet(true);
  log.setCapture(true);
  Translations t;
  // A file that exists but cannot be parsed makes load() return false, while a language with no
  // file at all does not.
  EXPECT_FALSE(t.load(dir, {"pt"}, &log));
  EXPECT_EQ(t.text("Play"), "Play");
  ASSERT_EQ(log.captured().size(), 1u);
  EXPECT_NE(log.captured()[0].find("pt.po:2: msgstr: the string has no closing quote"), std::string::npos);
  // Only well-formed catalogues are offered in the settings.
  const auto languages = Translations::available(dir);
  ASSERT_EQ(languages.size(), 1u);
  EXPECT_EQ(languages[0].code, "en");
}

TEST(Translations, TheShippedCataloguesAreWellFormedAndTranslateTheSameTexts) {
  const auto languages = Translations::available(kLocale);
  // Stops here if a catalogue is missing, since the next lines index the first two.
  ASSERT_GE(languages.size(), 2u);
  EXPECT_EQ(languages[0].code, "en");
  EXPECT_EQ(languages[0].name, "English");
  EXPECT_EQ(languages[1].code, "pt");
  EXPECT_EQ(languages[1].name, "Português");
  std::map<std::string, std::set<std::string>> ids;
  for (const auto& l : languages) {
    std::ifstream in(kLocale + "/" + l.code + ".po");
    std::stringstream text;
    text << in.rdbuf();
    Translations::Catalogue c;
    std::string error;
    ASSERT_TRUE(Translations::parse(text.str(), l.code, c, error)) << error;
    for (const auto& [id, str] : c.texts) {
      ids[l.code].insert(id);
      // An entry left empty fails here. A fuzzy one is left out by the parser, so if only one
      // language has it, it fails here or in the comparison of ids below.
      EXPECT_FALSE(str.empty()) << l.code << ": \"" << id << "\" has no translation";
    }
  }
  // Compares both ways: a text that only one of the two catalogues has fails the test, whichever
  // it is.
  EXPECT_EQ(ids["en"], ids["pt"]);
}

// A button with a text and a label on the same object, seen by one camera. Only the catalogue
// folder is set here; the test that reads translations picks the language through applySettings.
struct LabelScene {
  TestGame game;
  eng::GameObject* button = nullptr;
  game::MenuLabel* label = nullptr;
  eng::GuiText* text = nullptr;
  LabelScene() {
    game.make("Main Camera", "MainCamera").add<eng::Camera>().orthographicSize = 5;
    button = &game.make("PlayButton", "Untagged", {2.5f, -1, 0});
    text = &button->add<eng::GuiText>();
    label = &button->add<game::MenuLabel>();
    label->msgid = "Play";
    game.runtime.translations().setLocaleDir(kLocale);
  }
};

TEST(MenuLabel, ShowsTheTranslationAndFollowsALanguageChange) {
  LabelScene s;
  s.game.runtime.settings().values().language = "pt";
  eng::applySettings(s.game.runtime, true);
  // The text is read only after a step, which gives the label a frame to pick up the new language.
  s.game.step(1);
  EXPECT_EQ(s.text->text, "Jogar");
  s.game.runtime.settings().values().language = "en";
  eng::applySettings(s.game.runtime, true);
  s.game.step(1);
  EXPECT_EQ(s.text->text, "Play");
  // A literal shows at once, without a step. The step after it checks that the label does not
  // write the translation of its msgid back over it.
  s.label->ShowLiteral("80%");
  EXPECT_EQ(s.text->text, "80%");
  s.game.step(1);
  EXPECT_EQ(s.text->text, "80%");
}

TEST(MenuLabel, SitsOverItsObjectAtAnyScreenShape) {
  // The shapes are 16:9, 4:3 and 20:9. A new scene for each one has its screen set before the
  // first step, so no placement is carried over from another shape.
  for (const eng::Screen screen : {eng::Screen{1280, 720}, eng::Screen{1024, 768}, eng::Screen{2400, 1080}}) {
    LabelScene s;
    s.game.runtime.screen() = screen;
    s.game.step(1);
    const auto* camera = s.game.scene().findWithTag("MainCamera")->get<eng::Camera>();
    const eng::Vec2 want = camera->worldToScreen({2.5f, -1}, screen);
    // The label's offset is a fraction of the screen height, hence the multiplication to get
    // pixels. The 100 by 40 box is only a probe: adding half of it, 50 and 20, gives the centre to
    // compare with the object's place on the screen.
    const eng::ScreenRect r = eng::anchoredRectPixels(s.text->anchor, s.text->offset * static_cast<float>(screen.height), {100, 40}, screen);
    EXPECT_NEAR(r.x + 50, want.x, 0.5f);
    EXPECT_NEAR(r.y + 20, want.y, 0.5f);
    // Moving the object after the label was placed shows that the position is followed, not just
    // worked out once at the start.
    s.button->setPosition({-3, 2, 0});
    s.game.step(1);
    const eng::Vec2 moved = camera->worldToScreen({-3, 2}, screen);
    const eng::ScreenRect r2 = eng::anchoredRectPixels(s.text->anchor, s.text->offset * static_cast<float>(screen.height), {100, 40}, screen);
    EXPECT_NEAR(r2.x + 50, moved.x, 0.5f);
    EXPECT_NEAR(r2.y + 20, moved.y, 0.5f);
  }
}

TEST(MenuLabel, HidesWhileAPanelAboveItsOwnIsInView) {
  LabelScene s;
  // The label is compared through the sprite of its own object: 10 here against 20 for the panel,
  // so the panel covers it.
  s.button->add<eng::SpriteRenderer>().sortingOrder = 10;
  // Not 1, so that the last check can tell a restored alpha from one simply set to full.
  s.text->color.a = 0.9f;
  // Height 20 is outside the camera's view, so the panel hides nothing yet despite its higher
  // order.
  eng::GameObject& panel = s.game.make("Settings", "Untagged", {0, 20, 0});
  panel.add<eng::SpriteRenderer>().sortingOrder = 20;
  eng::GameObject& title = s.game.make("Title", "Untagged", {0, 23, 0});
  // As a child the title moves with the panel. Its label belongs to that panel, which therefore
  // must not hide it when it comes into view.
  title.setParent(&panel);
  auto& titleText = title.add<eng::GuiText>();
  title.add<game::MenuLabel>().msgid = "Settings";
  s.game.step(1);
  EXPECT_FLOAT_EQ(s.text->color.a, 0.9f);
  panel.setPosition({0, 0, 0});
  s.game.step(1);
  EXPECT_EQ(s.text->color.a, 0.0f);
  EXPECT_EQ(titleText.color.a, 1.0f);
  panel.setPosition({0, 20, 0});
  s.game.step(1);
  EXPECT_FLOAT_EQ(s.text->color.a, 0.9f);
}

}  // namespace
}  // namespace test
