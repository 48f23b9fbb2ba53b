#include "engine/anim/animator.h"

#include <cmath>

#include "engine/anim/animator_controller.h"
#include "engine/core/game_object.h"
#include "engine/core/time.h"
#include "engine/render/sprite_renderer.h"

namespace eng {

void Animator::describe(ClassBuilder<Animator>& c) { c.field("controller", &Animator::controller); }

void Animator::start() {
  clip_ = currentClip();
  clipTime_ = 0;
  showFrame();
}

void Animator::update() {
  clipTime_ += time().deltaTime();
  const std::string chosen = currentClip();
  if (chosen != clip_) restartWith(chosen);
  showFrame();
}

void Animator::setBool(std::string_view name, bool value) {
  auto it = params_.find(name);
  if (it == params_.end()) params_.emplace(std::string(name), value);
  else it->second = value;
  // The pose answers at once, so a frame drawn right after this step already shows it.
  const std::string chosen = currentClip();
  if (chosen != clip_) {
    restartWith(chosen);
    showFrame();
  }
}

bool Animator::getBool(std::string_view name) const {
  auto it = params_.find(name);
  return it != params_.end() && it->second;
}

void Animator::setController(AnimatorControllerRef c) {
  controller = std::move(c);
  restartWith(currentClip());
  showFrame();
}

std::string Animator::currentClip() const {
  if (!controller) return {};
  for (const AnimationRule& rule : controller->rules) {
    bool holds = true;
    for (const auto& [name, wanted] : rule.conditions) {
      if (getBool(name) != wanted) {
        holds = false;
        break;
      }
    }
    if (holds) return rule.clip;
  }
  return {};
}

bool Animator::clipFinished() const {
  const AnimationClip* c = clip();
  if (c == nullptr || c->loop || c->frames.empty()) return false;
  return clipTime_ * c->fps >= static_cast<float>(c->frames.size());
}

const AnimationClip* Animator::clip() const {
  if (!controller) return nullptr;
  auto it = controller->clips.find(clip_);
  return it == controller->clips.end() ? nullptr : &it->second;
}

void Animator::restartWith(const std::string& clipName) {
  clip_ = clipName;
  clipTime_ = 0;
  frame_ = 0;
}

void Animator::showFrame() {
  const AnimationClip* c = clip();
  if (c == nullptr || c->frames.empty()) return;
  const int count = static_cast<int>(c->frames.size());
  // A tiny bias keeps a frame boundary that falls exactly on a step from showing late.
  int frame = static_cast<int>(std::floor(clipTime_ * c->fps + 1e-4f));
  if (c->loop) frame %= count;
  else if (frame >= count) frame = count - 1;
  if (frame < 0) frame = 0;
  frame_ = frame;
  if (auto* renderer = object().get<SpriteRenderer>()) renderer->sprite = c->frames[static_cast<std::size_t>(frame)];
}

}  // namespace eng
