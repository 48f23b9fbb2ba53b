// Bad data is refused with one clear line naming the file, the object and the field, and
// never crashes the loader.
#include <gtest/gtest.h>

#include "engine/data/tiled_map.h"
#include "tests/engine/data_test_support.h"

namespace {

using namespace datatest;

// Builds the JSON of one map object. Name and type are pasted in without escaping, so they must
// hold no quotes or backslashes. The type may be a class or a template name, and props is a
// comma-separated run of prop() results, where an empty string gives an object without properties.
std::string walker(int id, const std::string& name, const std::string& props, const std::string& type = "DataTestWalker") {
  return R"({ "id": )" + std::to_string(id) + R"(, "name": ")" + name + R"(", "type": ")" + type +
         R"(", "x": 100, "y": 100, "width": 100, "height": 100, "rotation": 0, "visible": true,
             "properties": [ )" + props + " ] }";
}

// The value goes in as raw JSON, so a string must bring its own quotes while a number stands bare.
// Type and value are not matched here, which lets a case declare one thing and write another.
std::string prop(const std::string& name, const std::string& type, const std::string& value) {
  return R"({ "name": ")" + name + R"(", "type": ")" + type + R"(", "value": )" + value + " }";
}

// The layer claims 4 x 3 cells, so data needs 12 ids to be valid. Extra is put in front of another
// member and must therefore end with a comma when it is not empty.
std::string tileLayer(const std::string& data, const std::string& extra = "") {
  return R"({ "id": 2, "name": "Ground", "type": "tilelayer", "width": 4, "height": 3, "x": 0, "y": 0,
  "opacity": 1, "visible": true, )" + extra + R"( "data": [ )" + data + " ] }";
}

// Changes the first match only. If the text to replace is not found, the map comes back unchanged
// and the case would test an unbroken map, so the search strings have to follow the exact text
// that mapText writes.
std::string replaced(std::string text, const std::string& from, const std::string& to) {
  const std::size_t at = text.find(from);
  if (at != std::string::npos) text.replace(at, from.size(), to);
  return text;
}

struct MapCase {
  // Printed with each failure, because all cases run in one loop under one test name.
  const char* what;
  std::string map;                 // the text of scenes/bad.tmj
  std::vector<std::string> parts;  // what the first problem must say
};

// Each map is meant to break one rule, since load is checked for the problem it reports and a
// second mistake could hide the first. Most objects have the id 7 and the name Thing, which is how
// the message is shown to point at the right object and not just at the file. A new rule of the
// loader gets its own entry here.
std::vector<MapCase> mapCases() {
  // Twelve empty cells, as many as a 4 by 3 layer needs, so in the case that uses them only the
  // layer property is left to complain about.
  const std::string zeros = "0,0,0,0, 0,0,0,0, 0,0,0,0";
  // Links use ids that no object has: 99, and 12 in the list, where hearts[0] points at object 7
  // itself so that only hearts[1] dangles. A "file" property is relative to the map's folder, so
  // ../sprites/none.svg becomes sprites/none.svg, while a "string" path counts from the data
  // folder and may hold no "..". Tile 9 is the last of 12 cells: index 11 = 2 x 4 + 3, thus column
  // 3, row 2, both counted from 0. The plain field offset is ambiguous on a candy because two of
  // its components have one.
  return {
      {"malformed JSON", "{ \"type\": \"map\", ", {"scenes/bad.tmj", "parse error"}},
      {"not an object", "[1, 2]", {"scenes/bad.tmj", "JSON object"}},
      {"infinite map", mapText(objectLayer(""), 4, 3, R"("infinite": true,)"), {"scenes/bad.tmj", "infinite"}},
      {"unknown class", mapText(objectLayer(walker(7, "Thing", "", "Nope"))),
       {"scenes/bad.tmj", "object 7 \"Thing\"", "unknown class or template \"Nope\""}},
      {"unknown field", mapText(objectLayer(walker(7, "Thing", prop("sped", "float", "2")))),
       {"scenes/bad.tmj", "object 7 \"Thing\"", "sped", "unknown field"}},
      {"unknown class in a dotted name", mapText(objectLayer(walker(7, "Thing", prop("Rigidbdy2D.mass", "float", "2")))),
       {"object 7 \"Thing\"", "Rigidbdy2D.mass", "unknown class \"Rigidbdy2D\""}},
      {"unknown field of a component", mapText(objectLayer(walker(7, "Thing", prop("Rigidbody2D.weight", "float", "2")))),
       {"object 7 \"Thing\"", "Rigidbody2D.weight", "unknown field"}},
      {"a string for a float", mapText(objectLayer(walker(7, "Thing", prop("speed", "string", "\"fast\"")))),
       {"object 7 \"Thing\"", "DataTestWalker.speed", "expects float", "\"fast\""}},
      {"a fraction for an int", mapText(objectLayer(walker(7, "Thing", prop("lives", "float", "2.5")))),
       {"object 7 \"Thing\"", "DataTestWalker.lives", "expects int", "2.5"}},
      {"a colour for a float", mapText(objectLayer(walker(7, "Thing", prop("speed", "color", "\"#ff000000\"")))),
       {"DataTestWalker.speed", "Tiled color property"}},
      {"a bad vector", mapText(objectLayer(walker(7, "Thing", prop("offset", "string", "\"left\"")))),
       {"DataTestWalker.offset", "vec2"}},
      {"a dangling object link", mapText(objectLayer(walker(7, "Thing", prop("target", "object", "99")))),
       {"scenes/bad.tmj", "object 7 \"Thing\"", "DataTestWalker.target", "links to object 99"}},
      {"a dangling link in a list", mapText(objectLayer(walker(7, "Thing", prop("hearts[0]", "object", "7") + "," +
                                                                        prop("hearts[1]", "object", "12")))),
       {"object 7 \"Thing\"", "DataTestWalker.hearts", "links to object 12"}},
      {"a missing sprite", mapText(objectLayer(walker(7, "Thing", prop("icons[0]", "file", "\"../sprites/none.svg\"")))),
       {"object 7 \"Thing\"", "DataTestWalker.icons[0]", "sprites/none.svg", "no such file"}},
      {"a missing sound", mapText(objectLayer(walker(7, "Thing", prop("clip", "string", "\"sounds/none.wav\"")))),
       {"object 7 \"Thing\"", "DataTestWalker.clip", "sounds/none.wav", "no such file"}},
      {"a sound that is no sound", mapText(objectLayer(walker(7, "Thing", prop("clip", "string", "\"sprites/ground.svg\"")))),
       {"DataTestWalker.clip", "not a .wav or .ogg"}},
      {"a missing template", mapText(objectLayer(walker(7, "Thing", prop("spawn", "string", "\"nothing\"")))),
       {"object 7 \"Thing\"", "DataTestWalker.spawn", "template \"nothing\"", "no such file"}},
      {"a missing controller", mapText(objectLayer(walker(7, "Thing", prop("look", "string", "\"Nobody\"")))),
       {"DataTestWalker.look", "animator controller \"Nobody\""}},
      {"a path out of the data folder", mapText(objectLayer(walker(7, "Thing", prop("icons[0]", "string", "\"../../etc/passwd.svg\"")))),
       {"DataTestWalker.icons[0]", "\"..\""}},
      {"an absolute path", mapText(objectLayer(walker(7, "Thing", prop("icons[0]", "string", "\"/etc/a.svg\"")))),
       {"DataTestWalker.icons[0]", "absolute"}},
      {"a file property out of the data folder", mapText(objectLayer(walker(7, "Thing", prop("clip", "file", "\"../../../x.wav\"")))),
       {"DataTestWalker.clip", "not inside the data folder"}},
      {"a template name out of the data folder", mapText(objectLayer(walker(7, "Thing", prop("spawn", "string", "\"../scenes/x\"")))),
       {"DataTestWalker.spawn", "\"..\""}},
      {"a list with a gap", mapText(objectLayer(walker(7, "Thing", prop("hearts[0]", "object", "7") + "," +
                                                                prop("hearts[2]", "object", "7")))),
       {"object 7 \"Thing\"", "DataTestWalker.hearts", "no item [1]"}},
      {"a list written as one value", mapText(objectLayer(walker(7, "Thing", prop("hearts", "object", "7")))),
       {"DataTestWalker.hearts", "is a list", "hearts[0]"}},
      {"an index on a plain field", mapText(objectLayer(walker(7, "Thing", prop("speed[0]", "float", "1")))),
       {"DataTestWalker.speed", "is not a list"}},
      {"a bad list index", mapText(objectLayer(walker(7, "Thing", prop("hearts[x]", "object", "7")))),
       {"object 7 \"Thing\"", "hearts[x]", "name[0]"}},
      {"an ambiguous plain field on a template", mapText(objectLayer(walker(7, "Thing", prop("offset", "string", "\"1, 1\""), "candy"))),
       {"object 7 \"Thing\"", "offset", "CircleCollider2D", "DataTestWalker"}},
      {"an unknown collider shorthand", mapText(objectLayer(walker(7, "Thing", prop("collider", "string", "\"boxx\"")))),
       {"object 7 \"Thing\"", "collider", "\"boxx\""}},
      {"a collider on a point", mapText(objectLayer(R"({ "id": 7, "name": "Dot", "type": "", "point": true, "x": 1, "y": 1,
          "width": 0, "height": 0, "rotation": 0, "properties": [ )" + prop("collider", "string", "\"box\"") + " ] }")),
       {"object 7 \"Dot\"", "collider", "rectangle or ellipse"}},
      {"an unknown body type", mapText(objectLayer(walker(7, "Thing", prop("body", "string", "\"floaty\"")))),
       {"object 7 \"Thing\"", "body", "\"floaty\""}},
      {"a tag that is no string", mapText(objectLayer(walker(7, "Thing", prop("tag", "int", "3")))),
       {"object 7 \"Thing\"", "tag", "expects a string"}},
      {"two objects with one id", mapText(objectLayer(walker(7, "A", "") + "," + walker(7, "B", ""))),
       {"scenes/bad.tmj", "two objects have the id 7"}},
      {"a Tiled object template", mapText(objectLayer(R"({ "id": 7, "template": "../x.tx", "x": 0, "y": 0 })")),
       {"object 7", "Tiled object template"}},
      {"an unknown member of a class property", mapText(objectLayer(walker(7, "Thing", R"({ "name": "Rigidbody2D",
          "type": "class", "propertytype": "Rigidbody2D", "value": { "mas": 3 } })"))),
       {"object 7 \"Thing\"", "Rigidbody2D.mas", "unknown field"}},
      {"a wrong member type of a class property", mapText(objectLayer(walker(7, "Thing", R"({ "name": "DataTestWalker",
          "type": "class", "propertytype": "DataTestWalker", "value": { "lives": "many" } })"))),
       {"object 7 \"Thing\"", "DataTestWalker.lives", "expects int"}},
      {"a tile in no tileset", mapText(tileLayer("0,0,0,0, 0,0,0,0, 0,0,0,9")),
       {"scenes/bad.tmj", "layer \"Ground\"", "column 3, row 2", "id 9", "no tileset"}},
      {"a tile layer of the wrong size", mapText(tileLayer("0,0,0")), {"layer \"Ground\"", "3 tiles", "12"}},
      {"compressed tile data",
       mapText(R"({ "id": 2, "name": "Ground", "type": "tilelayer", "width": 4, "height": 3, "x": 0, "y": 0,
           "encoding": "base64", "compression": "zlib", "data": "eJxjYAAAAAIAAQ==" })"),
       {"layer \"Ground\"", "compressed", "CSV"}},
      {"malformed base64 tile data",
       mapText(R"({ "id": 2, "name": "Ground", "type": "tilelayer", "width": 4, "height": 3, "x": 0, "y": 0,
           "encoding": "base64", "data": "AAAA" })"),
       {"layer \"Ground\"", "Base64"}},
      {"an unknown tile layer property",
       mapText(tileLayer(zeros, "\"properties\": [ " + prop("colour", "string", "\"red\"") + " ],")),
       {"layer \"Ground\"", "\"colour\"", "means nothing"}},
      {"a tileset saved as XML", replaced(mapText(objectLayer("")), "../tilesets/ground.tsj", "../tilesets/ground.tsx"),
       {"scenes/bad.tmj", "ground.tsx", "JSON (.tsj)"}},
      {"a tileset cut from one image", replaced(mapText(objectLayer("")), R"({ "firstgid": 1, "source": "../tilesets/ground.tsj" })",
          R"({ "firstgid": 1, "name": "atlas", "image": "../sprites/ground.svg", "imagewidth": 100, "imageheight": 100, "tilewidth": 50, "tileheight": 50, "columns": 2, "tilecount": 4 })"),
       {"scenes/bad.tmj", "tileset \"atlas\"", "Collection of Images"}},
      {"a tileset tile with a missing image", replaced(mapText(objectLayer("")), R"({ "firstgid": 1, "source": "../tilesets/ground.tsj" })",
          R"({ "firstgid": 1, "name": "own", "tiles": [ { "id": 4, "image": "../sprites/gone.svg" } ] })"),
       {"scenes/bad.tmj", "tileset \"own\"", "tile 4", "sprites/gone.svg", "no such file"}},
      {"an isometric map", replaced(mapText(objectLayer("")), "\"orthogonal\"", "\"isometric\""), {"orientation", "isometric"}},
      {"a map property", mapText(objectLayer(""), 4, 3, R"("properties": [ { "name": "gravity", "type": "float", "value": 3 } ],)"),
       {"scenes/bad.tmj", "\"gravity\"", "means nothing"}},
  };
}

// Sends each map through the whole path of a real load: the build table leads from the index to
// the map, and the map leads to its objects, their fields and the assets these name.
TEST(DataErrors, EveryBrokenMapIsRefusedWithALineNamingFileObjectAndField) {
  TempData data;
  for (const MapCase& c : mapCases()) {
    data.write("scenes/bad.tmj", c.map);
    data.write("scenes/build.json", R"({ "5": "bad.tmj" })");
    // A new loader for each case, made after the files are written. Assets are kept once loaded,
    // so an old loader could carry something over from the case before.
    Loader loader(data.dir());
    eng::SceneDesc desc;
    std::string error;
    EXPECT_FALSE(loader.library.load(5, desc, error)) << c.what;
    // The message is printed in full on failure, since containsAll only tells whether the parts
    // are there, not which one is missing.
    EXPECT_TRUE(containsAll(error, c.parts)) << c.what << ": the message was\n  " << error;
    // A message may quote text from the data or from the JSON parser, so a line break could slip
    // in from there without the parts above noticing.
    EXPECT_EQ(error.find('\n'), std::string::npos) << c.what << ": one line";
  }
}

struct TemplateCase {
  // Printed with each failure, as in MapCase.
  const char* what;
  std::string text;                // the text of templates/bad.json
  std::vector<std::string> parts;  // what the problem must say
};

// Templates are asked for directly here, without a scene. The same field checks must then name the
// template file, and for a fault in a child the child's own name, such as Kid, instead of the
// root's.
TEST(DataErrors, EveryBrokenTemplateIsRefusedWithALineNamingFileObjectAndField) {
  // Templates write values as plain JSON, so the faults differ from those of a map: a vec2 with
  // three numbers, a colour channel of 2 where 0..1 is allowed, a colour of five hex digits where
  // #rrggbb needs six. In the last case the template names itself as the prefab in a field, so
  // loading it would need itself to be finished first.
  const std::vector<TemplateCase> cases = {
      {"malformed JSON", R"({ "name": "x" )", {"templates/bad.json", "parse error"}},
      {"a list, not an object", "[]", {"templates/bad.json", "JSON object"}},
      {"an unknown key", R"({ "name": "Bad", "compnents": {} })", {"templates/bad.json", "object \"Bad\"", "\"compnents\""}},
      {"an unknown class", R"({ "name": "Bad", "components": { "Nope": {} } })", {"templates/bad.json", "unknown class \"Nope\""}},
      {"an unknown field", R"({ "name": "Bad", "components": { "DataTestWalker": { "sped": 1 } } })",
       {"templates/bad.json", "object \"Bad\"", "DataTestWalker.sped", "unknown field"}},
      {"a wrong type", R"({ "name": "Bad", "components": { "DataTestWalker": { "speed": "x" } } })",
       {"templates/bad.json", "DataTestWalker.speed", "expects float"}},
      {"a wrong vector", R"({ "name": "Bad", "components": { "DataTestWalker": { "offset": [1, 2, 3] } } })",
       {"DataTestWalker.offset", "vec2"}},
      {"a colour out of range", R"({ "name": "Bad", "components": { "DataTestWalker": { "tint": [2, 0, 0] } } })",
       {"DataTestWalker.tint", "0..1"}},
      {"a malformed colour", R"({ "name": "Bad", "components": { "DataTestWalker": { "tint": "#12345" } } })",
       {"DataTestWalker.tint", "#rrggbb"}},
      {"a dangling inner link", R"({ "name": "Bad", "components": { "DataTestWalker": { "target": 5 } } })",
       {"templates/bad.json", "DataTestWalker.target", "links to object 5"}},
      {"two objects with one id", R"({ "id": 1, "name": "Bad", "children": [ { "id": 1 } ] })", {"two objects have the id 1"}},
      {"a missing sprite", R"({ "name": "Bad", "components": { "SpriteRenderer": { "sprite": "sprites/gone.svg" } } })",
       {"templates/bad.json", "SpriteRenderer.sprite", "sprites/gone.svg", "no such file"}},
      {"a missing base", R"({ "extends": "gone", "name": "Bad" })", {"templates/bad.json", "extends", "template \"gone\""}},
      {"a bad child", R"({ "name": "Bad", "children": [ { "name": "Kid", "components": { "DataTestWalker": { "lives": 1.5 } } } ] })",
       {"templates/bad.json", "object \"Kid\"", "DataTestWalker.lives", "expects int"}},
      {"children nested too deep", [] {
         // Builds 40 children inside each other. The first loop opens a list and an object per
         // level, the second closes them, and the final brace ends the root. The text stays
         // well-formed JSON, so it is the depth limit that must refuse it and not the parser.
         std::string s = R"({ "name": "Bad")";
         for (int i = 0; i < 40; ++i) s += R"(, "children": [ { "name": "c")";
         for (int i = 0; i < 40; ++i) s += " } ]";
         return s + " }";
       }(),
       {"templates/bad.json", "nested more than"}},
      {"a cycle", R"({ "extends": "loop_a" })", {"refers back to itself", "loop_a"}},
      {"a cycle through a prefab field", R"({ "name": "Bad", "components": { "DataTestWalker": { "spawn": "bad" } } })",
       {"templates/bad.json", "DataTestWalker.spawn", "refers back to itself"}},
  };
  TempData data;
  // These two extend each other, and bad.json extends loop_a from outside the circle. The loader
  // must therefore notice a repeat anywhere along the chain, not only a return to the template it
  // was asked for.
  data.write("templates/loop_a.json", R"({ "extends": "loop_b" })");
  data.write("templates/loop_b.json", R"({ "extends": "loop_a" })");
  for (const TemplateCase& c : cases) {
    data.write("templates/bad.json", c.text);
    // Templates are loaded once per loader and all cases share the name "bad", so each case needs
    // a loader that has not met the name before.
    Loader loader(data.dir());
    std::string error;
    EXPECT_FALSE(loader.resources.templ("bad", error)) << c.what;
    EXPECT_TRUE(containsAll(error, c.parts)) << c.what << ": the message was\n  " << error;
    EXPECT_EQ(error.find('\n'), std::string::npos) << c.what << ": one line";
  }
}

// Goes through three states of the build table: the one the test data starts with, one with good
// and bad entries side by side, and one that does not parse.
TEST(DataErrors, TheBuildTableRefusesIndexesWithoutMapsAndBadEntries) {
  TempData data;
  Loader loader(data.dir());
  eng::SceneDesc desc;
  std::string error;
  EXPECT_FALSE(loader.library.load(3, desc, error));
  EXPECT_EQ(error, "scene 3 (build index 3) has no map yet");
  EXPECT_FALSE(loader.library.load(12, desc, error)) << "an index the table leaves out has no map either";
  EXPECT_TRUE(containsAll(error, {"scene 12", "no map yet"})) << error;
  // An index beyond the range of the table gets another message than one inside it without a map:
  // the first is a mistake in the number, the second a scene still to be made.
  EXPECT_FALSE(loader.library.load(58, desc, error));
  EXPECT_TRUE(containsAll(error, {"scene 58", "no such build index"})) << error;
  EXPECT_FALSE(loader.library.load(-1, desc, error));

  // Seven entries, of which only "0" is good. "60" is out of range, "07" is refused for its form
  // even though its value is null, 5 is no file name, "../level.tmj" leaves the folder, and
  // level.tmx has the wrong extension. "8" is well formed, but its map does not exist.
  data.write("scenes/build.json", R"({ "0": "level.tmj", "60": "x.tmj", "07": null, "2": 5, "4": "../level.tmj",
      "6": "level.tmx", "8": "gone.tmj" })");
  Loader again(data.dir());
  const std::vector<std::string> problems = again.library.check();
  // ASSERT and not EXPECT, because the lines below index the list. The problems come in the order
  // in which the entries are written.
  ASSERT_EQ(problems.size(), 6u) << ::testing::PrintToString(problems);
  EXPECT_TRUE(containsAll(problems[0], {"scenes/build.json", "\"60\"", "not a build index"}));
  EXPECT_TRUE(containsAll(problems[1], {"\"07\"", "not a build index"}));
  EXPECT_TRUE(containsAll(problems[2], {"build index 2", "map file name or null"}));
  EXPECT_TRUE(containsAll(problems[3], {"build index 4", "\"..\""}));
  EXPECT_TRUE(containsAll(problems[4], {"build index 6", ".tmj"}));
  EXPECT_TRUE(containsAll(problems[5], {"scenes/gone.tmj", "no such file"}));
  // Loading a broken entry must give the reason that check gives, and not claim that the scene has
  // no map yet.
  EXPECT_FALSE(again.library.load(2, desc, error));
  EXPECT_TRUE(containsAll(error, {"build index 2", "map file name or null"})) << "a broken entry says why: " << error;
  // Bad neighbours do not spoil a good entry: index 0 still loads from the same table.
  EXPECT_TRUE(again.library.load(0, desc, error)) << error;

  // When the table itself cannot be parsed there are no entries to choose from, so even index 0,
  // which loaded a moment ago, is refused with the parser's reason.
  data.write("scenes/build.json", "{ nope");
  Loader broken(data.dir());
  EXPECT_FALSE(broken.library.load(0, desc, error));
  EXPECT_TRUE(containsAll(error, {"scenes/build.json", "parse error"})) << error;
}

// Where load is tested for one line about one scene, check has to go on after a problem: to the
// next object, the next field of the same component, and the next file.
TEST(DataErrors, TheCheckListsEveryProblemOfEveryFile) {
  TempData data;
  // Two objects with one bad field each, so that stopping at the first would show up as a missing
  // line.
  data.write("scenes/a.tmj", mapText(objectLayer(walker(7, "A", prop("speed", "string", "\"x\"")) + "," +
                                                 walker(8, "B", prop("lives", "bool", "true")))));
  data.write("scenes/b.tmj", "{");
  // a.tmj stands under two indexes, yet its problems must be listed once. Listing them per index
  // would give 9 lines instead of 7.
  data.write("scenes/build.json", R"({ "0": "level.tmj", "1": "a.tmj", "2": "b.tmj", "3": "a.tmj" })");
  data.write("templates/broken.json", R"({ "name": "Broken", "components": { "DataTestWalker": { "speed": "x", "lives": "y" } } })");
  // No scene or template written here refers to this file, and it lies in a subfolder. It can only
  // be found by going through the templates folder itself, not by following links from the scenes.
  data.write("templates/enemies/unused.json", R"({ "name": "Unused", "components": { "Nope": {} } })");
  data.write("animations/Broken.json", R"({ "clips": { "idle": { "frames": ["gone.svg"] } }, "rules": [ { "clip": "idle" } ] })");
  Loader loader(data.dir());
  const std::vector<std::string> problems = loader.library.check();
  // The sum is 2 for a.tmj, 1 for b.tmj, 2 for broken.json, 1 for unused.json and 1 for the
  // controller. The order is fixed as well: scenes, then templates, then animations.
  ASSERT_EQ(problems.size(), 7u) << ::testing::PrintToString(problems);
  EXPECT_TRUE(containsAll(problems[0], {"scenes/a.tmj", "object 7 \"A\"", "DataTestWalker.speed"}));
  EXPECT_TRUE(containsAll(problems[1], {"scenes/a.tmj", "object 8 \"B\"", "DataTestWalker.lives"}));
  EXPECT_TRUE(containsAll(problems[2], {"scenes/b.tmj", "parse error"}));
  EXPECT_TRUE(containsAll(problems[3], {"templates/broken.json", "DataTestWalker.speed"}));
  EXPECT_TRUE(containsAll(problems[4], {"templates/broken.json", "DataTestWalker.lives"}));
  EXPECT_TRUE(containsAll(problems[5], {"templates/enemies/unused.json", "unknown class \"Nope\""}));
  EXPECT_TRUE(containsAll(problems[6], {"animations/Broken.json", "gone.svg"}));
}

TEST(DataErrors, ALoadAfterAFailureStillWorks) {
  // A refused scene leaves nothing behind that spoils the next load.
  TempData data;
  // The link to a missing object 99 is a fault in an otherwise readable map, so the loader gets as
  // far as the object before it refuses the scene.
  data.write("scenes/bad.tmj", mapText(objectLayer(walker(7, "Thing", prop("target", "object", "99")))));
  data.write("scenes/build.json", R"({ "0": "level.tmj", "1": "bad.tmj" })");
  Loader loader(data.dir());
  eng::SceneDesc desc;
  std::string error;
  EXPECT_FALSE(loader.library.load(1, desc, error));
  // The same loader, desc and error are used again on purpose, since fresh ones would hide
  // anything left over from the refused scene.
  ASSERT_TRUE(loader.library.load(0, desc, error)) << error;
  // The number of objects the good level describes. If the refused map's object 7 had stayed in
  // desc, the count would be higher.
  EXPECT_EQ(desc.objects.size(), 7u);
}

}  // namespace
