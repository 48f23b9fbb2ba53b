/*
 * Parses the JSON text of one template into an object tree and reports what is wrong line by line.
 * read() wraps readTemplate(), which resets the state of the last read, parses the text and starts
 * readObject() at the root; that calls itself for children and readComponents() for components. A
 * bad value is reported and left out while reading goes on, so one pass can find many problems.
 * The source, problem list and depth are members shared by these methods, so a reader handles one
 * template at a time.
 */
#include "engine/data/template_reader.h"

#include <cmath>
#include <set>

#include "engine/core/class_registry.h"
#include "engine/core/resources.h"
#include "engine/data/object_edit.h"

namespace eng {

namespace {

// Deeper object trees than this are refused (they are surely a mistake, and recursion
// on data must stay bounded).
constexpr int kMaxDepth = 32;

// Returns "" on success, else the end of a sentence that the caller starts with the key. `out` is
// written only once the whole list has passed, so a bad list leaves the old value.
std::string readVec3(const Json& v, Vec3& out, float defaultZ) {
  if (!v.is_array() || v.size() < 2 || v.size() > 3) return "expects [x, y] or [x, y, z], got " + describeJson(v);
  float xyz[3] = {0, 0, defaultZ};
  for (std::size_t i = 0; i < v.size(); ++i) {
    if (!v[i].is_number()) return "expects [x, y] or [x, y, z], got " + describeJson(v);
    const double d = v[i].get<double>();
    // Checked as a double, before narrowing: 1e300 does not fit a float.
    if (!std::isfinite(d) || std::fabs(d) > 1e9) return "expects numbers within +-1e9";
    xyz[i] = static_cast<float>(d);
  }
  out = {xyz[0], xyz[1], xyz[2]};
  return {};
}

}  // namespace

void TemplateReader::problem(const ObjectDesc& o, const std::string& what) {
  problems_->push_back(source_ + ": " + describeObject(o) + ": " + what);
}

bool TemplateReader::read(const std::string& source, const std::string& name, const std::string& text,
                          ObjectDesc& out, std::vector<std::string>& problems) {
  try {
    return readTemplate(source, name, text, out, problems);
  } catch (const std::exception& e) {
#ifdef DREAMHOP_FUZZING
    throw;  // the fuzzer reports it as the fault it is
#endif
    problems.push_back(source + ": internal error while reading: " + e.what());
    // The exception may have left a half-built tree, so the caller gets an empty one. Ordinary
    // problems also return false, but leave in `out` what could be read.
    out = ObjectDesc{};
    return false;
  }
}

bool TemplateReader::readTemplate(const std::string& source, const std::string& name, const std::string& text,
                                  ObjectDesc& out, std::vector<std::string>& problems) {
  source_ = source;
  problems_ = &problems;
  // An exception skips the --depth_ of the readObject() calls it leaves, so the count cannot be
  // trusted to be back at 0.
  depth_ = 0;
  // The caller's list may already hold lines of other files, so success means that it did not
  // grow.
  const std::size_t before = problems.size();
  Json j;
  const ReleaseJsonOnExit releaseJ(j);
  const std::string parseError = parseJson(text, j);
  if (!parseError.empty()) {
    problems.push_back(source + ": " + parseError);
    return false;
  }
  if (!j.is_object()) {
    problems.push_back(source + ": a template is a JSON object {...}, not " + describeJson(j));
    return false;
  }
  out = ObjectDesc{};
  out.name = name;
  readObject(j, out, true);
  // Skipped after other problems: an object or id that was refused would make good links to it
  // look broken.
  if (problems.size() == before) checkLinks(out);
  return problems.size() == before;
}

void TemplateReader::readObject(const Json& j, ObjectDesc& o, bool isRoot) {
  // The root counts as 1, so level 32 is read and level 33 refused. Each way out lowers the count
  // again, or siblings would seem to be nested in each other.
  if (++depth_ > kMaxDepth) {
    problem(o, "children are nested more than " + std::to_string(kMaxDepth) + " deep");
    --depth_;
    return;
  }
  if (!j.is_object()) {
    problem(o, "an object is a JSON object {...}, got " + describeJson(j));
    --depth_;
    return;
  }
  // "extends" first: the rest of this object overrides what it brings.
  if (const auto ext = j.find("extends"); ext != j.end()) {
    if (!ext->is_string()) {
      problem(o, "\"extends\" expects a template name, got " + describeJson(*ext));
    } else {
      std::string error;
      const TemplateRef base = resources_.templ(ext->get<std::string>(), error);
      if (!base) {
        problem(o, "\"extends\": " + error);
      } else {
        const std::string ownName = o.name;
        // Replaces everything in `o`, hence the saved name. The ids come along too; in a child
        // they are renumbered from -1 downwards, which cannot meet the ids of this file because
        // those must be positive.
        o = *base;
        // A template is named after its own file unless it says otherwise; a child that
        // extends a template takes that template's name.
        if (isRoot) o.name = ownName;
        // The ids inside the extended template must not meet the ids of this file.
        if (!isRoot) renumberIds(o, 0, [this] { return nextInnerId_--; });
      }
    }
  }
  // Must follow the "extends" step, whose copy brings the source of the base template.
  o.source = source_;
  for (const auto& [key, v] : j.items()) {
    if (key == "extends") continue;
    if (key == "name" || key == "tag" || key == "layer") {
      if (!v.is_string() || v.get_ref<const std::string&>().empty()) {
        problem(o, "\"" + key + "\" expects a non-empty string, got " + describeJson(v));
        continue;
      }
      (key == "name" ? o.name : key == "tag" ? o.tag : o.layer) = v.get<std::string>();
    } else if (key == "id") {
      // Compared as 64 bits before narrowing: 4294967297 would turn into 1 as an int. 0 is refused
      // because it stands for no id.
      if (!v.is_number_integer() || v.get<std::int64_t>() <= 0 || v.get<std::int64_t>() > 1000000000) {
        problem(o, "\"id\" expects a positive whole number, got " + describeJson(v));
        continue;
      }
      // If the base's root came in as -4 and this file says 12, links to -4 in the tree become 12;
      // left alone, checkLinks() would report them.
      const int oldId = o.id;
      o.id = v.get<int>();
      // Links of an extended template to its own root follow the root's new id.
      if (oldId != 0 && oldId != o.id) {
        const int newId = o.id;
        forEachLink(o, [oldId, newId](int& link) {
          if (link == oldId) link = newId;
        });
      }
    } else if (key == "active") {
      if (!v.is_boolean()) {
        problem(o, "\"active\" expects true or false, got " + describeJson(v));
        continue;
      }
      o.active = v.get<bool>();
    } else if (key == "position" || key == "euler" || key == "scale") {
      Vec3& target = key == "position" ? o.position : key == "euler" ? o.euler : o.scale;
      // A missing z does not keep the inherited one: [2, 3] over a position of (0, 0, 5) gives (2,
      // 3, 0), and a scale gets z 1.
      const std::string e = readVec3(v, target, key == "scale" ? 1.0f : 0.0f);
      if (!e.empty()) problem(o, "\"" + key + "\" " + e);
    } else if (key == "components") {
      readComponents(v, o);
    } else if (key == "children") {
      if (!v.is_array()) {
        problem(o, "\"children\" expects a list of objects, got " + describeJson(v));
        continue;
      }
      // A child list replaces the one of the template this object extends.
      o.children.clear();
      for (const auto& c : v) {
        ObjectDesc child;
        readObject(c, child, false);
        // A refused child is added as well, as far as it was read; its problem already makes the
        // whole read fail.
        o.children.push_back(std::move(child));
      }
    } else {
      problem(o, "unknown key \"" + key + "\" (an object has extends, id, name, tag, layer, active, position, "
                 "euler, scale, components, children)");
    }
  }
  // Comes after the keys, so a name from the file or from an extended template wins.
  if (!isRoot && o.name.empty()) o.name = "child";
  --depth_;
}

void TemplateReader::readComponents(const Json& j, ObjectDesc& o) {
  if (!j.is_object()) {
    problem(o, "\"components\" expects {\"ClassName\": {fields...}, ...}, got " + describeJson(j));
    return;
  }
  for (const auto& [className, fields] : j.items()) {
    const ClassInfo* cls = registry_.find(className);
    if (cls == nullptr) {
      problem(o, "unknown class \"" + className + "\"");
      continue;
    }
    if (!fields.is_object()) {
      problem(o, className + " expects {\"field\": value, ...}, got " + describeJson(fields));
      continue;
    }
    // Finds the component an extended template brought, if any, so fields not named here keep
    // their values. An empty {} still adds the component.
    ComponentDesc& c = componentOf(o, *cls);
    for (const auto& [fieldName, value] : fields.items()) {
      const FieldInfo* f = cls->field(fieldName);
      if (f == nullptr) {
        problem(o, className + "." + fieldName + ": unknown field");
        continue;
      }
      FieldValue base;
      // Some types build on the value in force, which is the one set so far or else the class
      // default.
      if (readsBase(f->type)) base = currentValue(c, *f);
      FieldValue typed;
      std::string e = jsonToField(value, f->type, resources_, typed, &base);
      // The range is checked only after a successful conversion. Either failure skips setField(),
      // so the earlier value stays.
      if (!e.empty() || !(e = rangeProblem(*f, typed)).empty()) {
        problem(o, className + "." + fieldName + ": " + e);
        continue;
      }
      setField(c, *f, std::move(typed));
    }
  }
}

void TemplateReader::checkLinks(const ObjectDesc& root) {
  std::set<int> ids;
  std::vector<int> duplicates;
  // All ids are gathered before any link is looked at, since a link may point to an object further
  // on in the tree.
  collectIds(root, ids, duplicates);
  // Only the number is known here, not the two objects, so the line names the root.
  for (const int id : duplicates) problem(root, "two objects have the id " + std::to_string(id));
  forEachLink(root, [&](const ObjectDesc& o, const ComponentDesc& c, const FieldInfo& f, int id) {
    if (ids.count(id) == 0)
      problem(o, c.cls->name + "." + f.name + " links to object " + std::to_string(id) +
                     ", which this template does not have (give the object \"id\": " + std::to_string(id) + ")");
  });
}

}  // namespace eng
