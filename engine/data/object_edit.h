#pragma once
// Small edits on object descriptions shared by the template and map loaders: components
// found or added by class, fields set by name, object ids checked and renumbered.
#include <map>
#include <set>
#include <string>
#include <vector>

#include "engine/core/object_desc.h"

namespace eng {

// The first component of class `cls` on `o`, added at the end when there is none.
ComponentDesc& componentOf(ObjectDesc& o, const ClassInfo& cls);
// The value data gave a field, or null.
const FieldValue* fieldValue(const ComponentDesc& c, const FieldInfo& f);
// Sets (or replaces) the value of a field.
void setField(ComponentDesc& c, const FieldInfo& f, FieldValue value);
// The field's value in data or else the class default.
FieldValue currentValue(const ComponentDesc& c, const FieldInfo& f);

// True for a link, list, asset or string that points at nothing (numbers are never empty).
bool isEmptyValue(const FieldValue& value);

// `object 12 "Bala"` (`object "Bala"` without an id, `object 12` without a name), for messages.
std::string describeObject(const ObjectDesc& o);

// Calls `visit` with every object link (object and prefab fields, lists too) in the tree.
void forEachLink(const ObjectDesc& o,
                 const std::function<void(const ObjectDesc&, const ComponentDesc&, const FieldInfo&, int id)>& visit);
void forEachLink(ObjectDesc& o, const std::function<void(int& id)>& visit);

// Every non-zero object id of the tree; `duplicates` gets the ids met twice.
void collectIds(const ObjectDesc& o, std::set<int>& ids, std::vector<int>& duplicates);

// Gives every id of the tree a new number from `newId` (the root gets `rootId` when it is
// not 0) and rewrites the links inside the tree to match. Used when a template's objects
// join a scene or another template, where the template's own ids would clash.
void renumberIds(ObjectDesc& root, int rootId, const std::function<int()>& newId);

// The template name of a description read from "templates/<name>.json", or "".
std::string templateNameOf(const ObjectDesc& templ);

}  // namespace eng
