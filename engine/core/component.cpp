/*
 * The shortcuts go from object_ to its scene and, except for physics, on to the runtime, so they
 * need attach() first. Lookups by name give null when nothing matches, and faults in data or
 * messages are logged without stopping the game.
 */
#include "engine/core/component.h"

#include "engine/core/game_object.h"
#include "engine/core/runtime.h"
#include "engine/core/scene.h"

namespace eng {

const FieldInfo* ClassInfo::field(std::string_view fieldName) const {
  for (const auto& f : fields) {
    if (f.name == fieldName) return &f;
  }
  return nullptr;
}

// `f` must belong to this class, because its getter casts the component unchecked. The fresh
// component is neither attached nor started, so the value is what its construction left.
FieldValue ClassInfo::defaultValue(const FieldInfo& f) const {
  const std::unique_ptr<Component> fresh = create();
  return f.get(*fresh);
}

Scene& Component::scene() const { return object_->scene(); }
Runtime& Component::runtime() const { return object_->scene().runtime(); }
Time& Component::time() const { return runtime().time(); }
Input& Component::input() const { return runtime().input(); }
Store& Component::store() const { return runtime().store(); }
Random& Component::random() const { return runtime().random(); }
PhysicsWorld& Component::physics() const { return object_->scene().physics(); }
void Component::log(std::string_view line) const { runtime().log().info(line); }
bool Component::logging() const { return runtime().log().keeps(LogLevel::Info); }

// Repeats are told by their text: "a" reported twice logs one line, "a" and "b" log two.
void Component::reportMissing(std::string_view what) {
  if (!reported_) reported_ = std::make_unique<std::vector<std::string>>();
  for (const auto& seen : *reported_) {
    if (seen == what) return;
  }
  reported_->emplace_back(what);
  runtime().log().warning(info().name + " on \"" + object().name() + "\": missing " + std::string(what) + "; skipped");
}

void messageArgumentMismatch(Component& c, const std::string& method, const char* expected) {
  c.object().scene().runtime().log().error("message \"" + method + "\" to " + c.info().name + " on \"" +
                                           c.object().name() + "\" needs " + expected + "; ignored");
}

// Entries without a class are passed over; of two with the same class, the first is returned.
ComponentDesc* ObjectDesc::component(std::string_view className) {
  for (auto& c : components) {
    if (c.cls != nullptr && c.cls->name == className) return &c;
  }
  return nullptr;
}

}  // namespace eng
