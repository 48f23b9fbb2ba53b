// Sounds on the real SDL_mixer, on the silent dummy driver: what was played, decoding and
// caching, music, the audio source component and the fallback when there is no device;
// the run without any output; and every sound of the game decoding.
#include <gtest/gtest.h>

#include <SDL.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>

#include "engine/audio/audio_source.h"
#include "engine/audio/audio_system.h"
#include "engine/audio/sound_asset.h"
#include "engine/core/log.h"
#include "tests/support/audio_driver.h"
#include "tests/support/shared_audio.h"
#include "tests/support/test_game.h"

namespace {

eng::SoundRef gameSound(const std::string& path) {
  return std::make_shared<eng::SoundAsset>(eng::SoundAsset{path, DREAMHOP_SOURCE_DIR "/data/" + path});
}

// A machine without sound while it lives: SDL is asked for a driver that does not exist.
class NoSoundDevice : public test::AudioDriver {
 public:
  NoSoundDevice() : AudioDriver("no_such_driver") {}
};

TEST(AudioSystem, AudioSilentSystemPlaysEverySoundAndListsIt) {
  eng::Log log;
  log.setQuiet(true);
  log.setCapture(true);
  eng::AudioSystem audio(true, &log);
  EXPECT_TRUE(audio.silent());
  audio.playOnce(gameSound("sounds/jump.wav"));
  audio.playOnce(gameSound("sounds/candy.wav"), 0.5f);
  audio.playOnce(gameSound("sounds/jump.wav"));
  audio.playMusic(gameSound("sounds/meadow_music.ogg"));
  EXPECT_EQ(audio.played(), (std::vector<std::string>{"sounds/jump.wav", "sounds/candy.wav", "sounds/jump.wav",
                                                      "sounds/meadow_music.ogg"}));
  // Really decoded (WAV and OGG), once each.
  EXPECT_TRUE(audio.decoded("sounds/jump.wav"));
  EXPECT_TRUE(audio.decoded("sounds/meadow_music.ogg"));
  EXPECT_TRUE(audio.musicPlaying());
  audio.playMusic(nullptr);
  EXPECT_FALSE(audio.musicPlaying());
  audio.playOnce(nullptr);
  EXPECT_EQ(audio.played().size(), 4u);
  audio.clearPlayed();
  EXPECT_TRUE(audio.played().empty());
  EXPECT_TRUE(log.captured().empty()) << log.captured().front();
}

TEST(AudioSystem, AudioSilentMusicGoesOnPlayingWhileTheOutputMixes) {
  // The silent output's buffers are small (a headless run closes it quickly); too small,
  // and the mixer ends a looping Ogg track after its first buffers.
  eng::AudioSystem audio(true);
  audio.playMusic(gameSound("sounds/meadow_music.ogg"));
  SDL_Delay(150);
  EXPECT_TRUE(audio.musicPlaying());
}

TEST(AudioSystem, AudioTheListOfPlayedSoundsKeepsTheLatestOnly) {
  eng::AudioSystem audio(true);
  const eng::SoundRef jump = gameSound("sounds/jump.wav"), candy = gameSound("sounds/candy.wav");
  constexpr std::size_t plays = 5 * eng::AudioSystem::kPlayedKept + 7;
  for (std::size_t i = 0; i < plays; ++i) audio.playOnce(i % 3 == 0 ? candy : jump);
  const auto& played = audio.played();
  ASSERT_GE(played.size(), eng::AudioSystem::kPlayedKept);
  EXPECT_LE(played.size(), 2 * eng::AudioSystem::kPlayedKept) << "bounded";
  // The newest last, in order.
  for (std::size_t back = 1; back <= eng::AudioSystem::kPlayedKept; ++back) {
    const std::size_t i = plays - back;
    ASSERT_EQ(played[played.size() - back], i % 3 == 0 ? "sounds/candy.wav" : "sounds/jump.wav") << back;
  }
}

TEST(AudioSystem, AudioUndecodableFileIsListedAndReportedOnce) {
  const std::filesystem::path bad = std::filesystem::temp_directory_path() / "dreamhop_not_a_sound.wav";
  std::ofstream(bad) << "this is not a sound";
  eng::Log log;
  log.setQuiet(true);
  log.setCapture(true);
  eng::AudioSystem audio(true, &log);
  auto clip = std::make_shared<eng::SoundAsset>(eng::SoundAsset{"sounds/not_a_sound.wav", bad.string()});
  audio.playOnce(clip);
  audio.playOnce(clip);
  EXPECT_EQ(audio.played().size(), 2u);
  EXPECT_FALSE(audio.decoded("sounds/not_a_sound.wav"));
  ASSERT_EQ(log.captured().size(), 1u);
  EXPECT_NE(log.captured()[0].find("sounds/not_a_sound.wav"), std::string::npos) << log.captured()[0];
  std::filesystem::remove(bad);
}

TEST(AudioSystem, AudioWithoutADeviceFallsBackToSilenceWithOneLine) {
  // This one must open the output itself, not join the one the tests share.
  test::releaseSharedAudio();
  const NoSoundDevice noDevice;
  {
    eng::Log log;
    log.setQuiet(true);
    log.setCapture(true);
    eng::AudioSystem audio(false, &log);
    EXPECT_TRUE(audio.silent());
    ASSERT_EQ(log.captured().size(), 1u);
    EXPECT_NE(log.captured()[0].find("silently"), std::string::npos) << log.captured()[0];
    audio.playOnce(gameSound("sounds/jump.wav"));
    EXPECT_TRUE(audio.decoded("sounds/jump.wav"));
    EXPECT_EQ(audio.played(), std::vector<std::string>{"sounds/jump.wav"});
  }
}

TEST(AudioSystem, AudioWithoutAnOutputListsWhatPlayedAndOpensNothing) {
  // Nothing else may hold the output, so that an opened one would show.
  test::releaseSharedAudio();
  eng::Log log;
  log.setQuiet(true);
  log.setCapture(true);
  {
    eng::AudioSystem audio(eng::AudioOutput::None, &log);
    EXPECT_EQ(SDL_WasInit(SDL_INIT_AUDIO), 0u) << "no output, so none to close at the end";
    EXPECT_TRUE(audio.silent());
    // A file that would not decode is listed like any other: nothing is read.
    auto broken = std::make_shared<eng::SoundAsset>(eng::SoundAsset{"sounds/broken.wav", "/no/such/file.wav"});
    audio.playOnce(gameSound("sounds/jump.wav"));
    audio.playOnce(broken);
    audio.playMusic(gameSound("sounds/meadow_music.ogg"), 0.5f);
    EXPECT_EQ(audio.played(), (std::vector<std::string>{"sounds/jump.wav", "sounds/broken.wav",
                                                        "sounds/meadow_music.ogg"}));
    EXPECT_FALSE(audio.decoded("sounds/jump.wav"));
    EXPECT_FALSE(audio.decoded("sounds/meadow_music.ogg"));
    EXPECT_TRUE(audio.musicPlaying());
    audio.setLevels(0.5f, 1.0f);
    EXPECT_FLOAT_EQ(audio.musicVolume(), 0.25f);
    audio.playMusic(nullptr);
    EXPECT_FALSE(audio.musicPlaying());
    EXPECT_EQ(SDL_WasInit(SDL_INIT_AUDIO), 0u);
  }
  EXPECT_TRUE(log.captured().empty()) << log.captured().front();
  // One without an output neither joins nor closes the output of another.
  eng::AudioSystem shared(true);
  { eng::AudioSystem none(eng::AudioOutput::None); }
  shared.playOnce(gameSound("sounds/star.wav"));
  EXPECT_TRUE(shared.decoded("sounds/star.wav"));
}

TEST(AudioSystem, AudioDeferredOutputOpensWhenAskedAndStartsTheMusicAskedForMeanwhile) {
  test::releaseSharedAudio();
  // The dummy driver stands in for the device, as on a machine without sound.
  const NoSoundDevice noDevice;
  {
    eng::Log log;
    log.setQuiet(true);
    eng::AudioSystem audio(eng::AudioOutput::Device, &log, true);
    EXPECT_EQ(SDL_WasInit(SDL_INIT_AUDIO), 0u) << "nothing opened before it is asked";
    audio.playOnce(gameSound("sounds/jump.wav"));
    audio.playMusic(gameSound("sounds/candy.wav"), 0.5f);
    audio.playMusic(gameSound("sounds/meadow_music.ogg"), 0.5f);
    EXPECT_TRUE(audio.musicPlaying());
    EXPECT_FALSE(audio.decoded("sounds/jump.wav"));

    audio.openOutput();
    EXPECT_NE(SDL_WasInit(SDL_INIT_AUDIO), 0u);
    EXPECT_TRUE(audio.musicPlaying());
    EXPECT_TRUE(audio.decoded("sounds/meadow_music.ogg")) << "the last music asked for";
    EXPECT_FALSE(audio.decoded("sounds/candy.wav"));
    EXPECT_EQ(audio.played(), (std::vector<std::string>{"sounds/jump.wav", "sounds/candy.wav",
                                                        "sounds/meadow_music.ogg"}));
    audio.openOutput();  // once only
    audio.playOnce(gameSound("sounds/jump.wav"));
    EXPECT_TRUE(audio.decoded("sounds/jump.wav"));
  }
  EXPECT_EQ(SDL_WasInit(SDL_INIT_AUDIO), 0u) << "closed with it";
  { eng::AudioSystem neverOpened(eng::AudioOutput::Device, nullptr, true); }
  EXPECT_EQ(SDL_WasInit(SDL_INIT_AUDIO), 0u);
}

TEST(AudioSystem, AudioEverySoundOfTheGameDecodes) {
  // Headless runs decode nothing, so a sound that only the window would fail on is caught
  // here: every WAV and OGG of the data folder, as an effect and (OGG) as music.
  eng::Log log;
  log.setQuiet(true);
  log.setCapture(true);
  eng::AudioSystem audio(true, &log);
  const std::filesystem::path data = DREAMHOP_SOURCE_DIR "/data";
  int sounds = 0;
  for (const auto& entry : std::filesystem::recursive_directory_iterator(data)) {
    const std::string ext = entry.path().extension().string();
    if (!entry.is_regular_file() || (ext != ".wav" && ext != ".ogg")) continue;
    const std::string path = std::filesystem::relative(entry.path(), data).generic_string();
    const auto clip = std::make_shared<eng::SoundAsset>(eng::SoundAsset{path, entry.path().string()});
    audio.playOnce(clip, 0.0f);
    EXPECT_TRUE(audio.decoded(path)) << path;
    if (ext == ".ogg") {
      audio.playMusic(nullptr);
      audio.playMusic(clip, 0.0f);
      EXPECT_TRUE(audio.musicPlaying()) << path;
    }
    ++sounds;
  }
  EXPECT_GT(sounds, 10) << "the game's sounds were found";
  EXPECT_TRUE(log.captured().empty()) << log.captured().front();
}

TEST(AudioSystem, AudioSystemsAliveTogetherShareTheOutput) {
  eng::AudioSystem first(true);
  {
    eng::AudioSystem second(true);
    second.playOnce(gameSound("sounds/star.wav"));
    EXPECT_TRUE(second.decoded("sounds/star.wav"));
  }
  // The first one still plays after the second has closed its share.
  first.playOnce(gameSound("sounds/win.wav"));
  EXPECT_TRUE(first.decoded("sounds/win.wav"));
  first.playMusic(gameSound("sounds/meadow_music.ogg"));
  EXPECT_TRUE(first.musicPlaying());
}

TEST(AudioSource, AudioSourcePlaysItsClipOrAGivenOneThroughTheRuntime) {
  test::TestGame game;
  eng::GameObject& o = game.make("speaker");
  auto& source = o.add<eng::AudioSource>();
  source.clip = gameSound("sounds/heart.wav");
  game.step(1);
  EXPECT_TRUE(game.audio.played().empty()) << "played without playOnAwake";
  source.play();
  source.playOneShot(gameSound("sounds/punch.wav"));
  source.playOneShot(nullptr);
  EXPECT_EQ(game.audio.played(), (std::vector<std::string>{"sounds/heart.wav", "sounds/punch.wav"}));
  EXPECT_FALSE(game.audio.musicPlaying());
}

TEST(AudioSource, AudioSourceOnAwakeStartsAtCreationAndALoopIsTheMusic) {
  test::TestGame game;
  eng::GameObject& music = game.make("music");
  auto& track = music.add<eng::AudioSource>();
  track.clip = gameSound("sounds/meadow_music.ogg");
  track.loop = true;
  track.playOnAwake = true;
  eng::GameObject& ping = game.make("ping");
  auto& once = ping.add<eng::AudioSource>();
  once.clip = gameSound("sounds/checkpoint.wav");
  once.playOnAwake = true;
  eng::GameObject& mute = game.make("mute");
  mute.add<eng::AudioSource>().playOnAwake = true;  // no clip: nothing
  game.step(1);
  EXPECT_EQ(game.audio.played(), (std::vector<std::string>{"sounds/meadow_music.ogg", "sounds/checkpoint.wav"}));
  EXPECT_TRUE(game.audio.musicPlaying());
}

}  // namespace
