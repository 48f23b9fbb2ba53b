// Fields declared required: a map that places the class and leaves one empty is refused with
// a line naming the object and the field; a filled one loads; a template alone may leave it
// for the map to fill.
#include <gtest/gtest.h>

#include "engine/data/tiled_map.h"
#include "engine/data/template_reader.h"
#include "tests/engine/data_test_support.h"

namespace {

using namespace datatest;

// A door class with one optional and one required field is read in two ways: inside a map by the
// map loader, which must refuse an empty target, and inside a template by the template reader,
// which must accept it. Both readers work on text passed in memory, and the class is registered
// before either is built.
class DataTestDoor : public eng::Component {
 public:
  static constexpr const char* kClassName = "DataTestDoor";
  static void describe(eng::ClassBuilder<DataTestDoor>& c) {
    // required() applies to the field declared just before it, so only target must be filled; no
    // map case sets speed, and the filled one still loads.
    c.field("speed", &DataTestDoor::speed).field("target", &DataTestDoor::target).required();
  }
  float speed = 0;
  eng::ObjectRef target;
};

std::string door(int id, const std::string& props) {
  return R"({ "id": )" + std::to_string(id) + R"(, "name": "Door", "type": "DataTestDoor", "x": 100, "y": 100,
             "width": 100, "height": 100, "rotation": 0, "visible": true, "properties": [ )" + props + " ] }";
}
// Its id 5 is what the filled door's target names. It stands in each case, so only the door's
// property differs.
const std::string kMarker =
    R"({ "id": 5, "name": "Marker", "type": "", "x": 300, "y": 100, "width": 0, "height": 0, "point": true, "rotation": 0, "visible": true })";

TEST(DataRequired, AMapObjectThatLeavesARequiredFieldEmptyIsRefused) {
  struct Case {
    const char* what;
    std::string objects;
    bool loads;
  };
  // Leaving the property out and giving the object id 0 both count as empty.
  const Case cases[] = {
      {"filled", door(7, R"({ "name": "target", "type": "object", "value": 5 })") + "," + kMarker, true},
      {"left out", door(7, "") + "," + kMarker, false},
      {"set to no object", door(7, R"({ "name": "target", "type": "object", "value": 0 })") + "," + kMarker, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Loader loader(fixtureDir("good"));
    loader.registry.add<DataTestDoor>();
    eng::TiledMapLoader maps(fixtureDir("good"), loader.resources, loader.registry);
    eng::SceneDesc desc;
    std::vector<std::string> problems;
    // The path only names the text, and it must come back in the problem line.
    EXPECT_EQ(maps.loadText("scenes/doors.tmj", mapText(objectLayer(c.objects)), desc, problems), c.loads);
    if (!c.loads) {
      ASSERT_EQ(problems.size(), 1u);
      EXPECT_TRUE(containsAll(problems[0], {"scenes/doors.tmj", "object 7 \"Door\"", "DataTestDoor.target", "empty"}))
          << problems[0];
    }
  }
}

TEST(DataRequired, ATemplateMayLeaveItForTheMap) {
  Loader loader(fixtureDir("good"));
  loader.registry.add<DataTestDoor>();
  eng::TemplateReader reader(loader.registry, loader.resources);
  eng::ObjectDesc desc;
  std::vector<std::string> problems;
  reader.read("templates/door.json", "door", R"({ "name": "Door", "components": { "DataTestDoor": { "speed": 2 } } })",
              desc, problems);
  // The message is evaluated only on failure, so front() is not called on an empty list.
  EXPECT_TRUE(problems.empty()) << problems.front();
}

}  // namespace
