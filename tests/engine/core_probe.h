#pragma once
// A component for the core tests that writes down every call it gets, in order.
#include <functional>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/game_object.h"

namespace coretest {

// Calls seen by every Probe, as "label.call".
inline std::vector<std::string>& events() {
  static std::vector<std::string> list;
  return list;
}

class Probe : public eng::Component {
 public:
  static constexpr const char* kClassName = "CoreProbe";
  static void describe(eng::ClassBuilder<Probe>& c) {
    c.field("label", &Probe::label)
        .field("speed", &Probe::speed)
        .field("count", &Probe::count)
        .field("target", &Probe::target)
        .message("Ping", &Probe::Ping)
        .message("Hit", &Probe::Hit)
        .message("Say", &Probe::Say);
  }

  void start() override { events().push_back(label + ".start"); }
  void update() override {
    ++updates;
    events().push_back(label + ".update");
    if (onUpdate) onUpdate(*this);
  }
  void onRemove() override {
    ++removes;
    events().push_back(label + ".remove");
  }
  void Ping() { events().push_back(label + ".Ping"); }
  void Hit(int n) { events().push_back(label + ".Hit " + std::to_string(n)); }
  void Say(const std::string& s) { events().push_back(label + ".Say " + s); }

  std::string label = "probe";
  float speed = 1.5f;
  int count = 3;
  eng::ObjectRef target;
  int updates = 0;
  int removes = 0;
  std::function<void(Probe&)> onUpdate;  // runs inside update()

  // Reach the runtime from a test's callback.
  using eng::Component::runtime;
  using eng::Component::scene;
};

// Knows "Ping" too, but fails when it gets it.
class Failing : public eng::Component {
 public:
  static constexpr const char* kClassName = "CoreFailing";
  static void describe(eng::ClassBuilder<Failing>& c) { c.message("Ping", &Failing::Ping); }
  void Ping() { throw std::runtime_error("broken receiver"); }
};

// No methods at all: messages pass it by.
class Quiet : public eng::Component {
 public:
  static constexpr const char* kClassName = "CoreQuiet";
};

}  // namespace coretest
