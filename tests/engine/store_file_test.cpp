// The progress store on disk: exact round trips, damaged files set aside, failed saves.
// What is not a store at all, and a store in use elsewhere: store_safety_test.cpp.
#include <gtest/gtest.h>
#include <sys/stat.h>


#include <bit>
#include <cfloat>
#include <climits>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <map>
#include <limits>
#include <string>
#include <variant>

#include "engine/core/log.h"
#include "engine/store/store.h"
#include "engine/store/store_text.h"
#include "tests/e2e/e2e_support.h"
#include "tests/support/full_disk.h"

namespace {

using e2e::fileExists;
using e2e::readFile;
using e2e::writeFile;

struct StoreFile : ::testing::Test {
  StoreFile() {
    log.setQuiet(true);
    log.setCapture(true);
  }
  // The damaged files set aside next to the store.
  std::vector<std::string> asideFiles() const {
    std::vector<std::string> out;
    for (const auto& name : dir.entries()) {
      // Searching backwards from position 0 can only match at the start, so this tests for a
      // prefix.
      if (name.rfind("progress.store.damaged-", 0) == 0) out.push_back(dir.file(name));
    }
    return out;
  }
  // Must stay declared before path, whose initializer calls dir.file(). Members are built in the
  // order of declaration.
  e2e::TempDir dir;
  std::string path = dir.file("progress.store");
  eng::Log log;
};

// Compares floats by their bit pattern, because == treats -0.0f and 0.0f as equal and would hide a
// lost sign.
std::uint32_t bits(float f) { return std::bit_cast<std::uint32_t>(f); }

TEST_F(StoreFile, SavedValuesReadBackExactly) {
  // Values that a careless conversion to text would change: negative zero, the largest and
  // smallest magnitudes, a denormal, and the neighbour of 1. The literal 16777217 does not fit a
  // float and is already 16777216 here, so that is what must come back.
  const float floats[] = {0.1f, -0.0f, 500.0f, 3.14159274f, FLT_MAX, -FLT_MAX, FLT_MIN,
                          std::numeric_limits<float>::denorm_min(), 1e-30f, std::nextafter(1.0f, 2.0f),
                          16777217.0f, -123456.789f};
  {
    eng::Store store(path, &log);
    for (std::size_t i = 0; i < std::size(floats); ++i) ASSERT_TRUE(store.setFloat("f" + std::to_string(i), floats[i]));
    ASSERT_TRUE(store.setInt("min", INT_MIN));
    ASSERT_TRUE(store.setInt("max", INT_MAX));
    ASSERT_TRUE(store.setInt("a \"quoted\" \\ key", 1));
    ASSERT_TRUE(store.setInt("ümlaut ✓", 2));
    ASSERT_TRUE(store.setInt(std::string(256, 'k'), 3));
    ASSERT_TRUE(store.save());
  }
  // The block above has destroyed the first store, so these values can only come from the file.
  eng::Store again(path, &log);
  EXPECT_FALSE(again.movedAside());
  for (std::size_t i = 0; i < std::size(floats); ++i) {
    EXPECT_EQ(bits(again.getFloat("f" + std::to_string(i))), bits(floats[i])) << "float " << floats[i];
  }
  EXPECT_EQ(again.getInt("min"), INT_MIN);
  EXPECT_EQ(again.getInt("max"), INT_MAX);
  EXPECT_EQ(again.getInt("a \"quoted\" \\ key"), 1);
  EXPECT_EQ(again.getInt("ümlaut ✓"), 2);
  EXPECT_EQ(again.getInt(std::string(256, 'k')), 3);
  // Twelve floats and five ints make 17, so no key was lost, merged or added.
  EXPECT_EQ(again.values().size(), std::size(floats) + 5);
  EXPECT_TRUE(log.captured().empty());
}

TEST_F(StoreFile, TheFileIsReadableText) {
  eng::Store store(path, &log);
  store.setInt("level1-1", 1);
  store.setFloat("time", 500.0f);
  ASSERT_TRUE(store.save());
  const std::string text = readFile(path);
  // Compared as a whole, so any change to the layout shows up here. The end line holds the number
  // of entries, without the format line, and the checksum of everything above it. 500.0f is
  // written as a bare 500; the leading f is what keeps it a float.
  EXPECT_EQ(text,
            "dreamhop-store 1\n"
            "i \"level1-1\" 1\n"
            "f \"time\" 500\n"
            "end 2 crc32 ca176e5d\n");  // zlib.crc32 of the three lines above
}

TEST_F(StoreFile, AMissingFileIsAnEmptyStoreAndSaveCreatesIt) {
  eng::Store store(path, &log);
  EXPECT_TRUE(store.values().empty());
  EXPECT_FALSE(store.movedAside());
  EXPECT_FALSE(fileExists(path));
  ASSERT_TRUE(store.save());
  EXPECT_TRUE(fileExists(path));
  EXPECT_TRUE(log.captured().empty());
  // The lock file is expected here because the store is still open.
  EXPECT_EQ(dir.entries(), (std::vector<std::string>{"progress.store", "progress.store.lock"}))
      << "no temporary file is left";
}

TEST_F(StoreFile, DeletionsReachTheFileAtTheNextSave) {
  {
    eng::Store store(path, &log);
    store.setInt("checkPoint", 1);
    store.setInt("vidas", 2);
    ASSERT_TRUE(store.save());
    store.deleteKey("checkPoint");
    // The first save has already put checkPoint in the file, so its absence below shows that the
    // second save took it out.
    ASSERT_TRUE(store.save());
  }
  eng::Store again(path, &log);
  EXPECT_FALSE(again.hasKey("checkPoint"));
  EXPECT_EQ(again.getInt("vidas"), 2);
}

// A valid file with a few entries, as the game writes it.
std::string validFile() {
  return eng::Store::serialize({{"level1-1", 4}, {"time", 480.25f}, {"vidas", 3}, {"a \"q\"", -1}});
}

TEST_F(StoreFile, DamagedFilesAreSetAsideAndTheStoreStartsEmpty) {
  const std::string valid = validFile();
  std::string wrongChecksum = valid;
  wrongChecksum[valid.find("480.25") + 3] = '3';  // 480.35: an altered value
  const struct {
    const char* what;
    std::string bytes;
    const char* reason;  // part of the log line
  } cases[] = {
      {"empty", "", "empty"},
      {"cut in the middle", valid.substr(0, valid.size() / 2), "cut short"},
      {"end line lost", valid.substr(0, valid.rfind("end ")), "cut short"},
      {"last newline lost", valid.substr(0, valid.size() - 1), "cut short"},
      {"altered value", wrongChecksum, "checksum"},
      {"garbage", "\x89PNG\r\n\x1a\n\x00\x01 not a store at all\n", "not a progress store"},
      {"another version", "dreamhop-store 9\nend 0 crc32 00000000\n", "version"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    // Clears what the previous case set aside, as each case expects exactly one such file.
    for (const auto& f : asideFiles()) std::remove(f.c_str());
    log.clearCaptured();
    writeFile(path, c.bytes);
    // The file is read and moved aside in the constructor. Damage does not stop the store from
    // opening: it comes up empty and usable.
    eng::Store store(path, &log);
    EXPECT_TRUE(store.values().empty());
    ASSERT_TRUE(store.movedAside());
    const std::string aside = *store.movedAside();
    EXPECT_FALSE(fileExists(path)) << "the damaged file is moved, not copied";
    EXPECT_EQ(readFile(aside), c.bytes) << "the damaged file keeps its bytes";
    EXPECT_EQ(asideFiles(), std::vector<std::string>{aside});
    ASSERT_EQ(log.captured().size(), 1u) << "one log line";
    const std::string& line = log.captured()[0];
    EXPECT_NE(line.find(path), std::string::npos) << line;
    EXPECT_NE(line.find(aside), std::string::npos) << line;
    EXPECT_NE(line.find(c.reason), std::string::npos) << line;
    EXPECT_EQ(line.find('\n'), std::string::npos) << line;
    // The game goes on: the next save writes a good file.
    store.setInt("vidas", 3);
    ASSERT_TRUE(store.save());
    // A second store reads the path afresh, so the 3 comes from the file and not from the memory
    // of the first.
    EXPECT_EQ(eng::Store(path, &log).getInt("vidas"), 3);
  }
}

// The checksum covers only the lines above the end line. A changed byte in the end line itself
// must therefore be caught by how strictly that line is read. Working on strings keeps this fast,
// as no file is written for each variant.
TEST_F(StoreFile, EveryCutAndEveryChangedByteIsDetected) {
  const std::string valid = validFile();
  std::map<std::string, eng::Store::Value> values;
  std::string error;
  ASSERT_TRUE(eng::Store::parse(valid, values, error)) << error;
  // Stops one short of the full length, so the last cut loses just the final newline and must
  // still be refused.
  for (std::size_t n = 0; n < valid.size(); ++n) {
    EXPECT_FALSE(eng::Store::parse(valid.substr(0, n), values, error)) << "cut at " << n;
  }
  for (std::size_t i = 0; i < valid.size(); ++i) {
    for (const char replacement : {'0', '9', 'a', ' ', '"', '\n', 'x'}) {
      // Replacing a byte with itself would leave the file valid.
      if (valid[i] == replacement) continue;
      std::string changed = valid;
      changed[i] = replacement;
      EXPECT_FALSE(eng::Store::parse(changed, values, error)) << "byte " << i << " -> '" << replacement << "'";
    }
  }
}

TEST_F(StoreFile, ParseErrorsNameTheLine) {
  // Well summed files whose content is still wrong.
  auto summed = [](const std::string& body) {
    int entries = -1;  // the format line is not an entry
    // Each newline adds 1, so a format line and two entries give -1 + 3 = 2.
    for (const char c : body) entries += c == '\n';
    char crc[16];
    // Padded to eight digits, as a checksum with leading zeros would otherwise come out too short.
    std::snprintf(crc, sizeof crc, "%08x", eng::storetext::crc32(body));
    return body + "end " + std::to_string(entries) + " crc32 " + crc + "\n";
  };
  const struct {
    std::string body;
    const char* expected;
  } cases[] = {
      {"dreamhop-store 1\ni \"vidas\" 3\ni \"vidas\" 4\n", "line 3: the key \"vidas\" appears twice"},
      {"dreamhop-store 1\ni \"vidas\" three\n", "line 2: \"three\" is not a 32-bit int"},
      {"dreamhop-store 1\ni \"vidas\" 99999999999\n", "line 2:"},
      {"dreamhop-store 1\nf \"time\" nan\n", "line 2: \"nan\" is not a finite float"},
      {"dreamhop-store 1\nf \"time\" inf\n", "line 2:"},
      {"dreamhop-store 1\nx \"time\" 1\n", "line 2:"},
      {"dreamhop-store 1\ni vidas 3\n", "line 2:"},
      {"dreamhop-store 1\ni \"\" 3\n", "line 2: the key is empty"},
      {"dreamhop-store 1\ni \"a\\nb\" 3\n", "line 2:"},
      {"dreamhop-store 1\ni \"vidas\"3\n", "line 2:"},
      {"dreamhop-store 1\ni \"vidas\" 3 \n", "line 2:"},
  };
  for (const auto& c : cases) {
    std::map<std::string, eng::Store::Value> values;
    std::string error;
    EXPECT_FALSE(eng::Store::parse(summed(c.body), values, error)) << c.body;
    EXPECT_NE(error.find(c.expected), std::string::npos) << "got: " << error;
  }
}

TEST(StoreText, Crc32IsTheStandardOne) {
  // The well-known check value for this CRC-32; a variant with another start value or bit order
  // gives a different number.
  EXPECT_EQ(eng::storetext::crc32("123456789"), 0xCBF43926u);
  EXPECT_EQ(eng::storetext::crc32(""), 0u);
}

TEST_F(StoreFile, AnEarlierDamagedFileIsNeverOverwritten) {
  std::vector<std::string> asides;
  for (int i = 0; i < 3; ++i) {  // within the same second: the names must still differ
    // The store of the round before has moved its file away, so each round puts new bytes at the
    // same path.
    writeFile(path, "garbage " + std::to_string(i));
    eng::Store store(path, &log);
    ASSERT_TRUE(store.movedAside());
    asides.push_back(*store.movedAside());
  }
  EXPECT_EQ(asideFiles().size(), 3u);
  // Goes by the names each store reported, so it also shows that every name still leads to its own
  // bytes.
  for (int i = 0; i < 3; ++i) EXPECT_EQ(readFile(asides[i]), "garbage " + std::to_string(i));
}

TEST_F(StoreFile, AFailedSaveKeepsThePreviousFile) {
  eng::Store store(path, &log);
  store.setInt("vidas", 3);
  ASSERT_TRUE(store.save());
  const std::string before = readFile(path);
  // A file size limit makes the write of the temporary file fail (as a full disk would).
  store.setInt("vidas", 1);
  log.clearCaptured();
  const bool saved = test::onAFullDisk([&] { return store.save(); });
  EXPECT_FALSE(saved);
  EXPECT_EQ(readFile(path), before);
  ASSERT_EQ(log.captured().size(), 1u);
  EXPECT_NE(log.captured()[0].find("could not save"), std::string::npos) << log.captured()[0];
  // Only the first save counts; the failed one does not raise the number.
  EXPECT_EQ(store.saveCount(), 1);
  EXPECT_EQ(dir.entries(), (std::vector<std::string>{"progress.store", "progress.store.lock"}))
      << "the temporary file is removed";

  // The folder does not exist and the store does not create it. Opening still works, and the
  // failure shows only at the save.
  eng::Store nowhere(dir.file("missing-folder/progress.store"), &log);
  EXPECT_FALSE(nowhere.save());
}

// A save of the bytes this store last wrote skips the disk (no write, no fsync), and only then:
// a failed save in between, or a change, still writes.
TEST_F(StoreFile, ASaveOfWhatTheFileAlreadyHoldsWritesNothing) {
  eng::Store store(path, &log);
  // Parses the file directly instead of asking the store, which would answer from memory.
  const auto fileValue = [this] {
    std::map<std::string, eng::Store::Value> values;
    std::string error;
    EXPECT_TRUE(eng::Store::parse(readFile(path), values, error)) << error;
    return std::get<int>(values.at("vidas"));
  };
  store.setInt("vidas", 3);
  ASSERT_TRUE(store.save());
  ASSERT_TRUE(store.save());
  EXPECT_EQ(store.fileWrites(), 1);
  EXPECT_EQ(store.saveCount(), 2) << "still a successful save for whoever asked";

  store.setInt("vidas", 2);
  ASSERT_TRUE(store.save());
  EXPECT_EQ(store.fileWrites(), 2);
  store.setInt("vidas", 1);
  EXPECT_FALSE(test::onAFullDisk([&] { return store.save(); }));
  store.setInt("vidas", 2);  // back to what the file holds
  ASSERT_TRUE(store.save());
  // Still 2: the failed attempt was not counted, and the bytes equal those of the last successful
  // write.
  EXPECT_EQ(store.fileWrites(), 2);
  EXPECT_EQ(fileValue(), 2);
  // The same value as in the failed save. Had that attempt been remembered as written, this save
  // would be skipped and the file would keep the 2.
  store.setInt("vidas", 1);
  ASSERT_TRUE(store.save());
  EXPECT_EQ(store.fileWrites(), 3);
  EXPECT_EQ(fileValue(), 1);
}

}  // namespace
