#include "engine/audio/audio_system.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <map>
#include <set>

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

}  // namespace

struct AudioSystem::Impl {
  Log* log = nullptr;
  bool noOutput = false;  // AudioOutput::None: never joins the mixer session
  bool pending = false;   // a deferred device output, not opened yet
  SoundRef pendingMusic;  // the music asked for meanwhile, started when it opens
  bool joined = false;
  std::map<std::string, Mix_Chunk*> chunks;
  std::map<std::string, Mix_Music*> music;
  std::set<std::string> failed;  // reported once each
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
  if (impl_->pendingMusic) startMusic(impl_->pendingMusic);
  impl_->pendingMusic = nullptr;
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
  auto it = impl_->chunks.find(clip->path);
  if (it == impl_->chunks.end()) {
    Mix_Chunk* chunk = Mix_LoadWAV(clip->fullPath.c_str());
    if (chunk == nullptr) {
      if (impl_->failed.insert(clip->path).second)
        warn(impl_->log, "audio: cannot decode " + clip->path + ": " + Mix_GetError());
      return;
    }
    it = impl_->chunks.emplace(clip->path, chunk).first;
  }
  const int channel = Mix_PlayChannel(-1, it->second, 0);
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
  if (clip->path == currentMusic_ && Mix_PlayingMusic() != 0) {
    Mix_VolumeMusic(static_cast<int>(musicVolume() * MIX_MAX_VOLUME));
    return;
  }
  auto it = impl_->music.find(clip->path);
  if (it == impl_->music.end()) {
    Mix_Music* mus = Mix_LoadMUS(clip->fullPath.c_str());
    if (mus == nullptr) {
      if (impl_->failed.insert(clip->path).second)
        warn(impl_->log, "audio: cannot decode " + clip->path + ": " + Mix_GetError());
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
  return impl_->chunks.count(path) != 0 || impl_->music.count(path) != 0;
}

}  // namespace eng
