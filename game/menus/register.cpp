#include "engine/core/class_registry.h"
#include "game/menus/menu_focus.h"
#include "game/menus/menu_label.h"
#include "game/register_behaviours.h"

namespace game {

void registerMenuBehaviours(eng::ClassRegistry& registry) {
  registry.add<MenuFocus>();
  registry.add<MenuLabel>();
}

}  // namespace game
