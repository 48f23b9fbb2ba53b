/*
 * Passes the address from the settings to the services when pressed.
 */
#include "game/menus/policy_button.h"

#include "engine/core/services.h"

namespace game {

void PolicyButton::onPress() { runtime().services().openUrl(runtime().settings().values().privacyPolicyUrl); }

}  // namespace game
