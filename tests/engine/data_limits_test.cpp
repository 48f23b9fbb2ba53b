// Data beyond what any real level needs is refused with one line naming the file, before it
// can overflow the stack or take all memory: JSON nested deep, long template chains, huge
// images, huge maps, too many tiles or objects. The data check reports each of them.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/data/json_limits.h"
#include "engine/data/json_text.h"
#include "tests/engine/data_test_support.h"

namespace {

using namespace datatest;

std::string nested(int depth) { return std::string(static_cast<std::size_t>(depth), '[') + std::string(static_cast<std::size_t>(depth), ']'); }

// A PNG header (signature and IHDR) of the given size: enough for the size check, which is
// where a huge image must be stopped (decoding it would take gigabytes).
std::string pngHeader(std::uint32_t w, std::uint32_t h) {
  std::string s = "\x89PNG\r\n\x1a\n";
  s += std::string("\0\0\0\x0d", 4) + "IHDR";
  for (const std::uint32_t v : {w, h}) {
    for (int shift = 24; shift >= 0; shift -= 8) s += static_cast<char>((v >> shift) & 0xff);
  }
  s += std::string("\x08\x06\0\0\0", 5) + std::string(4, '\0');
  return s;
}

std::string svg(const std::string& w, const std::string& h) {
  return R"(<svg xmlns="http://www.w3.org/2000/svg" width=")" + w + R"(" height=")" + h + R"("></svg>)";
}

std::string spriteTemplate(const std::string& sprite) {
  return R"({ "name": "Big", "components": { "SpriteRenderer": { "sprite": ")" + sprite + R"(" } } })";
}

std::string filledTileLayer(int w, int h) {
  std::string data;
  for (long long i = 0; i < static_cast<long long>(w) * h; ++i) data += i == 0 ? "1" : ",1";
  return R"({ "id": 2, "name": "Ground", "type": "tilelayer", "width": )" + std::to_string(w) + R"(, "height": )" +
         std::to_string(h) + R"(, "x": 0, "y": 0, "data": [ )" + data + " ] }";
}

std::string manyObjects(int count) {
  std::string objects;
  for (int i = 1; i <= count; ++i) {
    if (i > 1) objects += ",";
    objects += R"({ "id": )" + std::to_string(i) + R"(, "name": "", "type": "", "x": 0, "y": 0, "width": 0, "height": 0 })";
  }
  return objectLayer(objects);
}

struct LimitCase {
  const char* what;
  std::vector<std::pair<std::string, std::string>> files;  // written into the fixture's copy
  std::vector<std::string> parts;                          // what the check's line must say
};

std::vector<LimitCase> limitCases() {
  std::vector<std::pair<std::string, std::string>> chain;
  for (int i = 0; i < 100; ++i) {
    chain.push_back({"templates/chain" + std::to_string(i) + ".json",
                     i == 99 ? std::string(R"({ "name": "End" })")
                             : R"({ "extends": "chain)" + std::to_string(i + 1) + R"(" })"});
  }
  const std::string deep = nested(100000);
  return {
      {"a map nested 100000 deep", {{"scenes/bad.tmj", R"({ "type": "map", "deep": )" + deep + " }"}},
       {"scenes/bad.tmj", "nested more than 256 deep"}},
      {"a template nested 100000 deep", {{"templates/bad.json", R"({ "name": "Bad", "x": )" + deep + " }"}},
       {"templates/bad.json", "nested more than 256 deep (line 1)"}},
      {"a tileset nested 100000 deep",
       {{"tilesets/deep.tsj", "{ \"tiles\":\n" + deep + " }"},
        {"scenes/bad.tmj", [] {
           std::string m = mapText(objectLayer(""));
           return m.replace(m.find("ground.tsj"), 10, "deep.tsj");
         }()}},
       {"tilesets/deep.tsj", "nested more than 256 deep (line 2)"}},
      {"an animation controller nested 100000 deep", {{"animations/Deep.json", "{ \"clips\": " + deep + " }"}},
       {"animations/Deep.json", "nested more than 256 deep"}},
      {"a chain of 100 templates", chain, {"chained more than 64 deep"}},
      {"a 30000 x 30000 PNG", {{"sprites/huge.png", pngHeader(30000, 30000)}, {"templates/bad.json", spriteTemplate("sprites/huge.png")}},
       {"templates/bad.json", "sprites/huge.png", "30000 x 30000 pixels", "larger than an image may be"}},
      {"a PNG within each side but too many pixels",
       {{"sprites/huge.png", pngHeader(8000, 8000)}, {"templates/bad.json", spriteTemplate("sprites/huge.png")}},
       {"sprites/huge.png", "8000 x 8000 pixels"}},
      {"an SVG 1e9 units wide", {{"sprites/wide.svg", svg("1e9", "10")}, {"templates/bad.json", spriteTemplate("sprites/wide.svg")}},
       {"sprites/wide.svg", "1000000000 x 10 units", "larger than an image may be"}},
      {"a map 5000 tiles wide", {{"scenes/bad.tmj", mapText(objectLayer(""), 5000, 10)}},
       {"scenes/bad.tmj", "5000 x 10 tiles", "larger than a map may be"}},
      {"a map of 2048 x 2000 tiles", {{"scenes/bad.tmj", mapText(objectLayer(""), 2048, 2000)}},
       {"scenes/bad.tmj", "2048 x 2000 tiles", "1048576 in all"}},
      {"a map that draws 90000 tiles", {{"scenes/bad.tmj", mapText(filledTileLayer(300, 300), 300, 300)}},
       {"scenes/bad.tmj", "layer \"Ground\"", "draws 90000 tiles", "65536"}},
      {"a map of 20000 objects", {{"scenes/bad.tmj", mapText(manyObjects(20000))}},
       {"scenes/bad.tmj", "layer \"Objects\"", "20000 objects", "16384"}},
  };
}

TEST(DataLimits, DataBeyondTheLimitsIsAProblemOfItsFile) {
  for (const LimitCase& c : limitCases()) {
    SCOPED_TRACE(c.what);
    TempData data;
    for (const auto& [path, text] : c.files) data.write(path, text);
    data.write("scenes/build.json", R"({ "0": "level.tmj", "5": "bad.tmj" })");
    Loader loader(data.dir());
    const std::vector<std::string> problems = loader.library.check();
    bool found = false;
    for (const std::string& p : problems) {
      found = found || containsAll(p, c.parts);
      EXPECT_EQ(p.find('\n'), std::string::npos) << p;
    }
    EXPECT_TRUE(found) << ::testing::PrintToString(problems);
  }
}

TEST(DataLimits, JsonIsReadAsDeepAsTheLimitAndNoDeeper) {
  // The readers count the depth while they build the tree: up to the limit the tree is what
  // the plain parser makes, one level more is refused, and a broken text keeps its message.
  struct Case {
    const char* what;
    std::string text;
    std::string problem;  // a part of the expected problem, empty when it reads
  };
  const std::vector<Case> cases = {
      {"arrays as deep as the limit", nested(eng::kMaxJsonDepth), ""},
      {"objects and arrays as deep as the limit",
       std::string(eng::kMaxJsonDepth - 3, '[') + "{\"a\": [1, {\"b\": 2.5}]}" +
           std::string(eng::kMaxJsonDepth - 4, ']') + ", true]",
       ""},
      {"brackets inside strings", "{\"s\": \"[[[[\\\"{{{{\", \"t\": [null, \"]]]\"]}", ""},
      {"one level deeper", "[1,\n" + nested(eng::kMaxJsonDepth) + "]", "nested more than 256 deep (line 2)"},
      {"deep, with the rest of the text broken", nested(100000).substr(0, 100000) + " oops", "nested more than 256 deep"},
      {"a broken text", "{\"a\": [1, 2}", "parse error at line 1"},
      {"an empty text", "", "parse error at line 1"},
      {"text after the value", "{} {}", "parse error"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    eng::Json tree;
    const std::string problem = eng::parseJson(c.text, tree);
    if (c.problem.empty()) {
      ASSERT_EQ(problem, "");
      EXPECT_EQ(tree, eng::Json::parse(c.text));
    } else {
      EXPECT_NE(problem.find(c.problem), std::string::npos) << problem;
      EXPECT_EQ(problem.find("[json.exception"), std::string::npos) << problem;
      EXPECT_TRUE(tree.is_null()) << "nothing half-read is left";
    }
  }
}

TEST(DataLimits, WhatRealLevelsUseStaysWithinTheLimits) {
  TempData data;
  // Nested as deep as the limit, a chain of 64, the largest image and map, and as many tiles
  // and objects as are allowed: all of it loads.
  EXPECT_TRUE(eng::jsonNestingProblem(nested(eng::kMaxJsonDepth)).empty());
  EXPECT_FALSE(eng::jsonNestingProblem(nested(eng::kMaxJsonDepth + 1)).empty());
  EXPECT_TRUE(eng::jsonNestingProblem("[\"[[[[[[\\\"[[[[\"]").empty()) << "brackets in strings do not count";
  for (int i = 0; i < 63; ++i) {
    data.write("templates/chain" + std::to_string(i) + ".json",
               i == 62 ? std::string(R"({ "name": "End" })") : R"({ "extends": "chain)" + std::to_string(i + 1) + R"(" })");
  }
  data.write("sprites/big.png", pngHeader(8192, 2048));
  data.write("templates/big.json", spriteTemplate("sprites/big.png"));
  data.write("scenes/wide.tmj", mapText(filledTileLayer(4096, 16), 4096, 16));
  data.write("scenes/build.json", R"({ "0": "level.tmj", "1": "wide.tmj" })");
  Loader loader(data.dir());
  std::string error;
  EXPECT_TRUE(loader.resources.templ("chain0", error)) << error;
  EXPECT_TRUE(loader.resources.templ("big", error)) << error;
  const std::vector<std::string> problems = loader.library.check();
  EXPECT_TRUE(problems.empty()) << ::testing::PrintToString(problems);
}

}  // namespace
