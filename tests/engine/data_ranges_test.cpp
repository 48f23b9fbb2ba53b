// Numeric designer fields declare the values they may take; a value outside is a data
// error naming the file, the object and the field, from templates and Tiled maps alike.
#include <gtest/gtest.h>

#include "engine/core/class_registry.h"
#include "engine/data/tiled_project.h"
#include "engine/register_components.h"
#include "game/register_behaviours.h"
#include "tests/engine/data_test_support.h"

namespace {

using namespace datatest;

// A component with ranges on its own fields and on one of its base is put into a temporary data
// folder, through a template or through a map. Each case writes its files and registers the class
// before the library's check runs, then expects either no problem or exactly one line with all the
// listed parts. The last test needs no data: it asks the registries themselves whether the
// declared defaults fit.
struct RangedBase : eng::Component {
  float radius = 0.5f;
};

class Ranged : public RangedBase {
 public:
  static constexpr const char* kClassName = "Ranged";
  static void describe(eng::ClassBuilder<Ranged>& c) {
    // A range is given either as the third argument of field or by range(), which applies to the
    // field declared just before it, here speed. The inherited radius is still reported under the
    // class that describes it, as Ranged.radius.
    c.field("maxHp", &Ranged::maxHp, {1, 1000})
        .field("speed", &Ranged::speed)
        .range(0, 100)
        .field("size", &Ranged::size, {0.01, 1000})
        .field("radius", &RangedBase::radius, {0, 50})
        .field("anything", &Ranged::anything);
  }
  // These defaults keep to the ranges above: 3 within 1 to 1000, 2 within 0 to 100, and both parts
  // of (1, 1) within 0.01 to 1000.
  int maxHp = 3;
  float speed = 2;
  eng::Vec2 size{1, 1};
  float anything = 0;
};

std::string templateWith(const std::string& fields) {
  return R"({ "name": "Thing", "components": { "Ranged": { )" + fields + " } } }";
}

// The id 7 and the name are what the map cases expect in the message. The props are Tiled property
// objects, either one named after a field or one class property holding several fields.
std::string objectWith(const std::string& props) {
  return objectLayer(R"({ "id": 7, "name": "Thing", "type": "Ranged", "x": 100, "y": 100, "width": 100,
      "height": 100, "properties": [ )" + props + " ] }");
}

struct RangeCase {
  const char* what;
  std::string file;  // "templates/..." or "scenes/..."
  std::string text;
  std::vector<std::string> parts;  // empty: loads without a problem
};

TEST(DataRanges, ValuesOutsideTheDeclaredRangeAreDataErrors) {
  // Both ends belong to the range: maxHp 1000 and speed 0 load, while maxHp 0 is refused. A vector
  // fails as a whole when one part is outside: in (2, -1) the 2 is fine, but -1 lies below 0.01.
  const RangeCase cases[] = {
      {"a negative int", "templates/thing.json", templateWith(R"("maxHp": -5)"),
       {"templates/thing.json", "object \"Thing\"", "Ranged.maxHp", "is -5, outside 1 to 1000"}},
      {"an absurd float", "templates/thing.json", templateWith(R"("speed": 1e30)"),
       {"Ranged.speed", "is 1e+30, outside 0 to 100"}},
      {"one part of a vector", "templates/thing.json", templateWith(R"("size": [2, -1])"),
       {"Ranged.size", "is (2, -1), outside 0.01 to 1000"}},
      {"a field of the base class", "templates/thing.json", templateWith(R"("radius": 60)"),
       {"Ranged.radius", "is 60, outside 0 to 50"}},
      {"the ends are inside", "templates/thing.json", templateWith(R"("maxHp": 1000, "speed": 0, "size": [0.01, 1000])"), {}},
      {"a field without a range takes any finite value", "templates/thing.json", templateWith(R"("anything": -1e30)"), {}},
      {"a Tiled property", "scenes/bad.tmj",
       mapText(objectWith(R"({ "name": "maxHp", "type": "int", "value": 0 })")),
       {"scenes/bad.tmj", "object 7 \"Thing\"", "Ranged.maxHp", "is 0, outside 1 to 1000"}},
      {"a Tiled class property member", "scenes/bad.tmj",
       mapText(objectWith(R"({ "name": "Ranged", "type": "class", "propertytype": "Ranged", "value": { "speed": -1 } })")),
       {"scenes/bad.tmj", "object 7 \"Thing\"", "Ranged.speed", "is -1, outside 0 to 100"}},
      {"a Tiled vector string", "scenes/bad.tmj",
       mapText(objectWith(R"({ "name": "size", "type": "string", "value": "0, 1" })")),
       {"scenes/bad.tmj", "Ranged.size", "outside 0.01 to 1000"}},
  };
  for (const RangeCase& c : cases) {
    SCOPED_TRACE(c.what);
    TempData data;
    data.write(c.file, c.text);
    // Searching backwards from position 0 can match only at the start, so this asks whether the
    // path begins with scenes/. Only then is bad.tmj listed in the build, since a template case
    // writes no such map.
    const bool map = c.file.rfind("scenes/", 0) == 0;
    data.write("scenes/build.json", map ? R"({ "0": "level.tmj", "5": "bad.tmj" })" : R"({ "0": "level.tmj" })");
    Loader loader(data.dir());
    loader.registry.add<Ranged>();
    const std::vector<std::string> problems = loader.library.check();
    if (c.parts.empty()) {
      EXPECT_TRUE(problems.empty()) << ::testing::PrintToString(problems);
      continue;
    }
    // One bad value must give one line, even for a vector. The ASSERT also guards the index below.
    ASSERT_EQ(problems.size(), 1u) << ::testing::PrintToString(problems);
    EXPECT_TRUE(containsAll(problems[0], c.parts)) << problems[0];
  }
}

class BadDefault : public eng::Component {
 public:
  static constexpr const char* kClassName = "BadDefault";
  static void describe(eng::ClassBuilder<BadDefault>& c) { c.field("speed", &BadDefault::speed, {1, 10}); }
  float speed = 0;
};

TEST(DataRanges, EveryDefaultLiesInsideItsRange) {
  eng::ClassRegistry game;
  eng::registerEngineComponents(game);
  game::registerBehaviours(game);
  EXPECT_TRUE(eng::declarationProblems(game).empty()) << ::testing::PrintToString(eng::declarationProblems(game));

  eng::ClassRegistry bad;
  bad.add<BadDefault>();
  // Comparing the whole list fixes both the wording and the count; BadDefault is alone in this
  // registry, so no other class can add a line.
  ASSERT_EQ(eng::declarationProblems(bad), std::vector<std::string>{"BadDefault.speed: its default is 0, outside 1 to 10"});
}

}  // namespace
