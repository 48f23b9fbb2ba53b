/*
 * Checks the target scene before anything else happens, so a refused press makes no sound and only
 * leaves a log line. An accepted press plays the object's sound, if it has one, and loads the
 * scene.
 */
#include "game/menus/game_over_button.h"

#include <string>

#include "game/common/vocabulary.h"

namespace game {

void GameOverButton::describe(eng::ClassBuilder<GameOverButton>& c) { c.field("toScene", &GameOverButton::toScene); }

void GameOverButton::onPress() {
  if (toScene != scene::MainMenu && toScene != scene::WorldSelection) {
    log("GameOverButton on \"" + object().name() + "\": scene " + std::to_string(toScene) +
        " is neither the main menu nor the world selection; press ignored");
    return;
  }
  if (auto* sound = object().get<eng::AudioSource>()) sound->play();
  runtime().loadScene(toScene);
}

}  // namespace game
