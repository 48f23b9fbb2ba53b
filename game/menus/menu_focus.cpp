#include "game/menus/menu_focus.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "engine/render/camera.h"
#include "game/common/vocabulary.h"

namespace game {

namespace {

// Holding a direction moves once at once, then again after a pause, then steadily; counted
// in frame steps so a paused game (time scale 0) still navigates its menu.
constexpr int kRepeatDelayFrames = 27;  // 0.45 s
constexpr int kRepeatFrames = 11;       // 0.18 s
// Sideways distance counts double when choosing the next entry, so "down" prefers the
// entry below over one that is nearer but off to the side.
constexpr float kSidewaysWeight = 2.0f;
constexpr float kAheadEpsilon = 0.01f;
constexpr std::string_view kVertical = "Vertical";
constexpr std::string_view kHorizontal = "Horizontal";
constexpr std::string_view kSubmit = "Submit";
constexpr std::string_view kCancel = "Cancel";

const eng::Camera* mainCamera(const eng::Scene& scene) {
  eng::GameObject* o = scene.findWithTag(tag::MainCamera);
  return o != nullptr ? o->get<eng::Camera>() : nullptr;
}

bool hasCollider(const eng::GameObject& o) {
  return o.get<eng::BoxCollider2D>() != nullptr || o.get<eng::CircleCollider2D>() != nullptr;
}

// The entry's size in world units (its collider, stretched by its scale).
eng::Vec2 entrySize(const eng::GameObject& o) {
  const eng::Vec3 s = o.localScale();
  if (const auto* box = o.get<eng::BoxCollider2D>()) return {box->size.x * std::fabs(s.x), box->size.y * std::fabs(s.y)};
  if (const auto* circle = o.get<eng::CircleCollider2D>()) {
    const float d = 2 * circle->radius * std::max(std::fabs(s.x), std::fabs(s.y));
    return {d, d};
  }
  return {1, 1};
}

eng::Vec2 entryCentre(const eng::GameObject& o) {
  eng::Vec2 offset;
  if (const auto* box = o.get<eng::BoxCollider2D>()) offset = box->offset;
  else if (const auto* circle = o.get<eng::CircleCollider2D>()) offset = circle->offset;
  return o.worldMatrix().apply(offset);
}

// The panel an entry lies on (its topmost parent), or null for an entry of the menu itself.
const eng::GameObject* panelOf(const eng::GameObject& o) {
  const eng::GameObject* root = &o;
  while (root->parent() != nullptr) root = root->parent();
  return root == &o ? nullptr : root;
}

int orderOf(const eng::GameObject* panel) {
  const auto* sprite = panel != nullptr ? panel->get<eng::SpriteRenderer>() : nullptr;
  return sprite != nullptr ? sprite->sortingOrder : 0;
}

// An entry with its centre, worked out once for the sort (not once per comparison).
struct Placed {
  eng::GameObject* object;
  eng::Vec2 centre;
};

bool readingOrder(const Placed& a, const Placed& b) {
  if (std::fabs(a.centre.y - b.centre.y) > 0.25f) return a.centre.y > b.centre.y;
  return a.centre.x < b.centre.x;
}

}  // namespace

void MenuFocus::describe(eng::ClassBuilder<MenuFocus>& c) {
  c.field("highlight", &MenuFocus::highlight)
      .field("first", &MenuFocus::first)
      .field("backName", &MenuFocus::backName)
      .field("padding", &MenuFocus::padding);
}

void MenuFocus::start() {
  if (highlight.object) {
    highlightObject_ = highlight.object;
  } else if (highlight.templ) {
    highlightObject_ = scene().instantiate(highlight, {0, 0, 0}, {0, 0, 0});
  } else {
    reportMissing("highlight (the focus is not drawn)");
  }
  if (eng::GameObject* h = highlightObject_.get()) h->setActive(false);
}

std::vector<eng::GameObject*> MenuFocus::entries() const {
  std::vector<eng::GameObject*> out;
  const eng::Camera* camera = mainCamera(scene());
  if (camera == nullptr) return out;
  const eng::Screen& screen = scene().runtime().screen();
  const eng::GameObject* own = highlightObject_.get();
  std::vector<Placed> inView;
  const eng::GameObject* top = nullptr;  // the panel drawn highest, among those in view
  for (eng::GameObject* o : scene().allObjects()) {
    if (o == own || !o->activeInHierarchy() || !hasCollider(*o)) continue;
    const eng::Vec2 centre = entryCentre(*o);
    const eng::Vec2 p = camera->worldToScreen(centre, screen);
    if (p.x < 0 || p.y < 0 || p.x > static_cast<float>(screen.width) || p.y > static_cast<float>(screen.height)) continue;
    inView.push_back({o, centre});
    const eng::GameObject* panel = panelOf(*o);
    if (panel != nullptr && (top == nullptr || orderOf(panel) > orderOf(top))) top = panel;
  }
  std::erase_if(inView, [top](const Placed& e) { return panelOf(*e.object) != top; });
  std::stable_sort(inView.begin(), inView.end(), readingOrder);
  out.reserve(inView.size());
  for (const Placed& e : inView) out.push_back(e.object);
  return out;
}

void MenuFocus::Move(eng::Vec2 direction) {
  const std::vector<eng::GameObject*> list = entries();
  eng::GameObject* from = focused_.get();
  if (list.empty() || from == nullptr) return;
  const eng::Vec2 here = entryCentre(*from);
  eng::GameObject* best = nullptr;
  eng::GameObject* wrap = nullptr;
  float bestScore = std::numeric_limits<float>::max();
  float wrapScore = std::numeric_limits<float>::max();
  for (eng::GameObject* o : list) {
    if (o == from) continue;
    const eng::Vec2 d = entryCentre(*o) - here;
    const float ahead = d.x * direction.x + d.y * direction.y;
    const float sideways = std::fabs(d.x * direction.y - d.y * direction.x);
    if (ahead > kAheadEpsilon) {
      const float score = ahead + kSidewaysWeight * sideways;
      if (score < bestScore) bestScore = score, best = o;
    } else if (ahead < -kAheadEpsilon) {
      // Past the last entry the focus comes round to the farthest one the other way.
      const float score = ahead + kSidewaysWeight * sideways;
      if (score < wrapScore) wrapScore = score, wrap = o;
    }
  }
  if (best == nullptr) best = wrap;
  if (best != nullptr) focused_ = best->ref();
}

bool MenuFocus::navigationInput() {
  eng::Vec2 dir;
  const float v = input().axisRaw(kVertical);
  const float h = input().axisRaw(kHorizontal);
  if (v != 0) dir = {0, v > 0 ? 1.0f : -1.0f};
  else if (h != 0) dir = {h > 0 ? 1.0f : -1.0f, 0};
  if (dir.x == 0 && dir.y == 0) {
    heldDirection_ = {};
    heldFrames_ = 0;
    return false;
  }
  const bool fresh = dir.x != heldDirection_.x || dir.y != heldDirection_.y;
  heldFrames_ = fresh ? 0 : heldFrames_ + 1;
  heldDirection_ = dir;
  const bool repeat = heldFrames_ >= kRepeatDelayFrames && (heldFrames_ - kRepeatDelayFrames) % kRepeatFrames == 0;
  if (fresh || repeat) {
    if (shown_) Move(dir);  // the first key only shows where the focus is
    shown_ = true;
  }
  return true;
}

void MenuFocus::update() {
  const std::vector<eng::GameObject*> list = entries();
  for (int i = 0; i < input().touchCount(); ++i) {
    const eng::Touch& t = input().touch(i);
    if (t.phase == eng::TouchPhase::Began && t.id != eng::Input::kTapTouchId) shown_ = false;
  }
  if (list.empty()) {
    focused_ = {};
    haveGroup_ = false;
    placeHighlight();
    return;
  }
  const eng::GameObject* group = panelOf(*list.front());
  const bool stillThere = focused_ && std::find(list.begin(), list.end(), focused_.get()) != list.end();
  if (!haveGroup_ || group != group_ || !stillThere) {
    // A new panel came on top (or the old focus left the view): start afresh on it.
    eng::GameObject* start = first.get();
    const bool firstInGroup = start != nullptr && std::find(list.begin(), list.end(), start) != list.end();
    if (!firstInGroup) {
      // The way back (a panel's close button, often in a top corner) is not where to start.
      start = list.front();
      for (eng::GameObject* o : list) {
        if (o->name() != backName) {
          start = o;
          break;
        }
      }
    }
    focused_ = start->ref();
    group_ = group;
    haveGroup_ = true;
  }
  navigationInput();
  if (input().buttonDown(kSubmit)) {
    shown_ = true;
    if (eng::GameObject* f = focused_.get()) tap(*f);
  }
  if (input().buttonDown(kCancel)) {
    for (eng::GameObject* o : list) {
      if (o->name() == backName) {
        shown_ = true;
        focused_ = o->ref();
        tap(*o);
        break;
      }
    }
  }
  placeHighlight();
}

void MenuFocus::tap(eng::GameObject& entry) {
  const eng::Camera* camera = mainCamera(scene());
  if (camera == nullptr) return;
  input().queueTap(camera->worldToScreen(entryCentre(entry), scene().runtime().screen()));
}

void MenuFocus::placeHighlight() {
  eng::GameObject* h = highlightObject_.get();
  if (h == nullptr) return;
  eng::GameObject* f = focused_.get();
  const bool show = shown_ && f != nullptr;
  if (h->activeSelf() != show) h->setActive(show);
  if (!show) return;
  const eng::Vec2 c = entryCentre(*f);
  h->setPosition({c.x, c.y, 0});
  if (auto* sprite = h->get<eng::SpriteRenderer>()) {
    const eng::Vec2 s = entrySize(*f);
    sprite->size = {s.x + 2 * padding, s.y + 2 * padding};
  }
}

}  // namespace game
