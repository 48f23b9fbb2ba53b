// JSON text into trees: the tree is the one nlohmann's Json::parse makes, whichever reader
// took the text, and broken texts are refused with its messages.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "engine/data/data_path.h"
#include "engine/data/json_text.h"

namespace {

// An object of 40 keys in a jumble, each written twice or three times.
std::string longObject() {
  std::string text = "{";
  for (int i = 0; i < 100; ++i) text += (i ? ", \"k" : "\"k") + std::to_string(i * 7 % 40) + "\": " + std::to_string(i);
  return text + "}";
}

TEST(DataJson, TreesAreThoseOfThePlainParser) {
  // Plain texts take a fast reader, the rest nlohmann's parser: either way the tree is the
  // one Json::parse makes (the order of keys, the value of a key written twice, the type of
  // every number), and a broken text is refused with its message.
  const std::vector<std::string> same = {
      "{\"a\": 1, \"b\": [2], \"a\": {\"c\": 3}, \"b\": false}",
      longObject(),
      "[null, true, false, 0, -0, 7, -3, 2.5, -0.125, 1e3, 2.5E-3, 6.02e+23, 1.7976931348623157e308]",
      "[18446744073709551615, 18446744073709551616, -9223372036854775808, -9223372036854775809]",
      "[1e-400, 123456789012345678901234567890, 0.1, 3.14159265358979323846]",
      "{\"esc\": \"a\\\"b\\\\c\\/d\\b\\f\\n\\r\\t\", \"u\": \"\\u00e9\\ud83d\\ude00\", \"utf8\": \"p\xc3\xa3o\"}",
      "\xef\xbb\xbf{\"after a byte order mark\": 1}",
      " \t\r\n[ 1 ,\n\t2 ] \n",
      "\"just a string\"",
      "42",
      "{}",
      "[[], {}, [[]], {\"\": \"\"}]",
      "[\"a,]\", \"\\\"[{\\\\\", 3, [4, 5], \"\"]",  // commas, brackets and escapes inside strings
  };
  for (const std::string& text : same) {
    SCOPED_TRACE(text);
    eng::Json tree;
    ASSERT_EQ(eng::parseJson(text, tree), "");
    const eng::Json plain = eng::Json::parse(text);
    EXPECT_EQ(tree, plain);
    EXPECT_EQ(tree.dump(), plain.dump()) << "the same types and order";
  }
  const std::vector<std::string> broken = {
      "", "[1, 2", "[1,]", "[1,,2]", "[,]", "{\"a\" 1}", "{\"a\": 1,}", "[01]", "[1.]", "[.5]", "[1e]", "[-]", "[+1]",
      "[tru]", "[nul]", "[\"tab\tinside\"]", "[\"\\x\"]", "[\"open]", "{1: 2}", "[1] [2]", "[1e400]",
      "[\"\xff\"]", "[\"\\ud800\"]", "{\"a\": [1, 2}"};
  for (const std::string& text : broken) {
    SCOPED_TRACE(text);
    std::string plain;  // nlohmann's own message, without its "[json.exception...] " tag
    try {
      [[maybe_unused]] const eng::Json parsed = eng::Json::parse(text);
    } catch (const eng::Json::exception& e) {
      plain = e.what();
      plain = plain.substr(plain.find("] ") + 2);
    }
    ASSERT_NE(plain, "") << "broken for nlohmann too";
    eng::Json tree = eng::Json::array();
    EXPECT_EQ(eng::parseJson(text, tree), plain);
    EXPECT_TRUE(tree.is_null());
  }
  // Every data file of the game.
  const std::filesystem::path data = DREAMHOP_SOURCE_DIR "/data";
  int files = 0;
  for (const auto& entry : std::filesystem::recursive_directory_iterator(data)) {
    const std::string ext = entry.path().extension().string();
    if (!entry.is_regular_file() || (ext != ".json" && ext != ".tmj" && ext != ".tsj")) continue;
    std::string text;
    ASSERT_EQ(eng::readFile(entry.path().string(), text), "") << entry.path();
    eng::Json tree;
    ASSERT_EQ(eng::parseJson(text, tree), "") << entry.path();
    EXPECT_EQ(tree.dump(), eng::Json::parse(text).dump()) << entry.path();
    ++files;
  }
  EXPECT_GT(files, 50) << "the game's data files were found";
}

// Trees are freed by a walk of their own (Json's destructor costs more than the reading): it
// must free a parsed tree whole, and a tree built in code deeper than any parsed one without
// running out of stack.
TEST(DataJson, ReleasedTreesAreEmptiedWithoutDeepRecursion) {
  eng::Json parsed;
  ASSERT_EQ(eng::parseJson("{\"layers\": [{\"data\": [1, 2, 3], \"objects\": [{\"id\": 1, \"p\": {\"a\": []}}]}], \"s\": \"x\"}",
                           parsed), "");
  eng::releaseJson(parsed);
  EXPECT_TRUE(parsed.is_null());

  for (const bool objects : {false, true}) {
    SCOPED_TRACE(objects ? "objects in objects" : "arrays in arrays");
    eng::Json deep = 1;
    for (int i = 0; i < 200000; ++i) {
      eng::Json outer = objects ? eng::Json::object() : eng::Json::array();
      if (objects) outer["k"] = std::move(deep);
      else outer.push_back(std::move(deep));
      deep = std::move(outer);
    }
    eng::releaseJson(deep);
    EXPECT_TRUE(deep.is_null());
  }

  eng::Json scoped = eng::Json::parse("[[1], {\"a\": [2]}]");
  {
    const eng::ReleaseJsonOnExit release(scoped);
  }
  EXPECT_TRUE(scoped.is_null()) << "released when the scope ends";
}

}  // namespace
