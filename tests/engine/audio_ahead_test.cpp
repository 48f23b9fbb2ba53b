// Sound effects decoded ahead on a worker thread, on the real SDL_mixer (the silent dummy
// driver): a level's effects are decoded before they play, a sound played while the worker
// is at it is decoded once and plays, closing mid-queue stops the worker between clips and
// frees what it made, and an undecodable file is reported as before, once.
#include <gtest/gtest.h>

#include <SDL.h>
#include <SDL_mixer.h>

#include <unistd.h>

#include <cmath>
#include <cstdlib>
#include <cstdint>
#include <filesystem>
#include <fstream>

#include "engine/audio/audio_system.h"
#include "engine/audio/clip_decoder.h"
#include "engine/audio/sound_asset.h"
#include "engine/core/log.h"
#include "engine/data/scene_library.h"
#include "tests/support/audio_driver.h"
#include "tests/support/shared_audio.h"
#include "tests/support/test_game.h"

namespace {

namespace fs = std::filesystem;

eng::SoundRef gameSound(const std::string& path) {
  return std::make_shared<eng::SoundAsset>(path, DREAMHOP_SOURCE_DIR "/data/" + path);
}

// A temporary folder of sound files, removed at the end.
class SoundFolder {
 public:
  SoundFolder() : dir_(fs::temp_directory_path() / ("dreamhop_ahead_" + std::to_string(::getpid()))) {
    fs::create_directories(dir_);
  }
  ~SoundFolder() {
    std::error_code ignored;
    fs::remove_all(dir_, ignored);
  }
  SoundFolder(const SoundFolder&) = delete;
  SoundFolder& operator=(const SoundFolder&) = delete;

  // A mono 16-bit tone at 11025 Hz: long ones take the mixer a while to resample to the
  // output's rate, long enough to be caught in the middle.
  fs::path tone(const std::string& name, double seconds) {
    const fs::path file = dir_ / name;
    const std::uint32_t rate = 11025, frames = static_cast<std::uint32_t>(seconds * rate);
    const std::uint32_t bytes = frames * 2;
    std::ofstream out(file, std::ios::binary);
    const auto u32 = [&](std::uint32_t v) { out.write(reinterpret_cast<const char*>(&v), 4); };
    const auto u16 = [&](std::uint16_t v) { out.write(reinterpret_cast<const char*>(&v), 2); };
    out.write("RIFF", 4);
    u32(36 + bytes);
    out.write("WAVEfmt ", 8);
    u32(16);
    u16(1);  // PCM
    u16(1);  // mono
    u32(rate);
    u32(rate * 2);
    u16(2);
    u16(16);
    out.write("data", 4);
    u32(bytes);
    for (std::uint32_t i = 0; i < frames; ++i) u16(static_cast<std::uint16_t>(static_cast<std::int16_t>(8000 * std::sin(i * 0.05))));
    return file;
  }
  fs::path text(const std::string& name, const std::string& content) {
    const fs::path file = dir_ / name;
    std::ofstream(file) << content;
    return file;
  }

 private:
  fs::path dir_;
};

eng::SoundRef clipAt(const std::string& path, const fs::path& file) {
  return std::make_shared<eng::SoundAsset>(path, file.string());
}

TEST(AudioAhead, AudioALevelsEffectsAreDecodedBeforeTheyPlay) {
  // The level as the game loads it: its map and templates name the clips.
  test::TestGame game;
  eng::SceneLibrary library(DREAMHOP_SOURCE_DIR "/data", game.resources, game.registry);
  eng::SceneDesc desc;
  std::string error;
  ASSERT_TRUE(library.load(6, desc, error)) << error;
  ASSERT_TRUE(game.scene().build(desc, error)) << error;

  game.audio.decodeAhead();
  game.audio.waitForDecodingAhead();
  for (const char* effect : {"sounds/jump.wav", "sounds/candy.wav", "sounds/stomp.wav", "sounds/rat_die.wav"})
    EXPECT_TRUE(game.audio.decoded(effect)) << effect;
  const eng::AudioSystem::DecodeCounts before = game.audio.decodeCounts();
  EXPECT_GT(before.ahead, 10u);
  EXPECT_EQ(before.onPlay, 0u);

  // The girl's first jump and candy are not decoded in her frame.
  game.step(1);
  std::string jumpError;
  game.audio.playOnce(game.resources.sound("sounds/jump.wav", jumpError));
  game.audio.playOnce(game.resources.sound("sounds/candy.wav", jumpError));
  EXPECT_EQ(game.audio.decodeCounts().onPlay, 0u);
  EXPECT_EQ(game.audio.decodeCounts().ahead, before.ahead) << "nothing decoded twice";
  EXPECT_TRUE(game.log.captured().empty()) << game.log.captured().front();
}

TEST(AudioAhead, AudioASoundPlayedWhileTheWorkerIsAtItPlaysAndIsDecodedOnce) {
  // Played at once (most likely before the worker has it), a little later (most likely while
  // it decodes it), and once it is surely done: each way one decoding, and the sound plays.
  SoundFolder folder;
  const fs::path longTone = folder.tone("long.wav", 30.0);
  for (const int waitMs : {0, 2, 15, -1}) {
    SCOPED_TRACE(waitMs);
    eng::Log log;
    log.setQuiet(true);
    log.setCapture(true);
    eng::AudioSystem audio(true, &log);
    const eng::SoundRef first = clipAt("sounds/first.wav", longTone);
    const eng::SoundRef second = clipAt("sounds/second.wav", longTone);
    audio.decodeAhead();
    if (waitMs > 0) SDL_Delay(static_cast<Uint32>(waitMs));
    if (waitMs < 0) audio.waitForDecodingAhead();
    Mix_HaltChannel(-1);
    audio.playOnce(first);
    EXPECT_GE(Mix_Playing(-1), 1) << "it plays";
    audio.playOnce(second);
    audio.playOnce(first);
    audio.waitForDecodingAhead();
    EXPECT_TRUE(audio.decoded("sounds/first.wav"));
    EXPECT_TRUE(audio.decoded("sounds/second.wav"));
    const eng::AudioSystem::DecodeCounts counts = audio.decodeCounts();
    EXPECT_EQ(counts.ahead + counts.onPlay, 2u) << "ahead " << counts.ahead << ", on play " << counts.onPlay;
    if (waitMs < 0) {
      EXPECT_EQ(counts.onPlay, 0u);
    }
    EXPECT_TRUE(log.captured().empty()) << log.captured().front();
  }
}

TEST(AudioAhead, AudioClipsLoadedLaterGoToTheWorkerWithTheNextSoundOrMusicAndOggIsLeftToStream) {
  // A later scene's clips are made after the worker started; its music (or first sound)
  // hands them over.
  eng::AudioSystem audio(true);
  const eng::SoundRef menuMusic = gameSound("sounds/menu_music.ogg");
  audio.decodeAhead();
  audio.waitForDecodingAhead();
  EXPECT_FALSE(audio.decoded("sounds/menu_music.ogg")) << "music is not decoded whole: it streams when it plays";
  const eng::SoundRef hurt = gameSound("sounds/hurt.wav"), heart = gameSound("sounds/heart.wav");
  audio.playMusic(gameSound("sounds/meadow_music.ogg"));
  audio.waitForDecodingAhead();
  EXPECT_TRUE(audio.decoded("sounds/hurt.wav"));
  EXPECT_TRUE(audio.decoded("sounds/heart.wav"));
  const std::size_t onPlay = audio.decodeCounts().onPlay;
  audio.playOnce(hurt);
  audio.playOnce(heart);
  EXPECT_EQ(audio.decodeCounts().onPlay, onPlay);

  // The same file under two clips is one sound, decoded once.
  const eng::SoundRef again = gameSound("sounds/hurt.wav");
  const std::size_t ahead = audio.decodeCounts().ahead;
  audio.playOnce(again);
  audio.waitForDecodingAhead();
  EXPECT_EQ(audio.decodeCounts().ahead, ahead);
  EXPECT_EQ(audio.decodeCounts().onPlay, onPlay);
}

TEST(AudioAhead, AudioNothingIsDecodedAheadWithoutAnOutputOrBeforeADeferredOneOpens) {
  test::releaseSharedAudio();
  const eng::SoundRef jump = gameSound("sounds/jump.wav");
  {
    eng::AudioSystem none(eng::AudioOutput::None);
    none.decodeAhead();
    none.waitForDecodingAhead();
    EXPECT_FALSE(none.decoded("sounds/jump.wav"));
    EXPECT_EQ(SDL_WasInit(SDL_INIT_AUDIO), 0u);
  }
  // A window asks for it before its output opens: the worker starts with the output.
  const test::AudioDriver dummy("dummy");
  eng::AudioSystem deferred(eng::AudioOutput::Device, nullptr, true);
  deferred.decodeAhead();
  deferred.waitForDecodingAhead();
  EXPECT_FALSE(deferred.decoded("sounds/jump.wav"));
  EXPECT_EQ(SDL_WasInit(SDL_INIT_AUDIO), 0u);
  deferred.openOutput();
  deferred.waitForDecodingAhead();
  EXPECT_TRUE(deferred.decoded("sounds/jump.wav"));
  EXPECT_EQ(deferred.decodeCounts().onPlay, 0u);
}

TEST(AudioAhead, AudioClosingMidQueueStopsTheWorkerBetweenClipsAndFreesWhatItMade) {
  // Many long clips queued, some decoded and never played, one under way: the output closes
  // at once, after that one clip, and every chunk is freed (the sanitizer build would report
  // a leak).
  SoundFolder folder;
  const fs::path longTone = folder.tone("long.wav", 20.0);
  std::vector<eng::SoundRef> clips;
  for (int i = 0; i < 12; ++i) clips.push_back(clipAt("sounds/long_" + std::to_string(i) + ".wav", longTone));
  test::releaseSharedAudio();  // this one closes the output itself
  {
    eng::AudioSystem audio(true);
    audio.decodeAhead();
    audio.playOnce(clips[5]);  // one taken and played, the rest left to the worker
    SDL_Delay(5);
  }
  EXPECT_EQ(Mix_QuerySpec(nullptr, nullptr, nullptr), 0) << "the output closed with it";

  // The worker itself: a stop drops the queue and waits for the clip under way only.
  test::keepSharedAudio();
  eng::ClipDecoder decoder;
  for (int i = 0; i < 12; ++i) decoder.request("sounds/long_" + std::to_string(i) + ".wav", longTone.string());
  while (decoder.finished() == 0) SDL_Delay(1);  // one made and never collected
  decoder.stop();
  EXPECT_LT(decoder.finished(), 12u);
  EXPECT_EQ(decoder.queued(), 0u);
  decoder.request("sounds/late.wav", longTone.string());
  EXPECT_EQ(decoder.queued(), 0u) << "nothing after the stop";
  EXPECT_TRUE(decoder.collect().empty()) << "freed by the stop";
}

TEST(AudioAhead, AudioAnUndecodableFileIsReportedOnceWhenPlayedWhoeverDecodedIt) {
  // The worker found it broken first, or the play did: the same line as without the worker,
  // once, and only when the sound is played.
  SoundFolder folder;
  const fs::path bad = folder.text("bad.wav", "RIFF....WAVE this is not a sound");
  for (const bool workerFirst : {true, false}) {
    SCOPED_TRACE(workerFirst);
    eng::Log log;
    log.setQuiet(true);
    log.setCapture(true);
    eng::AudioSystem audio(true, &log);
    const eng::SoundRef clip = clipAt("sounds/bad.wav", bad);
    audio.decodeAhead();
    if (workerFirst) {
      audio.waitForDecodingAhead();
      EXPECT_TRUE(log.captured().empty()) << "not played yet";
    }
    audio.playOnce(clip);
    audio.playOnce(clip);
    audio.waitForDecodingAhead();
    audio.playOnce(clip);
    EXPECT_FALSE(audio.decoded("sounds/bad.wav"));
    ASSERT_EQ(log.captured().size(), 1u);
    EXPECT_EQ(log.captured()[0].rfind("audio: cannot decode sounds/bad.wav: ", 0), 0u) << log.captured()[0];
    EXPECT_GT(log.captured()[0].size(), std::string("audio: cannot decode sounds/bad.wav: ").size())
        << "with SDL_mixer's reason";
    const eng::AudioSystem::DecodeCounts counts = audio.decodeCounts();
    EXPECT_EQ(counts.ahead + counts.onPlay, 1u) << "not tried again at each play";
    EXPECT_EQ(audio.played().size(), 3u);
  }
}

}  // namespace
