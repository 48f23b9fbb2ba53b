/*
 * Resets the stored count and saves it before stopping the runtime.
 */
#include "game/menus/quit_button.h"

#include "game/common/store_keys.h"

namespace game {

void QuitButton::onPress() {
  store().setInt(std::string(key::Ads), 0);
  store().save();
  runtime().quit();
}

}  // namespace game
