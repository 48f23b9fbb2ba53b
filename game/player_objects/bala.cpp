/*
 * Gives a candy a random tint when it starts, once the shared candy setup has run.
 */
#include "game/player_objects/bala.h"

#include <array>

#include "engine/core/random.h"
#include "engine/render/sprite_renderer.h"

namespace game {

namespace {
// Indexed by colorBala - 1.
constexpr std::array<eng::Color, 4> kTints = {
    eng::Color::fromBytes(255, 235, 4),  // 1 yellow
    eng::Color::fromBytes(0, 255, 0),    // 2 green
    eng::Color::fromBytes(255, 0, 0),    // 3 red
    eng::Color::fromBytes(242, 148, 0),  // 4 orange
};
}  // namespace

void Bala::start() {
  Candy::start();
  colorBala = random().range(1, static_cast<int>(kTints.size()));
  if (auto* sprite = ownPart<eng::SpriteRenderer>("SpriteRenderer")) {
    // The draw counts from 1 and the table from 0, so a 3 reads index 2, red.
    sprite->color = kTints[static_cast<std::size_t>(colorBala - 1)];
  }
}

}  // namespace game
