#pragma once
// A scene owns its objects and its physics world. It runs one frame step in a fixed order
// (physics, contacts, frame steps, removals) and creates objects from templates.
#include <cstdint>
#include <limits>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/game_object.h"
#include "engine/core/object_desc.h"

namespace eng {

class Runtime;
class PhysicsWorld;

class Scene {
 public:
  Scene(Runtime& runtime, int buildIndex);
  ~Scene();
  Scene(const Scene&) = delete;
  Scene& operator=(const Scene&) = delete;

  Runtime& runtime() const { return runtime_; }
  int buildIndex() const { return buildIndex_; }
  PhysicsWorld& physics() const { return *physics_; }

  // An empty object at the origin. Its components' creation callbacks run when the scene
  // starts (for objects made before) or when start() is next called.
  GameObject& createObject(std::string name);
  // Builds every object of a scene description, links fields, then runs creation callbacks.
  // Returns false with `error` set when a field cannot be stored.
  bool build(const SceneDesc& desc, std::string& error);
  // Creates a copy of a template (or of a scene object) at a world position and rotation;
  // its creation callbacks run at once, its first frame step comes in the next frame step.
  GameObject* instantiate(const ObjectDesc& templ, Vec3 position, Vec3 euler);
  GameObject* instantiate(const Prefab& prefab, Vec3 position, Vec3 euler);

  // Removes the object (and its children) at the end of the frame step in which `delay`
  // seconds of game time have passed. When removal is asked several times, the earliest wins.
  void destroy(GameObject& object, float delaySeconds = 0);

  GameObject* findWithTag(std::string_view tag) const;
  GameObject* find(std::string_view name) const;
  std::vector<GameObject*> findAllWithTag(std::string_view tag) const;
  // Every object of the scene, in creation order.
  std::vector<GameObject*> allObjects() const;
  // Sends a named message to every active object; a receiver that fails is logged and
  // the message goes on to the next one.
  void broadcast(std::string_view method, const MessageArg& arg = {});

  // Runs creation callbacks of components that have not had theirs yet. The runtime calls
  // it at the start of every frame step, so components added in code start there.
  void start();
  void markStartPending() { startPending_ = true; }
  // Counts the components added to objects of this scene: who caches what an object's
  // components are compares it instead of looking at the object.
  void noteComponentAdded() { ++componentsAdded_; }
  std::uint64_t componentsAdded() const { return componentsAdded_; }
  // One frame step without physics or rendering: the frame steps of every active component
  // that existed when the step began, then the removals that are due.
  void updateComponents();
  void processRemovals();
  // `object` got a component with a frame step: the frame steps visit it from now on (and
  // skip the many objects that have none, such as tiles and scenery).
  void noteUpdater(GameObject& object);

  std::size_t objectCount() const { return objects_.size(); }
  // The object at `index` (0 .. objectCount() - 1) in creation order: walks the scene
  // without copying the list (the renderer, every frame).
  GameObject& objectAt(std::size_t index) const { return *objects_[index]; }

 private:
  GameObject& createFromDesc(const ObjectDesc& desc, GameObject* parent, std::map<int, ObjectRef>& ids,
                             std::vector<std::pair<GameObject*, const ObjectDesc*>>& made);
  bool linkFields(const std::vector<std::pair<GameObject*, const ObjectDesc*>>& made,
                  const std::map<int, ObjectRef>& ids, std::string& error);
  void removeNow(GameObject& object);

  Runtime& runtime_;
  int buildIndex_;
  std::unique_ptr<PhysicsWorld> physics_;
  std::vector<std::shared_ptr<GameObject>> objects_;
  std::uint64_t nextSerial_ = 0;
  // The objects with a component that has a frame step, in creation order; those noted
  // while the frame steps run join after them.
  std::vector<GameObject*> updaters_;
  std::vector<GameObject*> pendingUpdaters_;
  bool updating_ = false;
  void addPendingUpdaters();
  std::map<GameObject*, double> removals_;  // object -> game time at which it goes
  double earliestRemoval_ = std::numeric_limits<double>::infinity();  // of removals_
  bool startPending_ = false;
  std::uint64_t componentsAdded_ = 0;
};

}  // namespace eng
