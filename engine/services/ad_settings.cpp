/*
 * Checks the file's kind and size before parsing it, then applies its keys to a copy of the
 * caller's settings. The copy replaces `out` only after the last key has been accepted, so an
 * error halfway through changes nothing.
 */
#include "engine/services/ad_settings.h"

#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>

namespace eng {

namespace {
constexpr std::streamoff kMaxSize = 64 * 1024;  // a settings file is a few lines
}

bool readAdSettings(const std::string& path, AdSettings& out, std::string& error) {
  std::error_code ec;
  // Only a definite "does not exist" counts as success; if the query itself fails, the next check
  // decides.
  if (!std::filesystem::exists(path, ec) && !ec) return true;  // no file: the defaults
  if (!std::filesystem::is_regular_file(path, ec)) {
    error = path + ": not a file";
    return false;
  }
  std::ifstream in(path, std::ios::binary);
  if (!in) {
    error = path + ": cannot be read";
    return false;
  }
  in.seekg(0, std::ios::end);
  // Exactly 65536 bytes still passes.
  if (in.tellg() > kMaxSize) {
    error = path + ": larger than a settings file can be";
    return false;
  }
  in.seekg(0);
  // With exceptions off, a syntax error or an empty file yields a discarded value, tested below.
  const nlohmann::json json = nlohmann::json::parse(in, nullptr, false);
  if (json.is_discarded() || !json.is_object()) {
    error = path + ": not a JSON object";
    return false;
  }
  AdSettings read = out;
  for (const auto& [key, value] : json.items()) {
    // Null for testMode as well, since it is a bool and has its own branch below.
    std::string* text = key == "interstitialUnit"         ? &read.interstitialUnit
                        : key == "secondInterstitialUnit" ? &read.secondInterstitialUnit
                        : key == "defaultUnit"            ? &read.defaultUnit
                        : key == "testDevice"             ? &read.testDevice
                        : key == "logLevel"               ? &read.logLevel
                                                          : nullptr;
    if (text != nullptr && value.is_string()) {
      *text = value.get<std::string>();
    } else if (key == "testMode" && value.is_boolean()) {
      read.testMode = value.get<bool>();
    } else {
      error = path + ": \"" + key + "\" is " + (text != nullptr || key == "testMode" ? "of the wrong kind" : "not a setting");
      return false;
    }
  }
  out = std::move(read);
  return true;
}

}  // namespace eng
