#pragma once
// What every pickup does when the girl takes it (her own reaction is the player
// controller's): its taken animation, its sound, and removal half a second later.
#include <string>
#include <string_view>

#include "engine/core/game_object.h"
#include "engine/core/runtime.h"

namespace eng {
class Animator;
class AudioSource;
}  // namespace eng

namespace game {

inline constexpr float kTakenLifetime = 0.5f;

// Sets `takenParameter` on the animator (when there is one and the name is not empty),
// plays the item's sound from its start and schedules the item's removal.
void takeItem(eng::GameObject& item, eng::Animator* animator, std::string_view takenParameter,
              eng::AudioSource* sound);

}  // namespace game
