#include "game/menus/gerador_telas.h"

#include "game/menus/story_picture.h"

namespace game {

namespace {
constexpr float kScreenSeconds = 5.0f;
}  // namespace

void GeradorTelas::describe(eng::ClassBuilder<GeradorTelas>& c) {
  c.field("tela2", &GeradorTelas::tela2).field("tela3", &GeradorTelas::tela3);
}

void GeradorTelas::update() {
  interval += time().deltaTime();
  if (interval < kScreenSeconds) return;
  placePicture(*this, tela2, "tela2", {0, 0});
  // The second wait only starts counting once the second screen is up.
  interval2 += time().deltaTime();
  if (interval2 < kScreenSeconds) return;
  placePicture(*this, tela3, "tela3", {0, 0});
}

}  // namespace game
