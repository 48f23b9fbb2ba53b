/*
 * Serves two kinds of button with one class: without confirmed a press only shows the question,
 * with it the press erases the progress. The reset rewrites the store, saves it and only then
 * leaves the scene.
 */
#include "game/menus/config_button.h"

#include "game/common/store_keys.h"
#include "game/common/vocabulary.h"
#include "game/menus/level_keys.h"

namespace game {

namespace {
constexpr int kFreshLives = 3;
constexpr float kFreshLevelTime = 500.0f;
}  // namespace

void ConfigButton::describe(eng::ClassBuilder<ConfigButton>& c) {
  c.field("confirmScreen", &ConfigButton::confirmScreen).field("confirmed", &ConfigButton::confirmed);
}

void ConfigButton::onPress() {
  if (confirmed) {
    ResetProgress();
    return;
  }
  // Erasing a whole game on one stray touch is never what a player wants: ask first.
  eng::GameObject* screen = confirmScreen.get();
  if (screen == nullptr) {
    reportMissing("confirmScreen (progress is not reset without asking)");
    return;
  }
  screen->setPosition({0, 0, 0});
}

void ConfigButton::ResetProgress() {
  // A second press before the scene changes must not run the reset again.
  if (done_) return;
  done_ = true;
  // This must come before the setFloat below: it deletes the time key too, and would take the
  // fresh level time with it.
  deleteAttemptKeys(store());
  store().setInt(std::string(key::Balas), 0);
  store().setInt(std::string(key::Vidas), kFreshLives);
  store().setFloat(std::string(key::Time), kFreshLevelTime);
  writeFreshLevelKeys(store());
  // Saved once, after all the writes and before the scene is left.
  store().save();
  log("progress reset");
  runtime().loadScene(scene::Boot);
}

}  // namespace game
