/*
 * Builds object trees from descriptions, runs their callbacks and takes them away again. Objects
 * are made first, then their fields are linked, and only then do creation callbacks run, so a
 * field may name an object that comes later in the data. Objects live in one list in creation
 * order, which searches, frame steps and removals follow. The update list and the removal map hold
 * plain pointers to them, so destroy() only records a time, and processRemovals() drops those
 * pointers before it frees the objects.
 */
#include "engine/core/scene.h"

#include <algorithm>
#include <exception>
#include <limits>

#include "engine/core/runtime.h"
#include "engine/physics/physics_world.h"

namespace eng {

Scene::Scene(Runtime& runtime, int buildIndex)
    : runtime_(runtime), buildIndex_(buildIndex), physics_(std::make_unique<PhysicsWorld>(*this)) {}

Scene::~Scene() {
  // Components hear that their objects go before the physics world goes.
  for (auto& o : objects_) {
    if (o->isRemoved()) continue;
    for (const auto& c : o->components()) c->onRemove();
    o->markRemoved();
  }
  objects_.clear();
  physics_.reset();
}

GameObject& Scene::createObject(std::string name) {
  objects_.push_back(std::make_shared<GameObject>(*this, std::move(name)));
  objects_.back()->setSerial(nextSerial_++);
  return *objects_.back();
}

// Works depth first, so a parent exists before its children and made lists the tree in creation
// order. Id 0 is not registered, so no link can reach it; when an id repeats, the later object
// takes it.
GameObject& Scene::createFromDesc(const ObjectDesc& desc, GameObject* parent, std::map<int, ObjectRef>& ids,
                                  std::vector<std::pair<GameObject*, const ObjectDesc*>>& made) {
  GameObject& o = createObject(desc.name);
  o.setTag(desc.tag);
  o.setLayer(layerIndex(desc.layer));
  o.setActive(desc.active);
  if (parent != nullptr) o.setParent(parent);
  o.setLocalPosition(desc.position);
  o.setLocalEulerAngles(desc.euler);
  o.setLocalScale(desc.scale);
  for (const auto& cd : desc.components) {
    auto c = cd.cls->create();
    c->setClassInfo(cd.cls);
    // linkFields matches components to descriptions by index, so the order here must be that of
    // the data.
    o.addComponent(std::move(c));
  }
  if (desc.id != 0) ids[desc.id] = o.ref();
  made.emplace_back(&o, &desc);
  for (const auto& child : desc.children) createFromDesc(child, &o, ids, made);
  return o;
}

bool Scene::linkFields(const std::vector<std::pair<GameObject*, const ObjectDesc*>>& made,
                       const std::map<int, ObjectRef>& ids, std::string& error) {
  const ObjectResolver resolve = [&ids](int id) {
    const auto it = ids.find(id);
    return it == ids.end() ? ObjectRef{} : it->second;
  };
  for (const auto& [object, desc] : made) {
    for (std::size_t i = 0; i < desc->components.size(); ++i) {
      Component& c = *object->components()[i];
      for (const auto& [field, value] : desc->components[i].fields) {
        const std::string problem = field->set(c, value, resolve);
        if (!problem.empty()) {
          error = desc->source + ": object " + std::to_string(desc->id) + " \"" + desc->name + "\": " +
                  desc->components[i].cls->name + "." + field->name + " " + problem;
          return false;
        }
      }
    }
  }
  return true;
}

bool Scene::build(const SceneDesc& desc, std::string& error) {
  std::map<int, ObjectRef> ids;
  std::vector<std::pair<GameObject*, const ObjectDesc*>> made;
  for (const auto& od : desc.objects) createFromDesc(od, nullptr, ids, made);
  // On failure the objects already made stay in the scene, with no creation callbacks run from
  // here.
  if (!linkFields(made, ids, error)) return false;
  start();
  return true;
}

GameObject* Scene::instantiate(const ObjectDesc& templ, Vec3 position, Vec3 euler) {
  std::map<int, ObjectRef> ids;
  std::vector<std::pair<GameObject*, const ObjectDesc*>> made;
  GameObject& root = createFromDesc(templ, nullptr, ids, made);
  root.setPosition(position);
  root.setEulerAngles(euler);
  std::string error;
  // Unlike in build(), a bad field is only logged: linking stops there, later fields are left
  // unset, and the copy is still started and returned.
  if (!linkFields(made, ids, error)) runtime_.log().error(error);
  // Creation callbacks run at once, for the new objects only.
  for (const auto& [object, desc] : made) {
    for (const auto& c : object->components()) {
      if (!c->started()) {
        // Marked before the call, so a callback that leads back to start() cannot run it a second
        // time.
        c->markStarted();
        c->start();
      }
    }
  }
  return &root;
}

GameObject* Scene::instantiate(const Prefab& prefab, Vec3 position, Vec3 euler) {
  if (prefab.templ) return instantiate(*prefab.templ, position, euler);
  runtime_.log().error("cannot create a copy of a scene object without a template");
  return nullptr;
}

// Keeps the earliest time asked for. In calls made at game time 10, a delay of 3 gives 13, a delay
// of 1 then lowers it to 11, and a delay of 5 changes nothing. A negative delay counts as 0.
void Scene::destroy(GameObject& object, float delaySeconds) {
  if (object.isRemoved()) return;
  const double when = runtime_.time().time() + std::max(0.0f, delaySeconds);
  auto [it, inserted] = removals_.try_emplace(&object, when);
  if (!inserted) it->second = std::min(it->second, when);
  earliestRemoval_ = std::min(earliestRemoval_, it->second);
}

GameObject* Scene::findWithTag(std::string_view tag) const {
  for (const auto& o : objects_) {
    if (!o->isRemoved() && o->activeInHierarchy() && o->tag() == tag) return o.get();
  }
  return nullptr;
}

GameObject* Scene::find(std::string_view name) const {
  for (const auto& o : objects_) {
    if (!o->isRemoved() && o->activeInHierarchy() && o->name() == name) return o.get();
  }
  return nullptr;
}

std::vector<GameObject*> Scene::findAllWithTag(std::string_view tag) const {
  std::vector<GameObject*> out;
  for (const auto& o : objects_) {
    if (!o->isRemoved() && o->activeInHierarchy() && o->tag() == tag) out.push_back(o.get());
  }
  return out;
}

std::vector<GameObject*> Scene::allObjects() const {
  std::vector<GameObject*> out;
  out.reserve(objects_.size());
  for (const auto& o : objects_) {
    if (!o->isRemoved()) out.push_back(o.get());
  }
  return out;
}

void Scene::broadcast(std::string_view method, const MessageArg& arg) {
  // Walks a copy, because a receiver may create objects and grow the list; those miss this
  // message. The active check comes just before each send, since an earlier receiver may have
  // deactivated the object.
  for (GameObject* o : allObjects()) {
    if (o->isRemoved() || !o->activeInHierarchy()) continue;
    try {
      o->sendMessage(method, arg);
    } catch (const std::exception& e) {
      runtime_.log().error("\"" + std::string(method) + "\" failed on \"" + o->name() + "\": " + e.what());
    }
  }
}

void Scene::start() {
  if (!startPending_) return;
  startPending_ = false;
  // Index loop: creation callbacks may create objects.
  for (std::size_t i = 0; i < objects_.size(); ++i) {
    const std::shared_ptr<GameObject> o = objects_[i];
    if (o->isRemoved()) continue;
    for (std::size_t k = 0; k < o->components().size(); ++k) {
      Component& c = *o->components()[k];
      if (c.started()) continue;
      c.markStarted();
      c.start();
    }
  }
}

namespace {
bool createdBefore(const GameObject* a, const GameObject* b) { return a->serial() < b->serial(); }
}  // namespace

// Keeps the update list sorted by serial: with 2, 5 and 9 listed, 7 goes between 5 and 9, while 12
// is simply appended. While frame steps run, the object waits in the pending list, as an insert
// would shift the indices and could run an object twice.
void Scene::noteUpdater(GameObject& object) {
  if (object.listedForUpdate()) return;
  object.setListedForUpdate();
  if (updating_) {
    pendingUpdaters_.push_back(&object);
  } else if (updaters_.empty() || createdBefore(updaters_.back(), &object)) {
    updaters_.push_back(&object);
  } else {
    updaters_.insert(std::upper_bound(updaters_.begin(), updaters_.end(), &object, createdBefore), &object);
  }
}

void Scene::addPendingUpdaters() {
  if (pendingUpdaters_.empty()) return;
  // Components may be added to older objects in any order, so the newcomers are sorted first;
  // merging 5, 12 into 2, 9 then gives 2, 5, 9, 12.
  std::sort(pendingUpdaters_.begin(), pendingUpdaters_.end(), createdBefore);
  const auto middle = static_cast<std::ptrdiff_t>(updaters_.size());
  updaters_.insert(updaters_.end(), pendingUpdaters_.begin(), pendingUpdaters_.end());
  std::inplace_merge(updaters_.begin(), updaters_.begin() + middle, updaters_.end(), createdBefore);
  pendingUpdaters_.clear();
}

void Scene::updateComponents() {
  // Objects made during the step wait a step: they join the list after it.
  struct Updating {
    Scene& scene;
    explicit Updating(Scene& s) : scene(s) { scene.updating_ = true; }
    // Done in a destructor so that the flag is cleared and waiting objects are listed even when an
    // update throws.
    ~Updating() {
      scene.updating_ = false;
      scene.addPendingUpdaters();
    }
  } updating(*this);
  for (std::size_t i = 0; i < updaters_.size(); ++i) {
    GameObject* o = updaters_[i];
    if (o->isRemoved() || !o->activeInHierarchy()) continue;
    const std::vector<Component*>& components = o->updatingComponents();
    // Read once, so a component the object gains during its own updates waits for the next step.
    const std::size_t n = components.size();
    for (std::size_t k = 0; k < n; ++k) {
      Component& c = *components[k];
      if (c.enabled() && c.started()) c.update();
    }
  }
}

// Takes the children first, so a child's onRemove runs while its parent is not yet marked removed.
// The object itself is marked only after its own callbacks and after leaving its parent.
void Scene::removeNow(GameObject& object) {
  if (object.isRemoved()) return;
  // Children go with their parent; copy, since removal edits the list.
  const std::vector<GameObject*> children = object.children();
  for (GameObject* child : children) removeNow(*child);
  for (const auto& c : object.components()) c->onRemove();
  object.setParent(nullptr);
  object.markRemoved();
}

void Scene::processRemovals() {
  if (removals_.empty()) return;
  const double now = runtime_.time().time();
  if (earliestRemoval_ > now) return;
  // Remove in creation order (not pointer order) so that every run is the same.
  for (std::size_t i = 0; i < objects_.size(); ++i) {
    GameObject* o = objects_[i].get();
    const auto it = removals_.find(o);
    if (it == removals_.end() || it->second > now) continue;
    removals_.erase(it);
    removeNow(*o);
  }
  // Drop removed objects; children removed with a parent may still sit in removals_.
  for (auto it = removals_.begin(); it != removals_.end();) {
    // These entries must go before the objects are freed, or the map would keep dangling pointers.
    it = it->first->isRemoved() ? removals_.erase(it) : std::next(it);
  }
  earliestRemoval_ = std::numeric_limits<double>::infinity();
  for (const auto& [object, when] : removals_) earliestRemoval_ = std::min(earliestRemoval_, when);
  // The list holds plain pointers, so it is filtered while the objects it reads still exist.
  updaters_.erase(std::remove_if(updaters_.begin(), updaters_.end(), [](const GameObject* o) { return o->isRemoved(); }),
                  updaters_.end());
  objects_.erase(std::remove_if(objects_.begin(), objects_.end(), [](const auto& o) { return o->isRemoved(); }),
                 objects_.end());
}

}  // namespace eng
