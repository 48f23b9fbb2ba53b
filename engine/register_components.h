#pragma once
namespace eng {
class ClassRegistry;
// Makes the engine's own components (bodies, colliders, renderers, animator, audio source,
// camera, GUI elements) known to data by their class names.
void registerEngineComponents(ClassRegistry& registry);
}  // namespace eng
