#pragma once
// Thrown projectiles: a one-time upward launch force (the body's gravity bends the path into
// an arc) and a steady forward flight along their own right axis, which points the way the
// thrower faced. Touching the girl or a projectile kill zone ("KillHole", capital H; the
// pits' "Killhole" does nothing to them) they burst 0.2 s later and fly on until then. They
// never hurt the girl themselves: her contact handling reacts to their tag.
#include "engine/behaviour.h"

namespace game {

struct ProjectileRules {
  bool launches;      // applies `altura` once, on its first frame step
  bool showsBurst;    // sets "explodiu" on its animator when it bursts
  bool hasAnimator;   // fetches its animator at creation (a missing one is reported)
};

class ThrownProjectile : public eng::Component {
 public:
  void start() override;
  void update() override;
  void onTriggerEnter(eng::GameObject& other) override;

  float speed = 0;   // world units per second forward
  float altura = 0;  // strength of the one upward launch force
  eng::Animator* animator = nullptr;
  bool atacou = false;  // the launch force has been applied
  int ramdom = 0;       // the draw that chose speed and altura

 protected:
  explicit ThrownProjectile(const ProjectileRules& rules) : rules_(rules) {}
  // Draws `ramdom` from 1 to 3 and returns it.
  int Draw();
  float sense_ = 1;  // -1 flies backwards along its right axis

 private:
  const ProjectileRules& rules_;
};

// The launch table of the slime and the banana: a slow high lob, a fast flat throw and a
// middle throw, equally likely.
struct Throw {
  float speed;
  float altura;
};
inline constexpr Throw kThrows[3] = {{2, 400}, {7, 200}, {4, 600}};

}  // namespace game
