#pragma once
// Builders for the tests of the flying and swimming enemies: each one on a kinematic body
// with a solid box, as its template puts it, and the girl and attack objects that meet it.
#include <string>

#include "game/player_objects/explosion.h"
#include "tests/game/behaviour_test_helpers.h"

namespace airtest {

inline constexpr const char* kBurst = "FlyerBurst";

template <class T>
struct Placed {
  eng::GameObject* object = nullptr;
  T* behaviour = nullptr;
  eng::ObjectRef ref;
};

// An enemy of class T at `at`, moved only by its own behaviour; `sound` is its death sound.
template <class T>
Placed<T> place(test::TestGame& game, eng::Vec3 at, const std::string& tag = "EnemyFly",
                const std::string& sound = "rat_die.wav") {
  eng::GameObject& o = game.make(T::kClassName, tag, at);
  auto& body = o.add<eng::Rigidbody2D>();
  body.type = "kinematic";
  test::addBox(o, false, {0.8f, 0.7f});
  o.add<eng::Animator>();
  test::addSound(o, sound);
  auto& b = o.add<T>();
  if constexpr (requires { b.explosion; }) b.explosion = test::prefabWith<game::Explosion>(kBurst);
  return {&o, &b, o.ref()};
}

// A trigger tagged `tag` (an egg, a punch) at `at`, on a dynamic body without gravity.
inline eng::GameObject& placeTrigger(test::TestGame& game, const std::string& tag, eng::Vec3 at) {
  eng::GameObject& o = game.make(tag, tag, at);
  test::addBody(o, 0);
  test::addBox(o, true, {0.5f, 0.5f});
  return o;
}

inline int bursts(test::TestGame& game) {
  int n = 0;
  for (const eng::GameObject* o : game.scene().allObjects()) n += o->name() == kBurst ? 1 : 0;
  return n;
}

inline bool facesRight(const eng::GameObject& o) { return o.eulerAngles().y == 0; }

}  // namespace airtest
