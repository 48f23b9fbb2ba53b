/*
 * Turns a JSON animation file into a controller asset, or into one line saying what is wrong with
 * it. Control runs from the loader through the reader of the whole controller down to the readers
 * of single clips and rules. Parameters and clips are read before the rules, because each rule is
 * checked against both. A reader stops at the first fault and gives its reason without the file;
 * the loader puts the path in front and returns null, so a caller never receives a half-filled
 * asset.
 */
#include "engine/anim/animator_controller.h"

#include <set>

#include "engine/core/resources.h"
#include "engine/data/data_path.h"
#include "engine/data/json_text.h"

namespace eng {

namespace {

using json = Json;  // keys in file order: the first unknown key named is the first written

std::string inQuotes(const std::string& s) { return "\"" + s + "\""; }

// Names the keys of `object` that are not in `allowed`, so a misspelt key is not ignored.
std::string unknownKey(const json& object, std::initializer_list<const char*> allowed) {
  for (const auto& [key, value] : object.items()) {
    bool known = false;
    for (const char* a : allowed) known = known || key == a;
    if (!known) return key;
  }
  return {};
}

// Fills `clip` as it goes, so after a failure it may hold some frames; the caller then drops it.
// Without "fps" or "loop" the clip keeps the defaults of its struct, 8 frames a second and
// looping.
bool readClip(const std::string& name, const json& j, Resources& resources, AnimationClip& clip, std::string& error) {
  const std::string where = "clip " + inQuotes(name) + ": ";
  // The comma operator sets the message first and then makes the function return false; the checks
  // below use the same form.
  if (!j.is_object()) return error = where + "must be an object", false;
  if (std::string k = unknownKey(j, {"frames", "fps", "loop"}); !k.empty())
    return error = where + "unknown key " + inQuotes(k), false;
  if (!j.contains("frames") || !j["frames"].is_array()) return error = where + "needs a \"frames\" list", false;
  if (j["frames"].empty()) return error = where + "has no frames", false;
  for (const json& f : j["frames"]) {
    if (!f.is_string()) return error = where + "frames must be file names", false;
    std::string spriteError;
    // Sprites are loaded here, so a missing picture fails the whole controller at load time and
    // not later during play.
    SpriteRef sprite = resources.sprite("sprites/" + f.get<std::string>(), spriteError);
    if (!sprite) return error = where + "frame " + inQuotes(f.get<std::string>()) + ": " + spriteError, false;
    clip.frames.push_back(std::move(sprite));
  }
  if (j.contains("fps")) {
    if (!j["fps"].is_number() || j["fps"].get<double>() <= 0)
      return error = where + "\"fps\" must be a number above 0", false;
    clip.fps = j["fps"].get<float>();
  }
  if (j.contains("loop")) {
    if (!j["loop"].is_boolean()) return error = where + "\"loop\" must be true or false", false;
    clip.loop = j["loop"].get<bool>();
  }
  return true;
}

bool readRule(std::size_t index, std::size_t count, const json& j, const AnimatorControllerAsset& c,
              AnimationRule& rule, std::string& error) {
  // Messages count rules from 1: index 0 is reported as "rule 1".
  const std::string where = "rule " + std::to_string(index + 1) + ": ";
  if (!j.is_object()) return error = where + "must be an object", false;
  if (std::string k = unknownKey(j, {"if", "clip"}); !k.empty()) return error = where + "unknown key " + inQuotes(k), false;
  if (!j.contains("clip") || !j["clip"].is_string()) return error = where + "needs a \"clip\"", false;
  rule.clip = j["clip"].get<std::string>();
  if (!c.clips.count(rule.clip)) return error = where + "unknown clip " + inQuotes(rule.clip), false;
  // With three rules only index 2 is last (2 + 1 == 3). The last rule must have no "if" and every
  // earlier one must have one, so some rule always matches and none is cut off by a default before
  // it. A single rule must therefore be the default.
  const bool last = index + 1 == count;
  if (!j.contains("if")) {
    if (!last) return error = where + "has no \"if\" but is not the last rule: the rules after it never apply", false;
    return true;
  }
  if (last) return error = where + "the last rule is the default and must have no \"if\"", false;
  const json& conditions = j["if"];
  // An empty "if" is refused because it would hold every time, just like a default rule, and hide
  // the rules after it.
  if (!conditions.is_object() || conditions.empty())
    return error = where + "\"if\" must map parameter names to true or false", false;
  for (const auto& [param, value] : conditions.items()) {
    bool declared = false;
    for (const std::string& p : c.parameters) declared = declared || p == param;
    if (!declared) return error = where + "unknown parameter " + inQuotes(param), false;
    if (!value.is_boolean()) return error = where + "parameter " + inQuotes(param) + " must be true or false", false;
    rule.conditions.emplace_back(param, value.get<bool>());
  }
  return true;
}

bool readController(const json& root, Resources& resources, AnimatorControllerAsset& c, std::string& error) {
  if (!root.is_object()) return error = "must be a JSON object", false;
  if (std::string k = unknownKey(root, {"parameters", "clips", "rules"}); !k.empty())
    return error = "unknown key " + inQuotes(k), false;
  // Parameters may be left out: a controller with just a default rule needs none.
  if (root.contains("parameters")) {
    if (!root["parameters"].is_array()) return error = "\"parameters\" must be a list of names", false;
    for (const json& p : root["parameters"]) {
      if (!p.is_string()) return error = "\"parameters\" must be a list of names", false;
      c.parameters.push_back(p.get<std::string>());
    }
  }
  if (!root.contains("clips") || !root["clips"].is_object() || root["clips"].empty())
    return error = "needs at least one clip in \"clips\"", false;
  for (const auto& [name, clipJson] : root["clips"].items()) {
    AnimationClip clip;
    if (!readClip(name, clipJson, resources, clip, error)) return false;
    c.clips.emplace(name, std::move(clip));
  }
  if (!root.contains("rules") || !root["rules"].is_array() || root["rules"].empty())
    return error = "needs \"rules\", ending with a default rule (one without \"if\")", false;
  const json& rules = root["rules"];
  for (std::size_t i = 0; i < rules.size(); ++i) {
    AnimationRule rule;
    if (!readRule(i, rules.size(), rules[i], c, rule, error)) return false;
    c.rules.push_back(std::move(rule));
  }
  return true;
}

}  // namespace

AnimatorControllerRef loadAnimatorController(const std::string& fullPath, const std::string& name,
                                             Resources& resources, std::string& error) {
  std::string text;
  // `readFile` and `parseJson` both answer with a message, so an empty string means success.
  if (!readFile(fullPath, text).empty()) {
    error = fullPath + ": cannot be read";
    return nullptr;
  }
  json root;
  // Declared after `root`, so it is destroyed first, while `root` still exists, on every way out
  // of here.
  const ReleaseJsonOnExit releaseRoot(root);
  if (const std::string bad = parseJson(text, root); !bad.empty()) {
    // "the JSON is nested more than 256 deep (line 3)", or "parse error at line 3, ..."
    error = fullPath + ": " + (bad.rfind("the JSON is nested", 0) == 0 ? bad : "malformed JSON: " + bad);
    return nullptr;
  }
  auto controller = std::make_shared<AnimatorControllerAsset>();
  controller->name = name;
  std::string reason;
  if (!readController(root, resources, *controller, reason)) {
    error = fullPath + ": " + reason;
    return nullptr;
  }
  // An animator keeps plain pointers to the clips and rule clip names in this asset, so its maps
  // and lists must not change once it is bound.
  return controller;
}

}  // namespace eng
