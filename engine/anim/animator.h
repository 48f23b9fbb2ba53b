#pragma once
// A sprite animator: named boolean parameters pick a clip by the rules of its controller
// (a data file per controller); the clip's frames are shown on the object's SpriteRenderer.
#include <cstdint>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/component.h"

namespace eng {

struct AnimationClip;
class SpriteRenderer;

// Frame steps advance the clip by the frame delta time, so a paused game (time scale 0)
// freezes every animation. When the chosen clip changes it restarts from its first frame;
// a clip that does not loop holds its last frame.
//
// The parameters live by index in the controller's order, and the rules are worked through
// again only when a parameter changed value or the controller changed: setting a parameter
// to the value it has costs a name comparison or two. A frame step only counts the clip time
// on until the next frame is due.
class Animator : public Component {
 public:
  static constexpr const char* kClassName = "Animator";
  static void describe(ClassBuilder<Animator>& c);

  void start() override;
  void update() override;

  // Setting a parameter the controller does not know is harmless (it is kept and ignored).
  void setBool(std::string_view name, bool value);
  bool getBool(std::string_view name) const;
  // Swaps in another controller (for example one loaded by name from the resources);
  // the parameters keep their values.
  void setController(AnimatorControllerRef controller);
  const AnimatorControllerRef& controllerRef() const { return controller; }
  // The clip the rules pick now (empty without a controller).
  std::string currentClip() const;
  int currentFrame() const { return frame_; }
  // A clip that does not loop has shown its last frame for its full duration.
  bool clipFinished() const;
  // Seconds of game time spent in the current clip.
  float clipTime() const { return clipTime_; }

  AnimatorControllerRef controller;

 private:
  // The controller as this animator reads it: parameter names by index (the controller's
  // list, then names only its rules use) and the rules by those indexes.
  struct Rule {
    std::vector<std::pair<std::uint16_t, bool>> conditions;
    const std::string* clip;
  };
  void bind();
  int indexOf(std::string_view name) const;
  const std::string* chosenClip() const;
  // Picks the clip again if something changed since the last time; true when it restarted
  // with another clip.
  bool choose();
  const AnimationClip* clip() const { return clipAsset_; }
  void restartWith(const std::string& clipName);
  // Frames passed since the clip started (before it wraps round or holds its last).
  int tickAt(const AnimationClip& c) const;
  // The frame for the clip time is on the renderer already: a step has nothing to draw anew.
  bool frameShown() const;
  void showFrame();

  AnimatorControllerRef bound_;  // the controller `names_` and `rules_` were made from
  std::vector<std::string> names_;
  std::vector<Rule> rules_;
  std::vector<char> values_;  // by index of `names_`
  // Parameters the controller does not know, kept for getBool and for a later controller.
  std::map<std::string, bool, std::less<>> others_;
  bool stale_ = true;  // a parameter or the controller changed since the clip was chosen
  const AnimationClip* clipAsset_ = nullptr;
  SpriteRenderer* renderer_ = nullptr;
  std::string clip_;
  float clipTime_ = 0;
  int frame_ = 0;
  int tick_ = -1;  // tickAt() when frame_ was worked out; -1 after the clip changed
};

}  // namespace eng
