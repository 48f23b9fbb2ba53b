// The progress store's values in memory: reads, types, refused keys and values.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>

#include "engine/core/log.h"
#include "engine/store/store.h"

namespace {

// Checks the store's rules for values on a fresh in-memory store for each test, with a quiet,
// capturing log beside it. Tests set and read values through the store, then look at the captured
// lines, because a refusal must show both in the returned bool and in the log. Tests that count
// lines clear the capture first, so that earlier rounds do not add to the total.
struct StoreValues : ::testing::Test {
  StoreValues() {
    log.setQuiet(true);
    log.setCapture(true);
  }
  eng::Log log;
  // Declared after the log because it holds the log's address: members are built in order and
  // destroyed in reverse, so the log outlives the store.
  eng::Store store{"", &log};
};

TEST_F(StoreValues, MissingKeysReadZeroAndTypesDoNotMix) {
  EXPECT_EQ(store.getInt("vidas"), 0);
  EXPECT_EQ(store.getFloat("time"), 0.0f);
  EXPECT_FALSE(store.hasKey("vidas"));

  ASSERT_TRUE(store.setInt("vidas", 3));
  ASSERT_TRUE(store.setFloat("time", 480.5f));
  EXPECT_EQ(store.getInt("vidas"), 3);
  EXPECT_EQ(store.getFloat("time"), 480.5f);
  // A key read as the other type reads 0, never a converted number.
  EXPECT_EQ(store.getFloat("vidas"), 0.0f);
  // A conversion would give 480 here, so 0 shows that the type is checked.
  EXPECT_EQ(store.getInt("time"), 0);
  EXPECT_TRUE(store.hasKey("vidas"));
  EXPECT_TRUE(store.hasKey("time"));

  // Setting the other type replaces the value and its type.
  ASSERT_TRUE(store.setFloat("vidas", 2.5f));
  EXPECT_EQ(store.getInt("vidas"), 0);
  EXPECT_EQ(store.getFloat("vidas"), 2.5f);

  store.deleteKey("vidas");
  EXPECT_FALSE(store.hasKey("vidas"));
  EXPECT_EQ(store.getFloat("vidas"), 0.0f);
  store.deleteKey("never-there");  // deleting a missing key is fine
  store.deleteAll();
  EXPECT_TRUE(store.values().empty());
  // Missing keys, reads of the wrong type and needless deletes are ordinary use and log nothing.
  EXPECT_TRUE(log.captured().empty());
}

TEST_F(StoreValues, RefusesKeysTheFileCannotHoldAndKeepsTheOldValue) {
  ASSERT_TRUE(store.setInt(std::string(256, 'k'), 1)) << "256 bytes is the longest key";
  // The nul key is built with its length, 3; without it the string would end at the nul and leave
  // "a", a good key.
  const struct {
    const char* what;
    std::string key;
  } bad[] = {
      {"empty", ""},
      {"newline", "level1-1\n"},
      {"carriage return", "a\rb"},
      {"tab", "a\tb"},
      {"nul", std::string("a\0b", 3)},
      {"delete", "a\x7f"},
      {"too long", std::string(257, 'k')},
  };
  for (const auto& c : bad) {
    SCOPED_TRACE(c.what);
    log.clearCaptured();
    EXPECT_FALSE(store.setInt(c.key, 1));
    EXPECT_FALSE(store.setFloat(c.key, 1.0f));
    EXPECT_FALSE(store.hasKey(c.key));
    // One line from each setter; hasKey adds none.
    ASSERT_EQ(log.captured().size(), 2u);
    EXPECT_NE(log.captured()[0].find("refused"), std::string::npos) << log.captured()[0];
    EXPECT_EQ(log.captured()[0].find('\n'), std::string::npos) << "one line: " << log.captured()[0];
    EXPECT_LT(log.captured()[0].size(), 200u) << "a long key is cut in the log";
  }
  // Quotes, backslashes, spaces and UTF-8 are fine: the file escapes them.
  for (const std::string key : {"a \"quoted\" key", "back\\slash", "ümlaut ✓", " lead and trail "}) {
    EXPECT_TRUE(store.setInt(key, 7)) << key;
  }
}

TEST_F(StoreValues, RefusesFloatsThatAreNotFinite) {
  ASSERT_TRUE(store.setFloat("time", 500.0f));
  for (const float v : {std::numeric_limits<float>::quiet_NaN(), std::numeric_limits<float>::infinity(),
                        -std::numeric_limits<float>::infinity()}) {
    log.clearCaptured();
    EXPECT_FALSE(store.setFloat("time", v));
    EXPECT_EQ(store.getFloat("time"), 500.0f) << "a refused value leaves the old one";
    ASSERT_EQ(log.captured().size(), 1u);
    EXPECT_NE(log.captured()[0].find("\"time\""), std::string::npos) << log.captured()[0];
  }
}

TEST_F(StoreValues, ReplaceAllRefusesTheWholeSetWhenOneEntryIsBad) {
  ASSERT_TRUE(store.setInt("vidas", 3));
  EXPECT_FALSE(store.replaceAll({{"balas", 5}, {"bad\nkey", 1}}));
  // Keys are sorted, so here the good "balas" comes before the bad entry, while above "bad\nkey"
  // comes first. Storing entries while checking them would leave "balas" behind.
  EXPECT_FALSE(store.replaceAll({{"balas", 5}, {"time", std::numeric_limits<float>::infinity()}}));
  EXPECT_EQ(store.values().size(), 1u);
  EXPECT_EQ(store.getInt("vidas"), 3);
  EXPECT_TRUE(store.replaceAll({{"balas", 5}}));
  // The new set replaces the old one and is not merged into it.
  EXPECT_FALSE(store.hasKey("vidas"));
  EXPECT_EQ(store.getInt("balas"), 5);
}

TEST_F(StoreValues, AnInMemoryStoreSavesNothingButCountsTheSave) {
  ASSERT_TRUE(store.setInt("vidas", 3));
  EXPECT_TRUE(store.save());
  EXPECT_TRUE(store.save());
  // Nothing changed between the two saves, yet both count.
  EXPECT_EQ(store.saveCount(), 2);
  EXPECT_EQ(store.getInt("vidas"), 3);
}

}  // namespace
