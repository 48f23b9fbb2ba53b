/*
 * Writes a translated or literal text into the object's GuiText and keeps its place and opacity up
 * to date. start() finds the text, then update() refreshes it when the translation revision
 * changes and calls place() each time, which asks Covered() whether to hide it and, with follow
 * set, projects the object's position to the screen.
 */
#include "game/menus/menu_label.h"

#include <cmath>

#include "engine/render/camera.h"
#include "game/common/vocabulary.h"

namespace game {

void MenuLabel::describe(eng::ClassBuilder<MenuLabel>& c) {
  c.field("msgid", &MenuLabel::msgid).field("follow", &MenuLabel::follow).field("offset", &MenuLabel::offset);
}

void MenuLabel::start() {
  text_ = ownPart<eng::GuiText>("GuiText");
  // Taken before place() can write 0 into the colour, so the designed opacity can be put back.
  if (text_ != nullptr) alpha_ = text_->color.a;
  refresh();
  place();
}

void MenuLabel::update() {
  if (runtime().translations().revision() != revision_) refresh();
  place();
}

void MenuLabel::Show(const std::string& newMsgid) {
  msgid = newMsgid;
  isLiteral_ = false;
  refresh();
}

void MenuLabel::ShowLiteral(const std::string& text) {
  literal_ = text;
  isLiteral_ = true;
  refresh();
}

void MenuLabel::refresh() {
  // Recorded for a literal text too, or update() would refresh it every frame after a language
  // change.
  revision_ = runtime().translations().revision();
  if (text_ != nullptr) text_->text = isLiteral_ ? literal_ : runtime().translations().text(msgid);
}

namespace {

const eng::GameObject& rootOf(const eng::GameObject& o) {
  const eng::GameObject* r = &o;
  while (r->parent() != nullptr) r = r->parent();
  return *r;
}

int orderOf(const eng::GameObject& o) {
  const auto* sprite = o.get<eng::SpriteRenderer>();
  return sprite != nullptr ? sprite->sortingOrder : 0;
}

}  // namespace

bool MenuLabel::Covered() const {
  eng::GameObject* cameraObject = scene().findWithTag(tag::MainCamera);
  const eng::Camera* camera = cameraObject != nullptr ? cameraObject->get<eng::Camera>() : nullptr;
  if (camera == nullptr) return false;
  const eng::Screen& screen = runtime().screen();
  const int order = orderOf(rootOf(object()));
  for (eng::GameObject* o : scene().allObjects()) {
    // The order must be strictly higher, so the label's own top-level object, whose order is the
    // one compared with, cannot cover it.
    if (o->parent() != nullptr || o->children().empty() || !o->activeInHierarchy() || orderOf(*o) <= order) continue;
    const eng::Vec3 c = o->position();
    const eng::Vec2 p = camera->worldToScreen({c.x, c.y}, screen);
    if (p.x >= 0 && p.y >= 0 && p.x <= static_cast<float>(screen.width) && p.y <= static_cast<float>(screen.height)) return true;
  }
  return false;
}

void MenuLabel::place() {
  if (text_ == nullptr) return;
  text_->color.a = Covered() ? 0.0f : alpha_;
  if (!follow) return;
  eng::GameObject* cameraObject = scene().findWithTag(tag::MainCamera);
  const eng::Camera* camera = cameraObject != nullptr ? cameraObject->get<eng::Camera>() : nullptr;
  if (camera == nullptr) return;
  const eng::Screen& screen = runtime().screen();
  const eng::Vec3 at = object().position();
  const eng::Vec2 p = camera->worldToScreen({at.x + offset.x, at.y + offset.y}, screen);
  const float h = static_cast<float>(screen.height);
  text_->anchor = "center";
  // Both axes are divided by the height: on a 1920 by 1080 screen, the point (1500, 270) gives
  // (0.5, -0.25).
  text_->offset = {(p.x - static_cast<float>(screen.width) / 2) / h, (p.y - h / 2) / h};
}

}  // namespace game
