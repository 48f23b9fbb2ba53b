#pragma once
// A sprite animator: named boolean parameters pick a clip by the rules of its controller
// (a data file per controller); the clip's frames are shown on the object's SpriteRenderer.
#include <map>
#include <string>
#include <string_view>

#include "engine/core/component.h"

namespace eng {

struct AnimationClip;

// Frame steps advance the clip by the frame delta time, so a paused game (time scale 0)
// freezes every animation. When the chosen clip changes it restarts from its first frame;
// a clip that does not loop holds its last frame.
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
  const AnimationClip* clip() const;
  void restartWith(const std::string& clipName);
  void showFrame();
  std::map<std::string, bool, std::less<>> params_;
  std::string clip_;
  float clipTime_ = 0;
  int frame_ = 0;
};

}  // namespace eng
