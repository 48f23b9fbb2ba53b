#pragma once
// Small builders shared by the tests of the level's small behaviours: bodies, colliders,
// templates made in code, and the game time an object lives.
#include <memory>
#include <string>

#include "engine/anim/animator.h"
#include "engine/audio/audio_source.h"
#include "engine/audio/sound_asset.h"
#include "engine/core/object_desc.h"
#include "engine/physics/collider.h"
#include "engine/physics/rigidbody.h"
#include "tests/support/test_game.h"

namespace test {

// A box collider of `size`, solid or trigger, added before the object starts.
inline eng::BoxCollider2D& addBox(eng::GameObject& o, bool trigger, eng::Vec2 size = {1, 1}) {
  auto& box = o.add<eng::BoxCollider2D>();
  box.trigger_ = trigger;
  box.size = size;
  return box;
}

// A dynamic body with the given gravity scale.
inline eng::Rigidbody2D& addBody(eng::GameObject& o, float gravityScale = 0) {
  auto& body = o.add<eng::Rigidbody2D>();
  body.type = "dynamic";
  body.initialGravityScale = gravityScale;
  return body;
}

// The girl as the contacts see her: named and tagged "Player", a dynamic box, no gravity
// unless asked.
inline eng::GameObject& makeGirl(TestGame& game, eng::Vec3 at, float gravityScale = 0,
                                 const std::string& name = "Player", eng::Vec2 size = {1, 1}) {
  eng::GameObject& girl = game.make(name, "Player", at);
  addBody(girl, gravityScale);
  addBox(girl, false, size);
  return girl;
}

// A sound clip of the data folder, by its file name under sounds/.
inline eng::SoundRef testSound(const std::string& file) {
  auto sound = std::make_shared<eng::SoundAsset>();
  sound->path = "sounds/" + file;
  sound->fullPath = std::string(DREAMHOP_SOURCE_DIR "/data/sounds/") + file;
  return sound;
}

// An audio source playing `file`.
inline eng::AudioSource& addSound(eng::GameObject& o, const std::string& file) {
  auto& source = o.add<eng::AudioSource>();
  source.clip = testSound(file);
  return source;
}

inline int timesPlayed(const TestGame& game, const std::string& file) {
  int n = 0;
  for (const auto& p : game.audio.played()) n += p == "sounds/" + file ? 1 : 0;
  return n;
}

// A template made in code: one object with one component of class T.
template <class T>
eng::Prefab prefabWith(const std::string& name, const std::string& tag = "Untagged") {
  auto desc = std::make_shared<eng::ObjectDesc>();
  desc->name = name;
  desc->tag = tag;
  eng::ComponentDesc component;
  component.cls = &eng::classInfo<T>();
  desc->components.push_back(component);
  return eng::Prefab{desc, {}};
}

// Steps one frame at a time until `ref` is removed; returns the game time that passed,
// or -1 when it is still there after `maxFrames`.
inline double secondsUntilGone(TestGame& game, const eng::ObjectRef& ref, int maxFrames = 600) {
  const double from = game.runtime.time().time();
  for (int i = 0; i < maxFrames && ref; ++i) game.step();
  return ref ? -1.0 : game.runtime.time().time() - from;
}

inline constexpr double kFrame = 1.0 / 60.0;

}  // namespace test
