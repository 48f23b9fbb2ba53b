#pragma once
// The follow camera of a platform level: keeps over the girl horizontally, never past the
// two end markers, and never moves in y or depth. It is placed over her at creation and again
// when her controller says where she starts ("GirlPlaced"), with the background and the
// parallax layers, so the first frame of a level or of a reload at the checkpoint already
// shows her in her world.
#include "engine/core/component.h"

namespace game {

class CameraScript : public eng::Component {
 public:
  static constexpr const char* kClassName = "CameraScript";
  static void describe(eng::ClassBuilder<CameraScript>& c);

  void start() override;
  void update() override;

  // Goes straight to its place over the girl; the background and the parallax layers follow.
  void GirlPlaced();
  // Where the scene put the camera, before it was first placed.
  eng::Vec3 scenePosition() const { return scenePosition_; }
  bool placed() const { return placed_; }

  // Found at creation by their tags.
  eng::ObjectRef player;     // "Player"
  eng::ObjectRef camBegin;   // "CamBeginBarrier": the left end
  eng::ObjectRef camFinish;  // "CamFinishBarrier": the right end

 protected:
  // How far ahead of the girl, to her right, the camera keeps between the end markers.
  virtual float LookAhead() const { return 0; }

 private:
  void FindMarkers();
  // The x over the girl, kept between the end markers; false without them.
  bool TargetX(float& x) const;

  eng::Vec3 scenePosition_;
  bool placed_ = false;
  bool found_ = false;
};

}  // namespace game
