#pragma once
// Builders shared by the tests of the ground enemies and their projectiles: an enemy object
// with the parts its template gives it (body, box, animator, audio source), contacts made by
// calling the callbacks, and what a death leaves behind.
#include <gtest/gtest.h>

#include <string>

#include "game/enemies/ground_enemy.h"
#include "game/player_objects/explosion.h"
#include "tests/game/behaviour_test_helpers.h"

namespace test {

// Own clip of every test enemy's audio source, and the `dead` clip of those that have one.
inline constexpr const char* kOwnClip = "rat_die.wav";
inline constexpr const char* kDeadClip = "stomp.wav";
inline constexpr const char* kBurstName = "EnemyBurst";

// An enemy of class T at `at`, with a dynamic body (no gravity unless asked), a solid box,
// an animator, an audio source, the burst effect and the dead clip.
template <class T>
T& placeEnemy(TestGame& game, eng::Vec3 at, float gravityScale = 0, const std::string& tag = "Enemy") {
  eng::GameObject& o = game.make(T::kClassName, tag, at);
  addBody(o, gravityScale);
  addBox(o, false, {0.9f, 0.7f});
  o.add<eng::Animator>();
  addSound(o, kOwnClip);
  T& enemy = o.add<T>();
  enemy.explosion = prefabWith<game::Explosion>(kBurstName);
  enemy.dead = testSound(kDeadClip);
  return enemy;
}

// A plain object with a tag, for contacts called by hand.
inline eng::GameObject& tagged(TestGame& game, const std::string& tag, eng::Vec3 at = {}) {
  return game.make(tag, tag, at);
}

// What a death did, looked at right after the contact that caused it.
struct Aftermath {
  bool morreu = false;
  bool trigger = false;
  float speed = 0;
  int ownPlayed = 0;
  int deadPlayed = 0;
  bool burst = false;  // the explosion was left
};

inline Aftermath aftermath(TestGame& game, game::GroundEnemy& e) {
  Aftermath a;
  a.morreu = e.object().get<eng::Animator>()->getBool("morreu");
  a.trigger = e.object().get<eng::BoxCollider2D>()->isTrigger();
  a.speed = e.speed;
  a.ownPlayed = timesPlayed(game, kOwnClip);
  a.deadPlayed = timesPlayed(game, kDeadClip);
  a.burst = game.scene().find(kBurstName) != nullptr;
  return a;
}

inline bool logged(const TestGame& game, const std::string& text) {
  for (const auto& line : game.log.captured()) {
    if (line.find(text) != std::string::npos) return true;
  }
  return false;
}

}  // namespace test
