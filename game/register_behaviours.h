#pragma once
namespace eng {
class ClassRegistry;
}
namespace game {
// Makes every behaviour of the game known to data by its class name.
void registerBehaviours(eng::ClassRegistry& registry);

// One per folder, each in that folder's register.cpp.
void registerPlayerBehaviours(eng::ClassRegistry& registry);
void registerPlayerObjectBehaviours(eng::ClassRegistry& registry);
void registerEnemyBehaviours(eng::ClassRegistry& registry);
void registerLevelObjectBehaviours(eng::ClassRegistry& registry);
void registerCameraBehaviours(eng::ClassRegistry& registry);
void registerMenuBehaviours(eng::ClassRegistry& registry);
void registerAdBehaviours(eng::ClassRegistry& registry);
void registerBossBehaviours(eng::ClassRegistry& registry);
}  // namespace game
