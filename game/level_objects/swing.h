#pragma once
// A pendulum swing, turned about its own position (the pivot) by a signed angle per frame.
// For its first second it turns at the designer's `speed`; from then on it swings at half a
// degree per frame step, reversing every 2 seconds (60 degrees per half-swing at 60 frame
// steps per second). A designer `speed` of +0.5 centres the swing on its rest pose.
#include "game/level_objects/turning_platform.h"

namespace game {

class Swing : public TurningPlatform {
 public:
  void start() override { first = true; }
  void update() override;

  // Designer fields.
  float speed = 0;         // degrees per frame step; the designer's value only for the first second
  bool direction = false;  // the sense the next reversal gives (overwritten after the first second)
  float time = 0;          // kept for the level data; not read

  // Internal state.
  float intervalCount = 0;  // seconds in the current phase
  bool first = false;       // in the opening second
  bool second = false;      // in the regular swinging

 protected:
  // `turnSign` +1 turns by +speed, -1 by -speed; the two swings mirror each other.
  Swing(float turnSign, bool logsSettling) : turnSign_(turnSign), logsSettling_(logsSettling) {}
  template <class T>
  static void describeSwing(eng::ClassBuilder<T>& c) {
    c.field("speed", &Swing::speed).field("direction", &Swing::direction).field("time", &Swing::time);
    describePause(c);
  }

 private:
  void Reverse();
  float turnSign_;
  bool logsSettling_;
};

}  // namespace game
