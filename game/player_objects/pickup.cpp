#include "game/player_objects/pickup.h"

#include "engine/anim/animator.h"
#include "engine/audio/audio_source.h"

namespace game {

void takeItem(eng::GameObject& item, eng::Animator* animator, std::string_view takenParameter,
              eng::AudioSource* sound) {
  if (animator != nullptr && !takenParameter.empty()) animator->setBool(takenParameter, true);
  if (sound != nullptr) sound->play();
  // A second touch schedules again; the earliest removal wins.
  item.scene().destroy(item, kTakenLifetime);
}

}  // namespace game
