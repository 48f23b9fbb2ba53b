/*
 * Finds the girl once, keeps a reference to her, and places attack objects beside her until their
 * timed removal.
 */
#include "game/player_objects/follow_girl.h"

#include <string>

#include "engine/core/runtime.h"
#include "game/common/vocabulary.h"

namespace game {

eng::ObjectRef findGirlFor(eng::GameObject& self, std::string_view who) {
  eng::GameObject* girl = self.scene().findWithTag(tag::Player);
  if (girl == nullptr) {
    self.scene().runtime().log().info(std::string(who) + " on \"" + self.name() +
                                      "\": no object tagged \"Player\"; it stays where it is");
  }
  return girl;
}

void holdInFront(eng::GameObject& self, const eng::GameObject& girl) {
  const eng::Vec3 at = girl.position();
  // The test is exact: with her at x 3, a rotation of 0 gives x 4, and any other angle, even a
  // slight one, gives x 2.
  const float side = girl.eulerAngles().y == 0 ? 1.0f : -1.0f;
  self.setPosition({at.x + side, at.y, 0});
}

void FollowsGirl::start() {
  player = findGirlFor(object(), info().name);
  scene().destroy(object(), kLifetime);
}

void HeldInFrontOfGirl::update() {
  if (const eng::GameObject* girl = player.get()) holdInFront(object(), *girl);
}

}  // namespace game
