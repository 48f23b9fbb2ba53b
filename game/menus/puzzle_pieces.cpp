/*
 * Reads each level's stored result once at start, shows or hides the matching picture and writes
 * the total.
 */
#include "game/menus/puzzle_pieces.h"

#include <string>

#include "game/common/level_code.h"
#include "game/common/puzzle_progress.h"

namespace game {

void PuzzlePieces::describe(eng::ClassBuilder<PuzzlePieces>& c) {
  c.field("world", &PuzzlePieces::world).field("pieces", &PuzzlePieces::pieces).field("countText", &PuzzlePieces::countText);
}

void PuzzlePieces::start() {
  int placed = 0;
  for (int level = 1; level <= kLevelsPerWorld; ++level) {
    const int value = storedResult(store(), world, level);
    const bool won = value != 0 && value != 1 && value != 2;
    // Counted before the picture is looked up, so a level won without a picture still adds to the
    // total.
    placed += won ? 1 : 0;
    // Levels start at 1 and pieces at 0: level 3 uses pieces[2], and a list too short gives null.
    const std::size_t i = static_cast<std::size_t>(level - 1);
    eng::GameObject* piece = i < pieces.size() ? pieces[i].get() : nullptr;
    auto* renderer = piece != nullptr ? piece->get<eng::SpriteRenderer>() : nullptr;
    if (renderer == nullptr) {
      reportMissing("piece picture of level " + std::to_string(level));
      continue;
    }
    renderer->visible = won;
  }
  if (eng::GameObject* o = countText.get()) {
    if (auto* text = o->get<eng::GuiText>()) text->text = std::to_string(placed) + "/" + std::to_string(kLevelsPerWorld);
  }
}

}  // namespace game
