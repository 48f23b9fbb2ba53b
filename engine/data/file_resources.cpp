/*
 * Loads sprites, sounds, animator controllers and templates from the data folder on first request
 * and keeps each in a map by its path or name, so later requests share one object. Each loader
 * looks in its map, checks the path, reads the file and stores the result; a null return comes
 * with a text in `error`. Templates are the involved case, since reading one can ask for others
 * through the same object. loading_ holds the names being read at the moment, and
 * failedTemplates_, chainFailed_ and chainError_ carry failures through that recursion.
 */
#include "engine/data/file_resources.h"

#include <algorithm>
#include <cctype>

#include "engine/anim/animator_controller.h"
#include "engine/audio/sound_asset.h"
#include "engine/core/log.h"
#include "engine/data/data_path.h"
#include "engine/data/image_size.h"
#include "engine/data/template_reader.h"
#include "engine/render/sprite_asset.h"

namespace eng {

namespace {

// Templates that extend (or name in a field) another, which extends another...: a real
// chain is a handful long, and each link is a level of recursion.
constexpr std::size_t kMaxTemplateChain = 64;

// 100 SVG user units (or 100 PNG pixels) are one world unit.
constexpr float kUnitsPerWorldUnit = 100.0f;

// The game's SVGs open their root element within the first few hundred bytes; a PNG's
// size is in its first 24.
constexpr std::size_t kImageHeadBytes = 4096;
constexpr std::size_t kMaxImageFileBytes = 16u << 20;

std::string lowerExtension(const std::string& path) {
  const std::size_t dot = path.rfind('.');
  const std::size_t slash = path.rfind('/');
  // A dot before the last slash belongs to a folder name: "v1.2/jump" has no extension.
  if (dot == std::string::npos || (slash != std::string::npos && dot < slash)) return {};
  std::string ext = path.substr(dot + 1);
  // Taking unsigned char matters: tolower is undefined for the negative values a plain char can
  // hold.
  std::transform(ext.begin(), ext.end(), ext.begin(), [](unsigned char c) { return std::tolower(c); });
  return ext;
}

// A name such as "Abelha" or "enemies/rato": a data path without an extension.
std::string checkName(const std::string& name) {
  std::string e = checkDataPath(name);
  if (!e.empty()) return e;
  return {};
}

}  // namespace

FileResources::FileResources(std::string dataDir, const ClassRegistry& registry, Log& log)
    : dataDir_(dataDir.empty() ? defaultDataDir() : std::move(dataDir)), registry_(registry), log_(log) {}

FileResources::~FileResources() = default;

SpriteRef FileResources::sprite(const std::string& path, std::string& error) {
  // Paths get into the map after passing the checks below, so a hit needs none of them. Failures
  // are not kept, and the next request tries the file again.
  if (const auto it = sprites_.find(path); it != sprites_.end()) return it->second;
  const std::string bad = checkDataPath(path);
  if (!bad.empty()) {
    error = "sprite \"" + path + "\": the path " + bad;
    return nullptr;
  }
  const std::string ext = lowerExtension(path);
  if (ext != "svg" && ext != "png") {
    error = "sprite \"" + path + "\": not an .svg or .png file";
    return nullptr;
  }
  const std::string full = fullPath(dataDir_, path);
  // The size stands in the header: the root element of an SVG, the IHDR chunk of a PNG. The
  // whole file is read only when the header does not tell it within the first bytes.
  std::string bytes;
  bool whole = false;
  std::string readError = readFileHead(full, bytes, kImageHeadBytes, whole, kMaxImageFileBytes);
  Vec2 units;
  const auto sizeOf = [&ext, &units](const std::string& b) { return ext == "svg" ? svgSize(b, units) : pngSize(b, units); };
  std::string sizeError = readError.empty() ? sizeOf(bytes) : std::string();
  // Reading again helps only if the head was cut short; when `whole` is true, the same bytes would
  // give the same error. sizeOf also sets `units`, so a successful second try replaces whatever
  // the first left there.
  if (readError.empty() && !sizeError.empty() && !whole) {
    readError = readFile(full, bytes, kMaxImageFileBytes);
    if (readError.empty()) sizeError = sizeOf(bytes);
  }
  if (!readError.empty()) {
    error = "sprite \"" + path + "\": " + readError + " (" + full + ")";
    return nullptr;
  }
  if (!sizeError.empty()) {
    error = "sprite \"" + path + "\": " + sizeError;
    return nullptr;
  }
  auto asset = std::make_shared<SpriteAsset>();
  asset->path = path;
  asset->fullPath = full;
  // An image of 250 by 100 units becomes 2.5 by 1 world units.
  asset->size = units * (1.0f / kUnitsPerWorldUnit);
  sprites_[path] = asset;
  return asset;
}

SoundRef FileResources::sound(const std::string& path, std::string& error) {
  if (const auto it = sounds_.find(path); it != sounds_.end()) return it->second;
  const std::string bad = checkDataPath(path);
  if (!bad.empty()) {
    error = "sound \"" + path + "\": the path " + bad;
    return nullptr;
  }
  const std::string ext = lowerExtension(path);
  if (ext != "wav" && ext != "ogg") {
    error = "sound \"" + path + "\": not a .wav or .ogg file";
    return nullptr;
  }
  const std::string full = fullPath(dataDir_, path);
  // Only the signature is checked here; the audio system decodes the file when it plays.
  std::string bytes;
  bool whole = false;
  const std::string readError = readFileHead(full, bytes, 12, whole, 64u << 20);
  if (!readError.empty()) {
    error = "sound \"" + path + "\": " + readError + " (" + full + ")";
    return nullptr;
  }
  // The length tests must come first, because compare throws when its start lies past the end of
  // the string. Bytes 4 to 7 of a WAVE file hold a size and are skipped.
  const bool wav = bytes.size() >= 12 && bytes.compare(0, 4, "RIFF") == 0 && bytes.compare(8, 4, "WAVE") == 0;
  const bool ogg = bytes.size() >= 4 && bytes.compare(0, 4, "OggS") == 0;
  if ((ext == "wav" && !wav) || (ext == "ogg" && !ogg)) {
    error = "sound \"" + path + "\": not a " + (ext == "wav" ? std::string("WAVE") : std::string("Ogg")) + " file";
    return nullptr;
  }
  auto asset = std::make_shared<SoundAsset>();
  asset->path = path;
  asset->fullPath = full;
  sounds_[path] = asset;
  return asset;
}

AnimatorControllerRef FileResources::animatorController(const std::string& name, std::string& error) {
  if (const auto it = controllers_.find(name); it != controllers_.end()) return it->second;
  const std::string bad = checkName(name);
  if (!bad.empty()) {
    error = "animator controller \"" + name + "\": the name " + bad;
    return nullptr;
  }
  const std::string path = "animations/" + name + ".json";
  const std::string full = fullPath(dataDir_, path);
  if (!isRegularFile(full)) {
    error = "animator controller \"" + name + "\": no such file " + path;
    return nullptr;
  }
  AnimatorControllerRef c = loadAnimatorController(full, name, *this, error);
  if (!c) {
    // A failed load must leave a text, since jsonToField hands it on and an empty one means
    // success there.
    if (error.empty()) error = "animator controller \"" + name + "\": cannot be read";
    return nullptr;
  }
  controllers_[name] = c;
  return c;
}

TemplateRef FileResources::templ(const std::string& name, std::string& error) {
  if (const auto it = templates_.find(name); it != templates_.end()) return it->second;
  if (const auto it = failedTemplates_.find(name); it != failedTemplates_.end()) {
    error = it->second;
    // A template being read has just met one that failed earlier for its chain. Setting
    // chainError_ again gives the outer templates the same short message. With loading_ empty
    // there is no outer template, and the text would linger into the next load.
    if (chainFailed_.count(name) != 0 && !loading_.empty()) {
      chainError_ = "templates that extend or name each other are chained more than " +
                    std::to_string(kMaxTemplateChain) + " deep";
    }
    return nullptr;
  }
  const std::string bad = checkName(name);
  if (!bad.empty()) {
    error = "template \"" + name + "\": the name " + bad;
    return nullptr;
  }
  // If a extends b and b extends a, the second request for a finds loading_ = [a, b] and reports
  // "a -> b -> a" instead of recursing on.
  if (std::find(loading_.begin(), loading_.end(), name) != loading_.end()) {
    std::string chain;
    for (const auto& n : loading_) chain += n + " -> ";
    error = "template \"" + name + "\" refers back to itself (" + chain + name + ")";
    return nullptr;
  }
  // With 64 names being read, the 65th is refused. It is not put in failedTemplates_, since it may
  // well load when reached through a shorter chain.
  if (loading_.size() >= kMaxTemplateChain) {
    chainError_ = "templates that extend or name each other are chained more than " +
                  std::to_string(kMaxTemplateChain) + " deep";
    error = "template \"" + name + "\": " + chainError_;
    return nullptr;
  }
  const std::string path = "templates/" + name + ".json";
  std::string text;
  const std::string readError = readFile(fullPath(dataDir_, path), text);
  if (!readError.empty()) {
    error = "template \"" + name + "\": " + readError + " " + path;
    return nullptr;
  }
  // The name must be on loading_ while the reader runs, because nested calls of templ use it to
  // detect cycles and depth. It is removed before the result is judged, so an empty loading_ below
  // means this was the outermost template.
  loading_.push_back(name);
  auto desc = std::make_shared<ObjectDesc>();
  std::vector<std::string> problems;
  TemplateReader reader(registry_, *this);
  const bool ok = reader.read(path, name, text, *desc, problems);
  loading_.pop_back();
  if (!ok && !chainError_.empty()) {
    // One short line, not one wrapped in every link of the chain.
    error = "template \"" + name + "\": " + chainError_;
    // Inner templates leave chainError_ set for the ones around them; the outermost clears it so
    // that a later, unrelated failure does not report it.
    if (loading_.empty()) chainError_.clear();
    failedTemplates_[name] = error;
    chainFailed_.insert(name);
    return nullptr;
  }
  if (!ok) {
    error = problems.empty() ? path + ": cannot be read" : problems.front();
    // Three problems give the first one followed by "(and 2 more problems)".
    if (problems.size() > 1) error += " (and " + std::to_string(problems.size() - 1) + " more problems)";
    failedTemplates_[name] = error;
    return nullptr;
  }
  templates_[name] = desc;
  return desc;
}

}  // namespace eng
