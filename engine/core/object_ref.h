#pragma once
// A weak handle to a scene object, apart from GameObject so that field declarations can
// hold one without pulling in the whole object (which would make the headers circular).
#include <memory>

namespace eng {

class GameObject;

// A weak handle to a scene object: null after the object was removed or its scene unloaded.
class ObjectRef {
 public:
  ObjectRef() = default;
  ObjectRef(GameObject* object);  // NOLINT(google-explicit-constructor): refs are made from pointers everywhere
  // Null once the object is removed, even while something still holds it (the physics
  // world keeps a removed object until the exits of its contacts are dispatched).
  GameObject* get() const;
  GameObject* operator->() const { return get(); }
  explicit operator bool() const { return get() != nullptr; }
  bool operator==(const ObjectRef& o) const { return get() == o.get(); }

 private:
  // The weak pointer says whether the object still exists; the plain one saves locking it
  // (an atomic reference count) on every look (the game runs on one thread).
  std::weak_ptr<GameObject> ptr_;
  GameObject* object_ = nullptr;
};

}  // namespace eng
