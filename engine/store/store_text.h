#pragma once
// The text pieces that the store file and recordings share: keys in double quotes with
// backslash escapes, floats with enough digits to read back exactly, strict number parsing.
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

namespace eng::storetext {

// Longest key the store holds, in bytes.
inline constexpr std::size_t kMaxKeyBytes = 256;

// Why a key cannot be stored (empty, too long, or holding a control character such as a
// newline); empty when the key is fine. Any other byte, UTF-8 included, is allowed.
std::string keyProblem(std::string_view key);

// "key" with `"` and `\` escaped by a backslash. The key must have no problem.
std::string quoteKey(std::string_view key);
// A key for a log line: quoted, control characters shown as \n, \t or \xNN, and cut
// after 60 bytes, so that a refused key never breaks the line.
std::string printableKey(std::string_view key);
// Reads a quoted key at text[pos]; on success sets `key`, moves `pos` past the closing quote
// and returns true. Returns false with `error` set otherwise.
bool readQuotedKey(std::string_view text, std::size_t& pos, std::string& key, std::string& error);

// The shortest decimal text that reads back as exactly the same float ("0.1", "500", "-0").
std::string formatFloat(float value);
// Whole-token parses: no spaces, no trailing characters, within range, finite for floats.
bool parseInt(std::string_view text, int& out);
bool parseFloat(std::string_view text, float& out);

// CRC-32 (the zlib / PNG polynomial) of a byte string.
std::uint32_t crc32(std::string_view bytes);

}  // namespace eng::storetext
