#pragma once
// A world's level map: eight doors pictured from the store (locked, open, won with the doll,
// the piece or both), the world's doll and piece counts, the pending ending after the last
// level of world 4, and the chosen door's one-second zoom before the loading screen.
#include <string>
#include <vector>

#include "engine/behaviour.h"

namespace game {

class SelectDreamLevel : public eng::Component {
 public:
  static constexpr const char* kClassName = "SelectDreamLevel";
  static void describe(eng::ClassBuilder<SelectDreamLevel>& c);

  void start() override;
  void update() override;
  // A door or a menu entry: 0 main menu, 1 world selection, 11 to 48 a level number.
  void SelectLevel(int code);

  // Designer fields.
  std::vector<eng::ObjectRef> buttons;     // kept for the data; the map does not use them
  std::vector<eng::ObjectRef> doors;       // door pictures of levels 1 to 8
  eng::ObjectRef cam;                      // the map's orthographic camera
  eng::ObjectRef back;                     // the background, kept under the camera while zooming
  std::vector<eng::SpriteRef> spriteDoor;  // locked, open, doll, piece, both
  int world = 0;
  eng::ObjectRef bonecaText;  // optional GUI text showing the dolls of this world
  eng::ObjectRef puzzleText;  // optional GUI text showing the pieces of this world

  // Internal state.
  int door = 0;
  float intervalCount = 0;
  bool clicked = false;
  std::string bonecasWorld;
  std::string puzzlesWorld;
  int contBoneca = 0;
  int contPuzzle = 0;

 private:
  void ShowDoors();
  void ShowCounts();
  bool CheckEnding();
  void PlaySound();
};

// The door picture for a stored level value: 0 locked, 1 open, 2 doll, 3 piece, 4 both (any
// other value reads as both).
int doorPicture(int storedValue);

}  // namespace game
