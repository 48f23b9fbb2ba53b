#pragma once
// The eight pieces of a world's puzzle board: a piece is drawn once its level was won with
// the puzzle piece (stored 3, 4 or any value but 0, 1 and 2), the others stay hidden, and
// the count shows how many are in place.
#include <vector>

#include "engine/behaviour.h"

namespace game {

class PuzzlePieces : public eng::Component {
 public:
  static constexpr const char* kClassName = "PuzzlePieces";
  static void describe(eng::ClassBuilder<PuzzlePieces>& c);

  void start() override;

  int world = 1;
  std::vector<eng::ObjectRef> pieces;  // the piece pictures of levels 1 to 8
  eng::ObjectRef countText;            // optional GUI text "n/8"
};

}  // namespace game
