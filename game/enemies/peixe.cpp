/*
 * Drives a swimmer by its horizontal distance to the girl. start finds her and, except for the
 * shark, draws a tint; update moves it while she is in range, until continuarNadando latches.
 */
#include "game/enemies/peixe.h"

#include <array>
#include <cmath>

#include "game/common/facing.h"
#include "game/common/vocabulary.h"

namespace game {

namespace {
// Indexed by colorPeixe - 1.
constexpr std::array<eng::Color, 4> kTints = {
    eng::Color{1, 0.9215686f, 0.0156863f, 1},  // 1 yellow
    eng::Color{0, 1, 0, 1},                    // 2 green
    eng::Color{1, 0, 1, 1},                    // 3 magenta
    eng::Color::fromBytes(242, 148, 0),        // 4 orange
};
}  // namespace

void Peixe::describe(eng::ClassBuilder<Peixe>& c) {
  c.field("speed", &Peixe::speed).field("attackDistance", &Peixe::attackDistance).field("isTubarao", &Peixe::isTubarao);
}

void Peixe::start() {
  player = scene().findWithTag(tag::Player);
  // For a shark the animator pointer also stays null.
  if (isTubarao) return;
  animator = object().get<eng::Animator>();
  colorPeixe = random().range(1, static_cast<int>(kTints.size()));
  if (auto* sprite = ownPart<eng::SpriteRenderer>("SpriteRenderer")) {
    sprite->color = kTints[static_cast<std::size_t>(colorPeixe - 1)];
  }
}

void Peixe::update() {
  // Must come before MoveForward, which follows the facing: this makes a positive speed swim left.
  face(object(), false);
  if (!player) {
    reportMissing("the girl (an object tagged \"Player\")");
    return;
  }
  const float d = std::fabs(player->position().x - object().position().x);
  if (d <= attackDistance && !continuarNadando) MoveForward(speed);
  // With attackDistance 30 it swims from 30 down to 20, still moving in the step that sets the
  // flag. Below 10 the limit is negative, so the flag is never set.
  if (d <= attackDistance - kStopMargin) continuarNadando = true;
}

}  // namespace game
