/*
 * Looks up the animator and sound source in start(); the message bound in describe() then drives
 * both, skipping whichever is null.
 */
#include "game/enemies/canhao.h"

#include "game/common/vocabulary.h"

namespace game {

namespace {
constexpr int kFire = 1;
}

void Canhao::describe(eng::ClassBuilder<Canhao>& c) { c.message(std::string(msg::Atirar), &Canhao::Atirar); }

void Canhao::start() {
  animator = ownPart<eng::Animator>("Animator");
  source = ownPart<eng::AudioSource>("AudioSource");
}

void Canhao::Atirar(int a) {
  const bool fire = a == kFire;
  // Nothing here ends the shot by itself: the parameter stays true until a value other than 1
  // arrives.
  if (animator != nullptr) animator->setBool(param::Atirou, fire);
  if (fire && source != nullptr) source->play();
}

}  // namespace game
