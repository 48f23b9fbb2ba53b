#include "engine/audio/audio_system.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <algorithm>
#include <cctype>
#include <cstdint>
#include <map>
#include <set>

#include "engine/audio/clip_decoder.h"
#include "engine/audio/limiter.h"
#include "engine/audio/sound_asset.h"
#include "engine/core/log.h"
#include "engine/core/math.h"

namespace eng {

namespace {

constexpr int kChannels = 16;
// Frames per device buffer: about 23 ms of latency on a real device. The silent driver
// takes small ones, since closing an output sleeps for two buffers after the one under way
// (about 70 ms with the large ones, 5 ms with these), and every headless run and test closes
// one. Not smaller: at 64 frames SDL_mixer stops a looping Ogg track at once, and below 44
// SDL's silent driver spins instead of sleeping between buffers.
constexpr int kDeviceBufferFrames = 1024;
constexpr int kSilentBufferFrames = 128;

// SDL_mixer has one output per process; audio systems share it. The first one decides
// whether it is the real device or the dummy driver.
struct MixerSession {
  int users = 0;
  bool open = false;
  bool dummy = false;
  int channels = 2;
  std::unique_ptr<Limiter> limiter;  // on the mixed output, while the mixer is open
};
MixerSession& session() {
  static MixerSession s;
  return s;
}

// Runs on SDL's audio thread with the whole mix of one buffer, before it goes to the device.
void limitMix(void* udata, Uint8* stream, int len) {
  MixerSession& s = *static_cast<MixerSession*>(udata);
  if (s.limiter == nullptr || len <= 0) return;
  const std::size_t frames = static_cast<std::size_t>(len) / (sizeof(float) * static_cast<std::size_t>(s.channels));
  s.limiter->process(reinterpret_cast<float*>(stream), frames, s.channels);
}

// The mixer works in floats: SDL_mixer adds float channels without clipping them, so music
// and effects together may pass full scale, and the limiter brings the sum back under it
// before SDL converts it for the device. (Mixed in 16 bits, every sum past full scale
// clipped: a crackle.)
bool openMixer(int bufferFrames) {
  if (Mix_OpenAudio(MIX_DEFAULT_FREQUENCY, AUDIO_F32SYS, 2, bufferFrames) != 0) return false;
  Mix_AllocateChannels(kChannels);
  MixerSession& s = session();
  int frequency = 0, channels = 0;
  Uint16 format = 0;
  if (Mix_QuerySpec(&frequency, &format, &channels) != 0 && format == AUDIO_F32SYS && channels > 0) {
    s.channels = channels;
    s.limiter = std::make_unique<Limiter>(frequency);
    Mix_SetPostMix(limitMix, &s);
  }
  return true;
}

void closeMixer() {
  Mix_SetPostMix(nullptr, nullptr);
  Mix_HaltChannel(-1);
  Mix_CloseAudio();
  session().limiter.reset();
}

// Brings up the audio subsystem on the named driver (null: SDL's choice, which honours
// the SDL_AUDIODRIVER environment variable).
bool initAudio(const char* driver) {
  // Override: an SDL_AUDIODRIVER in the environment must not bring back a real device.
  if (driver != nullptr) SDL_SetHintWithPriority(SDL_HINT_AUDIODRIVER, driver, SDL_HINT_OVERRIDE);
  const bool ok = SDL_InitSubSystem(SDL_INIT_AUDIO) == 0;
  if (driver != nullptr) SDL_ResetHint(SDL_HINT_AUDIODRIVER);
  return ok;
}

// Sound problems are warnings: the game goes on without that sound.
void warn(Log* log, const std::string& line) {
  if (log != nullptr) log->warning(line);
}

// Ogg files are the music tracks: streamed by Mix_LoadMUS, never decoded whole ahead.
bool isOgg(const std::string& path) {
  if (path.size() < 4) return false;
  std::string ext = path.substr(path.size() - 4);
  std::transform(ext.begin(), ext.end(), ext.begin(), [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
  return ext == ".ogg";
}

}  // namespace

struct AudioSystem::Impl {
  Log* log = nullptr;
  bool noOutput = false;  // AudioOutput::None: never joins the mixer session
  bool pending = false;   // a deferred device output, not opened yet
  SoundRef pendingMusic;  // the music asked for meanwhile, started when it opens
  bool joined = false;
  std::map<std::string, Mix_Chunk*> chunks;
  std::map<std::string, Mix_Music*> music;
  std::map<std::string, std::string> undecodable;  // effects, with SDL_mixer's reason
  std::set<std::string> failed;  // reported once each

  // Decoding ahead: asked for before a deferred output opened; the worker, while it runs;
  // the latest clip (sound_asset.h) already looked at; the clips given to it.
  bool aheadWanted = false;
  std::unique_ptr<ClipDecoder> ahead;
  std::uint64_t seenClip = 0;
  std::set<std::string> askedAhead;
  DecodeCounts counts;

  void report(const std::string& path, const std::string& why) {
    if (failed.insert(path).second) warn(log, "audio: cannot decode " + path + ": " + why);
  }
  // Gives the worker the effects made since the last look that nobody decoded yet.
  void takeNewClips() {
    if (ahead == nullptr) return;
    const std::uint64_t latest = latestSoundSerial();
    if (latest == seenClip) return;
    forEachSoundMadeAfter(seenClip, [&](const SoundAsset& clip) {
      seenClip = std::max(seenClip, clip.serial());
      if (clip.fullPath.empty() || isOgg(clip.fullPath)) return;
      if (chunks.count(clip.path) != 0 || undecodable.count(clip.path) != 0) return;
      if (askedAhead.insert(clip.path).second) ahead->request(clip.path, clip.fullPath);
    });
    seenClip = std::max(seenClip, latest);
  }
  // Takes what the worker finished into the cache.
  void collect() {
    if (ahead == nullptr) return;
    for (ClipDecoder::Decoded& d : ahead->collect()) {
      ++counts.ahead;
      if (d.chunk == nullptr) undecodable.emplace(d.path, d.error);
      else if (!chunks.emplace(d.path, d.chunk).second) Mix_FreeChunk(d.chunk);  // never played
    }
  }
  // The decoded clip, decoded here when the worker has not got to it; null when it does
  // not decode (reported once).
  Mix_Chunk* chunkFor(const SoundAsset& clip) {
    collect();
    auto it = chunks.find(clip.path);
    if (it != chunks.end()) return it->second;
    if (ahead != nullptr && undecodable.count(clip.path) == 0 && ahead->claim(clip.path)) {
      collect();
      it = chunks.find(clip.path);
      if (it != chunks.end()) return it->second;
    }
    if (const auto bad = undecodable.find(clip.path); bad != undecodable.end()) {
      report(clip.path, bad->second);
      return nullptr;
    }
    ++counts.onPlay;
    Mix_Chunk* chunk = Mix_LoadWAV(clip.fullPath.c_str());
    if (chunk == nullptr) {
      const std::string why = Mix_GetError();
      undecodable.emplace(clip.path, why);
      report(clip.path, why);
      return nullptr;
    }
    chunks.emplace(clip.path, chunk);
    return chunk;
  }
};

AudioSystem::AudioSystem(AudioOutput output, Log* log, bool deferOpen) : impl_(std::make_unique<Impl>()) {
  impl_->log = log;
  // No output: the mixer session is left alone (nothing opened, nothing to close).
  if (output == AudioOutput::None) {
    impl_->noOutput = true;
    return;
  }
  if (deferOpen && output == AudioOutput::Device) {
    impl_->pending = true;
    return;
  }
  open(output);
}

void AudioSystem::openOutput() {
  if (!impl_->pending) return;
  impl_->pending = false;
  open(AudioOutput::Device);
  if (impl_->aheadWanted) startDecodingAhead();
  if (impl_->pendingMusic) startMusic(impl_->pendingMusic);
  impl_->pendingMusic = nullptr;
}

void AudioSystem::decodeAhead() {
  if (impl_->noOutput) return;
  if (impl_->pending) {
    impl_->aheadWanted = true;
    return;
  }
  startDecodingAhead();
}

void AudioSystem::startDecodingAhead() {
  if (!impl_->joined || impl_->ahead != nullptr) return;
  impl_->ahead = std::make_unique<ClipDecoder>();
  impl_->takeNewClips();
}

void AudioSystem::waitForDecodingAhead() {
  if (impl_->ahead == nullptr) return;
  impl_->ahead->waitUntilIdle();
  impl_->collect();
}

void AudioSystem::open(AudioOutput output) {
  Log* log = impl_->log;
  MixerSession& s = session();
  if (s.users++ > 0) {
    impl_->joined = s.open;
    return;
  }
  Mix_Init(MIX_INIT_OGG);
  if (output == AudioOutput::Device) {
    if (initAudio(nullptr)) {
      if (openMixer(kDeviceBufferFrames)) {
        s.open = true;
        s.dummy = false;
      } else {
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
      }
    }
    if (!s.open) warn(log, std::string("audio: no sound device (") + SDL_GetError() + "), playing silently");
  }
  if (!s.open) {
    if (initAudio("dummy") && openMixer(kSilentBufferFrames)) {
      s.open = true;
      s.dummy = true;
    } else {
      if (log != nullptr) log->error(std::string("audio: even the silent driver failed (") + SDL_GetError() + "); sounds are not decoded");
    }
  }
  impl_->joined = s.open;
}

AudioSystem::~AudioSystem() {
  if (impl_->noOutput || impl_->pending) return;
  // The worker first: it decodes for the output that is about to close.
  impl_->ahead.reset();
  for (auto& [path, chunk] : impl_->chunks) Mix_FreeChunk(chunk);
  for (auto& [path, mus] : impl_->music) Mix_FreeMusic(mus);  // halts it when it plays
  MixerSession& s = session();
  if (--s.users > 0) return;
  if (s.open) {
    closeMixer();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
  }
  Mix_Quit();
  s = MixerSession{};
}

bool AudioSystem::silent() const { return impl_->noOutput || impl_->pending || !session().open || session().dummy; }

void AudioSystem::notePlayed(const std::string& path) {
  // Dropping the older half at twice the kept length costs one move per play on average.
  if (played_.size() >= 2 * kPlayedKept) played_.erase(played_.begin(), played_.begin() + kPlayedKept);
  played_.push_back(path);
}

void AudioSystem::playOnce(const SoundRef& clip, float volume) {
  if (!clip) return;
  notePlayed(clip->path);
  if (!impl_->joined) return;
  impl_->takeNewClips();
  Mix_Chunk* chunk = impl_->chunkFor(*clip);
  if (chunk == nullptr) return;
  const int channel = Mix_PlayChannel(-1, chunk, 0);
  if (channel >= 0) Mix_Volume(channel, static_cast<int>(clamp01(volume) * soundLevel_ * MIX_MAX_VOLUME));
}

void AudioSystem::playMusic(const SoundRef& clip, float volume) {
  if (!clip) {
    if (impl_->joined) Mix_HaltMusic();
    currentMusic_.clear();
    impl_->pendingMusic = nullptr;
    return;
  }
  notePlayed(clip->path);
  musicOwnVolume_ = clamp01(volume);
  if (impl_->noOutput || impl_->pending) {
    currentMusic_ = clip->path;  // plays as far as anyone can tell
    if (impl_->pending) impl_->pendingMusic = clip;
    return;
  }
  startMusic(clip);
}

void AudioSystem::startMusic(const SoundRef& clip) {
  if (!impl_->joined) return;
  // A scene's music starts as the scene does: its effects go to the worker now.
  impl_->takeNewClips();
  if (clip->path == currentMusic_ && Mix_PlayingMusic() != 0) {
    Mix_VolumeMusic(static_cast<int>(musicVolume() * MIX_MAX_VOLUME));
    return;
  }
  auto it = impl_->music.find(clip->path);
  if (it == impl_->music.end()) {
    Mix_Music* mus = Mix_LoadMUS(clip->fullPath.c_str());
    if (mus == nullptr) {
      impl_->report(clip->path, Mix_GetError());
      return;
    }
    it = impl_->music.emplace(clip->path, mus).first;
  }
  Mix_VolumeMusic(static_cast<int>(musicVolume() * MIX_MAX_VOLUME));
  Mix_PlayMusic(it->second, -1);
  currentMusic_ = clip->path;
}

void AudioSystem::setLevels(float music, float sound) {
  musicLevel_ = clamp01(music);
  soundLevel_ = clamp01(sound);
  if (impl_->joined) Mix_VolumeMusic(static_cast<int>(musicVolume() * MIX_MAX_VOLUME));
}

bool AudioSystem::musicPlaying() const {
  if (impl_->noOutput || impl_->pending) return !currentMusic_.empty();
  return impl_->joined && Mix_PlayingMusic() != 0;
}

bool AudioSystem::decoded(const std::string& path) const {
  impl_->collect();
  return impl_->chunks.count(path) != 0 || impl_->music.count(path) != 0;
}

AudioSystem::DecodeCounts AudioSystem::decodeCounts() const {
  impl_->collect();
  return impl_->counts;
}

}  // namespace eng
