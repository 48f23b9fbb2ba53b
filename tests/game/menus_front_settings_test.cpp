// The player's settings file: defaults, saving and reading back, damaged files set aside,
// single bad values, and the volumes and fullscreen that follow the settings.
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "engine/audio/audio_system.h"
#include "engine/services/sdl_services.h"
#include "engine/settings/apply_settings.h"
#include "engine/settings/settings.h"
#include "engine/store/safe_files.h"
#include "tests/support/full_disk.h"
#include "tests/support/test_game.h"

namespace test {
namespace {

using eng::Settings;
using eng::SettingsValues;

// The process id keeps two runs at the same time apart, and clearing the folder first lets a test
// ask for the same name in a loop: the damaged-file test calls this four times and starts from an
// empty folder every time.
std::string tempFolder(const std::string& name) {
  const auto dir = std::filesystem::temp_directory_path() / ("dreamhop-settings-" + name + "-" + std::to_string(::getpid()));
  std::filesystem::remove_all(dir);
  std::filesystem::create_directories(dir);
  return dir.string();
}

// Directory iteration has no defined order, so the names are sorted to compare equal to a fixed
// list. Comparing the whole list is what catches a leftover temporary file.
std::vector<std::string> entries(const std::string& dir) {
  std::vector<std::string> names;
  for (const auto& e : std::filesystem::directory_iterator(dir)) names.push_back(e.path().filename().string());
  std::sort(names.begin(), names.end());
  return names;
}

// A file that cannot be opened gives an empty string, just as an empty file does, so a test that
// expects empty text has to check separately that the file exists.
std::string readAll(const std::string& path) {
  std::ifstream in(path);
  std::stringstream s;
  s << in.rdbuf();
  return s.str();
}

// Captures the log so that tests can count and search its lines. Settings keeps the log's address
// after open() and writes to it again when a save fails, so declare this before the Settings
// object: it is then destroyed after it.
struct QuietLog {
  eng::Log log;
  QuietLog() {
    log.setQuiet(true);
    log.setCapture(true);
  }
};

TEST(Settings, AFirstStartHasTheDefaultsAndASaveReadsBackAsWritten) {
  const std::string dir = tempFolder("roundtrip");
  QuietLog q;
  Settings s;
  s.open(dir + "/settings.json", &q.log);
  EXPECT_EQ(s.values(), SettingsValues{});
  EXPECT_EQ(s.values().privacyPolicyUrl, SettingsValues::kDefaultPrivacyPolicyUrl);
  // Opening alone creates nothing; the file first appears with save().
  EXPECT_FALSE(std::filesystem::exists(dir + "/settings.json"));

  // values() gives access to the live values, so these lines change memory only until save() is
  // called.
  s.values().musicVolume = 0.25f;
  s.values().soundMuted = true;
  s.values().fullscreen = true;
  s.values().language = "pt";
  s.values().privacyPolicyUrl = "https://example.org/p?x=1";
  ASSERT_TRUE(s.save());
  EXPECT_EQ(entries(dir), std::vector<std::string>{"settings.json"}) << "no temporary file is left";
  // A second object has nothing but the file to read from, so equal values prove the round trip
  // through the disk.
  Settings again;
  again.open(dir + "/settings.json", &q.log);
  EXPECT_EQ(again.values(), s.values());
  // A missing file at the first start is normal and is not logged, unlike a damaged one.
  EXPECT_TRUE(q.log.captured().empty());
}

TEST(Settings, ADamagedFileIsSetAsideAndTheDefaultsUsed) {
  // Four kinds of damage: JSON cut off before its end, valid JSON that is not an object, an object
  // with an unknown format line, and an empty file. The empty file counts as damaged, while a
  // missing file simply means defaults.
  for (const char* text : {"{\"musicVolume\": 0.5", "[1, 2]", "{\"format\": \"dreamhop-settings 9\"}", ""}) {
    const std::string dir = tempFolder("damaged");
    std::ofstream(dir + "/settings.json") << text;
    QuietLog q;
    Settings s;
    s.open(dir + "/settings.json", &q.log);
    EXPECT_EQ(s.values(), SettingsValues{}) << text;
    ASSERT_TRUE(s.movedAside().has_value()) << text;
    // The text must survive the move unchanged, so that nothing the player had in the file is lost
    // when defaults take its place.
    EXPECT_EQ(readAll(*s.movedAside()), text);
    EXPECT_FALSE(std::filesystem::exists(dir + "/settings.json"));
    ASSERT_EQ(q.log.captured().size(), 1u);
    EXPECT_NE(q.log.captured()[0].find("moved it to " + *s.movedAside()), std::string::npos);
  }
}

TEST(Settings, ABadValueFallsBackAloneAndTheOthersAreKept) {
  const std::string dir = tempFolder("values");
  // The raw string needs its own delimiter because the privacy address in it contains a closing
  // bracket followed by a quote, which would end a plain raw string early.
  std::ofstream(dir + "/settings.json") << R"json({"format": "dreamhop-settings 1", "musicVolume": 3,
    "soundVolume": 0.5, "musicMuted": "yes", "language": "../../etc", "fullscreen": true,
    "privacyPolicyUrl": "javascript:alert(1)", "newerKey": 1})json";
  QuietLog q;
  Settings s;
  s.open(dir + "/settings.json", &q.log);
  // Starts from the defaults and takes over only the two good values. The volume of 3, the text in
  // place of a boolean, the path as a language and the script address must all come out as
  // defaults, and the unknown key must not condemn the file.
  SettingsValues want;
  want.soundVolume = 0.5f;
  want.fullscreen = true;
  EXPECT_EQ(s.values(), want);
  EXPECT_FALSE(s.movedAside().has_value());
  // The four bad values share one log line, which has to name each of their keys.
  ASSERT_EQ(q.log.captured().size(), 1u);
  for (const char* key : {"musicVolume", "musicMuted", "language", "privacyPolicyUrl"})
    EXPECT_NE(q.log.captured()[0].find(key), std::string::npos) << key;
}

TEST(Settings, AFailedSaveKeepsTheOldFile) {
  const std::string dir = tempFolder("readonly");
  QuietLog q;
  Settings s;
  s.open(dir + "/settings.json", &q.log);
  s.values().musicVolume = 0.1f;
  ASSERT_TRUE(s.save());
  // Taken after a save that worked, so there is real content for the failing save to endanger.
  const std::string before = readAll(dir + "/settings.json");
  // A file size limit makes the write of the temporary file fail (as a full disk would).
  s.values().musicVolume = 0.9f;
  const bool saved = test::onAFullDisk([&] { return s.save(); });
  EXPECT_FALSE(saved);
  EXPECT_EQ(readAll(dir + "/settings.json"), before);
  // The failed save is logged once, through the log handed to open().
  EXPECT_EQ(q.log.captured().size(), 1u);
  EXPECT_EQ(entries(dir), std::vector<std::string>{"settings.json"}) << "the temporary file is removed";
}

TEST(Settings, APathThatIsNoFileIsLeftAsItIsAndNothingIsWritten) {
  // The makers are lambdas without captures, so they convert to plain function pointers and fit in
  // this table. The huge file is 1 << 17 = 131072 spaces.
  const struct {
    const char* what;
    void (*make)(const std::string&);
    const char* said;
  } cases[] = {
      {"a folder", [](const std::string& p) { std::filesystem::create_directory(p); }, "is a folder"},
      {"a link to a device", [](const std::string& p) { std::filesystem::create_symlink("/dev/null", p); }, "is a device"},
      {"a huge file", [](const std::string& p) { std::ofstream(p) << std::string(1 << 17, ' '); }, "too large"},
  };
  for (const auto& c : cases) {
    const std::string dir = tempFolder("nofile");
    const std::string path = dir + "/settings.json";
    c.make(path);
    // lstat looks at the link itself; stat would follow it to the device and could not tell
    // whether the link had been replaced.
    struct stat before {};
    ASSERT_EQ(::lstat(path.c_str(), &before), 0) << c.what;
    QuietLog q;
    Settings s;
    s.open(path, &q.log);
    EXPECT_EQ(s.values(), SettingsValues{}) << c.what;
    // Unlike a damaged regular file, these are not moved out of the way, so the path stays
    // occupied and save() has to refuse as well.
    EXPECT_FALSE(s.movedAside().has_value()) << c.what;
    ASSERT_EQ(q.log.captured().size(), 1u) << c.what;
    EXPECT_NE(q.log.captured()[0].find(c.said), std::string::npos) << q.log.captured()[0];
    s.values().musicVolume = 0.2f;
    EXPECT_FALSE(s.save()) << c.what;
    EXPECT_EQ(q.log.captured().size(), 1u) << "said once, when it was opened";
    EXPECT_EQ(entries(dir), std::vector<std::string>{"settings.json"}) << c.what;
    struct stat after {};
    ASSERT_EQ(::lstat(path.c_str(), &after), 0) << c.what;
    // A save that renamed a new file over the path would leave the same name with another inode,
    // which the list of names alone would not show.
    EXPECT_EQ(after.st_ino, before.st_ino) << c.what << " is still the same one";
  }
  // The shared move-aside never moves anything but a regular file.
  const std::string dir = tempFolder("aside");
  std::filesystem::create_directory(dir + "/folder");
  std::string error;
  // An empty result means that nothing was moved; the reason is then in error.
  EXPECT_EQ(eng::moveAside(dir + "/folder", error), "");
  EXPECT_NE(error.find("a folder"), std::string::npos) << error;
  EXPECT_EQ(entries(dir), std::vector<std::string>{"folder"});
}

TEST(Settings, TheVolumesFollowTheSettingsMuteIncluded) {
  TestGame game;
  // A reference into the running game's settings. The loop sets all four inputs for each row, so
  // no row depends on the one before.
  SettingsValues& v = game.runtime.settings().values();
  const struct {
    float music, sound;
    bool musicMuted, soundMuted;
    // The expected levels. Muting gives 0 for its own channel only: in the second row music at 0.3
    // becomes 0 while sound stays at 0.6.
    float musicLevel, soundLevel;
  } cases[] = {{0.8f, 1.0f, false, false, 0.8f, 1.0f}, {0.3f, 0.6f, true, false, 0.0f, 0.6f}, {0.3f, 0.6f, false, true, 0.3f, 0.0f}};
  for (const auto& c : cases) {
    v.musicVolume = c.music;
    v.soundVolume = c.sound;
    v.musicMuted = c.musicMuted;
    v.soundMuted = c.soundMuted;
    eng::applySettings(game.runtime, false);
    EXPECT_FLOAT_EQ(game.audio.musicLevel(), c.musicLevel);
    EXPECT_FLOAT_EQ(game.audio.soundLevel(), c.soundLevel);
  }
}

TEST(Settings, TheSystemsLanguagesComeFirstToLast) {
  const char* saved = std::getenv("LANGUAGE");
  // Copied before setenv, which may invalidate the pointer from getenv. After that the old pointer
  // is only compared with null.
  const std::string keep = saved != nullptr ? saved : "";
  ::setenv("LANGUAGE", "pt_BR:en", 1);
  const std::vector<std::string> languages = eng::SdlServices().preferredLanguages();
  // The environment is put back before the checks, because a failed ASSERT leaves the test at once
  // and would pass the changed variable on to later tests.
  if (saved != nullptr) ::setenv("LANGUAGE", keep.c_str(), 1);
  else ::unsetenv("LANGUAGE");
  ASSERT_GE(languages.size(), 2u);
  EXPECT_EQ(languages[0], "pt_BR");
  EXPECT_EQ(languages[1], "en");
}

}  // namespace
}  // namespace test
