/*
 * Helpers for reading and changing object descriptions: the fields of a component, the links
 * between objects, and ids across a tree of children. A component stores only the fields that were
 * set, and currentValue falls back on the class's default for the others. Classes and fields are
 * matched by address, so callers must pass the same ClassInfo and FieldInfo instances that the
 * description refers to. Id 0 means none throughout.
 */
#include "engine/data/object_edit.h"

#include "engine/core/component.h"

namespace eng {

// Adds the component, with no fields set, when the object has none of this class; a mere lookup
// can therefore change the object. The result refers into the object's own list.
ComponentDesc& componentOf(ObjectDesc& o, const ClassInfo& cls) {
  for (auto& c : o.components) {
    if (c.cls == &cls) return c;
  }
  o.components.push_back(ComponentDesc{&cls, {}});
  return o.components.back();
}

// Null means the field was not set here, not that its value is empty. The pointer leads into `c`.
const FieldValue* fieldValue(const ComponentDesc& c, const FieldInfo& f) {
  for (const auto& [field, value] : c.fields) {
    if (field == &f) return &value;
  }
  return nullptr;
}

// Replaces a value in place, so a field has one entry at most as long as it is set through here.
void setField(ComponentDesc& c, const FieldInfo& f, FieldValue value) {
  for (auto& [field, v] : c.fields) {
    if (field == &f) {
      v = std::move(value);
      return;
    }
  }
  c.fields.emplace_back(&f, std::move(value));
}

FieldValue currentValue(const ComponentDesc& c, const FieldInfo& f) {
  if (const FieldValue* v = fieldValue(c, f)) return *v;
  return c.cls->defaultValue(f);
}

// A link is empty only when it has neither an id nor a direct target, and a prefab link must lack
// a template as well. A list is empty when it has no items, even if those it has are empty links.
// Kinds not tested here never count as empty.
bool isEmptyValue(const FieldValue& value) {
  if (const auto* l = std::get_if<ObjectLink>(&value)) return l->id == 0 && !l->direct;
  if (const auto* p = std::get_if<PrefabLink>(&value)) return !p->templ && p->object.id == 0 && !p->object.direct;
  if (const auto* s = std::get_if<std::string>(&value)) return s->empty();
  if (const auto* sp = std::get_if<SpriteRef>(&value)) return !*sp;
  if (const auto* sn = std::get_if<SoundRef>(&value)) return !*sn;
  if (const auto* a = std::get_if<AnimatorControllerRef>(&value)) return !*a;
  if (const auto* ls = std::get_if<std::vector<ObjectLink>>(&value)) return ls->empty();
  if (const auto* ps = std::get_if<std::vector<PrefabLink>>(&value)) return ps->empty();
  if (const auto* ss = std::get_if<std::vector<SpriteRef>>(&value)) return ss->empty();
  return false;
}

std::string describeObject(const ObjectDesc& o) {
  std::string s = "object";
  if (o.id != 0) s += " " + std::to_string(o.id);
  if (!o.name.empty()) s += " \"" + o.name + "\"";
  else if (o.id == 0) s += " without a name";
  return s;
}

// Visits links by id, in components first and then down through the children. Links without an id
// are skipped, even if they have a direct target.
void forEachLink(const ObjectDesc& o,
                 const std::function<void(const ObjectDesc&, const ComponentDesc&, const FieldInfo&, int id)>& visit) {
  for (const auto& c : o.components) {
    for (const auto& [field, value] : c.fields) {
      if (const auto* l = std::get_if<ObjectLink>(&value)) {
        if (l->id != 0) visit(o, c, *field, l->id);
      } else if (const auto* ls = std::get_if<std::vector<ObjectLink>>(&value)) {
        for (const auto& x : *ls) {
          if (x.id != 0) visit(o, c, *field, x.id);
        }
      } else if (const auto* p = std::get_if<PrefabLink>(&value)) {
        if (p->object.id != 0) visit(o, c, *field, p->object.id);
      } else if (const auto* ps = std::get_if<std::vector<PrefabLink>>(&value)) {
        for (const auto& x : *ps) {
          if (x.object.id != 0) visit(o, c, *field, x.object.id);
        }
      }
    }
  }
  for (const auto& child : o.children) forEachLink(child, visit);
}

// The same walk, but `visit` gets the stored id itself and may overwrite it. The objects' own ids
// are not visited.
void forEachLink(ObjectDesc& o, const std::function<void(int& id)>& visit) {
  for (auto& c : o.components) {
    for (auto& [field, value] : c.fields) {
      if (auto* l = std::get_if<ObjectLink>(&value)) {
        if (l->id != 0) visit(l->id);
      } else if (auto* ls = std::get_if<std::vector<ObjectLink>>(&value)) {
        for (auto& x : *ls) {
          if (x.id != 0) visit(x.id);
        }
      } else if (auto* p = std::get_if<PrefabLink>(&value)) {
        if (p->object.id != 0) visit(p->object.id);
      } else if (auto* ps = std::get_if<std::vector<PrefabLink>>(&value)) {
        for (auto& x : *ps) {
          if (x.object.id != 0) visit(x.object.id);
        }
      }
    }
  }
  for (auto& child : o.children) forEachLink(child, visit);
}

void collectIds(const ObjectDesc& o, std::set<int>& ids, std::vector<int>& duplicates) {
  // An id met three times is listed twice. `ids` may already hold the ids of other trees, and a
  // clash with those is reported too.
  if (o.id != 0 && !ids.insert(o.id).second) duplicates.push_back(o.id);
  for (const auto& child : o.children) collectIds(child, ids, duplicates);
}

namespace {

void assignNewIds(ObjectDesc& o, std::map<int, int>& mapping, const std::function<int()>& newId, bool isRoot,
                  int rootId) {
  const int old = o.id;
  // A given rootId applies even to a root that had no id. Other objects without an id stay without
  // one and use up no call of newId.
  if (isRoot && rootId != 0) {
    o.id = rootId;
  } else if (old != 0) {
    o.id = newId();
  }
  if (old != 0) mapping[old] = o.id;
  for (auto& child : o.children) assignNewIds(child, mapping, newId, false, rootId);
}

}  // namespace

void renumberIds(ObjectDesc& root, int rootId, const std::function<int()>& newId) {
  std::map<int, int> mapping;
  // The whole tree gets its ids before any link is changed, as a link may point to an object that
  // comes later. With root 5, child 7, rootId 40 and newId giving 41, the mapping is 5 to 40 and 7
  // to 41, so a link to 7 becomes 41.
  assignNewIds(root, mapping, newId, true, rootId);
  forEachLink(root, [&mapping](int& id) {
    const auto it = mapping.find(id);
    // A template's links were checked when it was read: every one is in `mapping`.
    id = it == mapping.end() ? 0 : it->second;
  });
}

std::string templateNameOf(const ObjectDesc& templ) {
  const std::string& s = templ.source;
  static const std::string kPrefix = "templates/";
  static const std::string kSuffix = ".json";
  // "templates/door.json" gives "door". The length test comes first so that the subtraction for
  // the suffix cannot wrap, and it demands at least one character of name.
  if (s.size() > kPrefix.size() + kSuffix.size() && s.compare(0, kPrefix.size(), kPrefix) == 0 &&
      s.compare(s.size() - kSuffix.size(), kSuffix.size(), kSuffix) == 0)
    return s.substr(kPrefix.size(), s.size() - kPrefix.size() - kSuffix.size());
  return {};
}

}  // namespace eng
