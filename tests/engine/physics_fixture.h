#pragma once
// Small scenes for the physics tests, built in code on the real runtime: static solids,
// triggers and bodies, each with a recorder that logs its contact callbacks.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "engine/core/game_object.h"
#include "engine/physics/collider.h"
#include "engine/physics/physics_world.h"
#include "engine/physics/rigidbody.h"
#include "tests/support/test_game.h"

namespace physics_test {

// Logs every contact callback of its object as "self kind phase other".
class ContactRecorder : public eng::Component {
 public:
  static constexpr const char* kClassName = "ContactRecorder";
  std::vector<std::string>* log = nullptr;

  void onCollisionEnter(eng::GameObject& o) override { add("collision enter", o); }
  void onCollisionStay(eng::GameObject& o) override { add("collision stay", o); }
  void onCollisionExit(eng::GameObject& o) override { add("collision exit", o); }
  void onTriggerEnter(eng::GameObject& o) override { add("trigger enter", o); }
  void onTriggerStay(eng::GameObject& o) override { add("trigger stay", o); }
  void onTriggerExit(eng::GameObject& o) override { add("trigger exit", o); }

 private:
  void add(const char* what, eng::GameObject& other) {
    if (log != nullptr) log->push_back(object().name() + " " + what + " " + other.name());
  }
};

// Moves its object by displacement every frame step (as the game's movers do).
class Mover : public eng::Component {
 public:
  static constexpr const char* kClassName = "Mover";
  eng::Vec3 perFrame;
  void update() override { object().translateWorld(perFrame); }
};

// How an object is simulated: a Rigidbody2D of some type, or colliders only.
enum class Body { None, Dynamic, Kinematic, Static };

inline const char* bodyName(Body b) {
  switch (b) {
    case Body::None: return "colliders only";
    case Body::Dynamic: return "dynamic";
    case Body::Kinematic: return "kinematic";
    case Body::Static: return "static";
  }
  return "?";
}

class PhysicsFixture : public ::testing::Test {
 protected:
  // An object with a box collider, a recorder and (unless Body::None) a rigid body.
  eng::GameObject& box(const std::string& name, eng::Vec2 at, eng::Vec2 size, Body body = Body::None,
                       bool trigger = false) {
    eng::GameObject& o = game.make(name, "Untagged", {at.x, at.y, 0});
    if (body != Body::None) {
      auto& rb = o.add<eng::Rigidbody2D>();
      rb.type = body == Body::Dynamic ? "dynamic" : body == Body::Kinematic ? "kinematic" : "static";
    }
    auto& c = o.add<eng::BoxCollider2D>();
    c.size = size;
    c.trigger_ = trigger;
    o.add<ContactRecorder>().log = &log;
    return o;
  }

  // The log since the last call.
  std::vector<std::string> take() {
    std::vector<std::string> out;
    out.swap(log);
    return out;
  }
  // The entries of one object (those starting with its name).
  static std::vector<std::string> of(const std::string& name, const std::vector<std::string>& entries) {
    std::vector<std::string> out;
    for (const auto& e : entries) {
      if (e.rfind(name + " ", 0) == 0) out.push_back(e);
    }
    return out;
  }
  static int count(const std::string& entry, const std::vector<std::string>& entries) {
    return static_cast<int>(std::count(entries.begin(), entries.end(), entry));
  }

  eng::PhysicsWorld& physics() { return game.scene().physics(); }
  eng::Rigidbody2D& rb(eng::GameObject& o) { return *o.get<eng::Rigidbody2D>(); }

  test::TestGame game;
  std::vector<std::string> log;
};

}  // namespace physics_test
