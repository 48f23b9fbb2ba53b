#pragma once
// The dream world selection. A touch on the picture of an open world brings that world's
// screen into view at (0, 0); while a screen is shown the pictures take no touches. The
// screen's buttons send "SelectDW": 0 opens the main menu, 1 to 4 the world's level map,
// 11/21/31/41 park the world's screen again (left, right, top, bottom), after which the
// pictures stay untouchable for 0.6 seconds so the closing touch cannot reopen a world.
// World 1 is always open; worlds 2 to 4 when their first level's key is not 0.
#include <vector>

#include "engine/behaviour.h"

namespace game {

class SelectDreamWorld : public eng::Component {
 public:
  static constexpr const char* kClassName = "SelectDreamWorld";
  static void describe(eng::ClassBuilder<SelectDreamWorld>& c);

  void update() override;
  void SelectDW(int code);
  void ButtonClicked(int which);

  std::vector<eng::ObjectRef> dreamWorld;   // the touchable pictures, worlds 1 to 4
  std::vector<eng::ObjectRef> dreamScreen;  // their screens, parked out of view
  float speed = 0;                          // arrow scroll, world units per second
  float time = 0;                           // arrow scroll, seconds
  eng::ObjectRef ButtonLeft, ButtonRight;   // kept for the level data; not used

  int buttonClicked = 0;
  float intervalCount = 0;
  float intervalCount2 = 0;
  bool IsSeta = false, IsSetaDireita = false, IsSetaEsquerda = false;
  bool btEsquerda = false, btDireita = false;
  bool inScreen = false;
  bool inContagem = false;

 private:
  void CountLockOut();
  void ArrowScrollStep();
  bool WorldOpen(int world) const;
  void MovePicture(int index, float dx);
  void MoveScreen(int index, eng::Vec3 to);
};

}  // namespace game
