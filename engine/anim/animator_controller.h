#pragma once
// An animation controller from data: clips of sprite frames and the rules that pick a clip
// from the animator's boolean parameters (first matching rule wins; the last rule is the
// default). File format: animations/<Name>.json, see docs/data.md.
#include <map>
#include <string>
#include <vector>

#include "engine/core/assets.h"

namespace eng {

class Resources;

struct AnimationClip {
  std::vector<SpriteRef> frames;
  float fps = 8;
  bool loop = true;
};

struct AnimationRule {
  std::vector<std::pair<std::string, bool>> conditions;  // all must hold
  std::string clip;
};

struct AnimatorControllerAsset {
  std::string name;
  std::vector<std::string> parameters;
  std::map<std::string, AnimationClip> clips;
  std::vector<AnimationRule> rules;
};

// Reads a controller file; sprites are loaded through `resources`. Returns null with one
// clear line in `error` (file, clip or rule, and what is wrong) when the file is bad.
AnimatorControllerRef loadAnimatorController(const std::string& fullPath, const std::string& name,
                                             Resources& resources, std::string& error);

}  // namespace eng
