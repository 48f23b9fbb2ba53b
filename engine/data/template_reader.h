#pragma once
// Templates: one JSON file per template under templates/, an object tree that scenes place
// and behaviours copy at run time. A template may extend another and override only what
// differs. Format: docs/data.md.
#include <string>
#include <vector>

#include "engine/core/object_desc.h"
#include "engine/data/field_values.h"
#include "engine/data/json_text.h"

namespace eng {

class ClassRegistry;
class Resources;

class TemplateReader {
 public:
  TemplateReader(const ClassRegistry& registry, Resources& resources) : registry_(registry), resources_(resources) {}

  // Reads the template text of the file `source` ("templates/bala.json") named `name`.
  // Every problem found goes to `problems` (one line each, naming file, object and field);
  // returns true when there was none.
  bool read(const std::string& source, const std::string& name, const std::string& text, ObjectDesc& out,
            std::vector<std::string>& problems);

  // Applies the JSON of one object (root or child) on top of `o`, which holds the template
  // it extends, if any. Used for the objects of a template file.
  void readObject(const Json& j, ObjectDesc& o, bool isRoot);

 private:
  bool readTemplate(const std::string& source, const std::string& name, const std::string& text, ObjectDesc& out,
                    std::vector<std::string>& problems);
  void problem(const ObjectDesc& o, const std::string& what);
  void readComponents(const Json& j, ObjectDesc& o);
  void checkLinks(const ObjectDesc& root);

  const ClassRegistry& registry_;
  Resources& resources_;
  std::string source_;
  std::vector<std::string>* problems_ = nullptr;
  int depth_ = 0;
  int nextInnerId_ = -1;  // ids of extended templates inside children count down
};

}  // namespace eng
