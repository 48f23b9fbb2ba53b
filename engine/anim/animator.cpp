#include "engine/anim/animator.h"

#include <cmath>

#include "engine/anim/animator_controller.h"
#include "engine/core/game_object.h"
#include "engine/core/time.h"
#include "engine/render/sprite_renderer.h"

namespace eng {

void Animator::describe(ClassBuilder<Animator>& c) { c.field("controller", &Animator::controller); }

void Animator::start() {
  if (controller != bound_) bind();
  const std::string* chosen = chosenClip();
  restartWith(chosen != nullptr ? *chosen : std::string());
  stale_ = false;
  showFrame();
}

void Animator::update() {
  clipTime_ += time().deltaTime();
  if (controller != bound_) bind();
  if (stale_) choose();
  if (!frameShown()) showFrame();
}

void Animator::setBool(std::string_view name, bool value) {
  if (controller != bound_) bind();
  const int i = indexOf(name);
  if (i >= 0) {
    char& v = values_[static_cast<std::size_t>(i)];
    if ((v != 0) != value) {
      v = value ? 1 : 0;
      stale_ = true;
    }
  } else {
    auto it = others_.find(name);
    if (it == others_.end()) others_.emplace(std::string(name), value);
    else it->second = value;
  }
  // The pose answers at once, so a frame drawn right after this step already shows it.
  if (choose()) showFrame();
}

bool Animator::getBool(std::string_view name) const {
  const int i = indexOf(name);
  if (i >= 0) return values_[static_cast<std::size_t>(i)] != 0;
  auto it = others_.find(name);
  return it != others_.end() && it->second;
}

void Animator::setController(AnimatorControllerRef c) {
  controller = std::move(c);
  bind();
  const std::string* chosen = chosenClip();
  restartWith(chosen != nullptr ? *chosen : std::string());
  stale_ = false;
  showFrame();
}

std::string Animator::currentClip() const {
  if (!controller) return {};
  if (controller == bound_) {
    const std::string* chosen = chosenClip();
    return chosen != nullptr ? *chosen : std::string();
  }
  // Not bound yet (the field was set a moment ago): the rules by name.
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

void Animator::bind() {
  // Every value goes back under its name, then comes out again by the new controller's index.
  for (std::size_t i = 0; i < names_.size(); ++i) others_[names_[i]] = values_[i] != 0;
  bound_ = controller;
  names_.clear();
  rules_.clear();
  values_.clear();
  stale_ = true;
  if (bound_) {
    names_ = bound_->parameters;
    rules_.reserve(bound_->rules.size());
    for (const AnimationRule& rule : bound_->rules) {
      Rule r{{}, &rule.clip};
      for (const auto& [name, wanted] : rule.conditions) {
        int index = indexOf(name);
        if (index < 0) {
          index = static_cast<int>(names_.size());
          names_.push_back(name);
        }
        r.conditions.emplace_back(static_cast<std::uint16_t>(index), wanted);
      }
      rules_.push_back(std::move(r));
    }
    values_.assign(names_.size(), 0);
    for (std::size_t i = 0; i < names_.size(); ++i) {
      auto it = others_.find(names_[i]);
      if (it == others_.end()) continue;
      values_[i] = it->second ? 1 : 0;
      others_.erase(it);
    }
  }
  // The clip shown so far, as the new controller has it.
  clipAsset_ = nullptr;
  tick_ = -1;
  if (bound_) {
    auto it = bound_->clips.find(clip_);
    if (it != bound_->clips.end()) clipAsset_ = &it->second;
  }
}

int Animator::indexOf(std::string_view name) const {
  for (std::size_t i = 0; i < names_.size(); ++i) {
    if (names_[i] == name) return static_cast<int>(i);
  }
  return -1;
}

const std::string* Animator::chosenClip() const {
  for (const Rule& rule : rules_) {
    bool holds = true;
    for (const auto& [index, wanted] : rule.conditions) {
      if ((values_[index] != 0) != wanted) {
        holds = false;
        break;
      }
    }
    if (holds) return rule.clip;
  }
  return nullptr;
}

bool Animator::choose() {
  if (!stale_) return false;
  stale_ = false;
  static const std::string none;
  const std::string* chosen = chosenClip();
  const std::string& name = chosen != nullptr ? *chosen : none;
  if (name == clip_) return false;
  restartWith(name);
  return true;
}

void Animator::restartWith(const std::string& clipName) {
  clip_ = clipName;
  clipTime_ = 0;
  frame_ = 0;
  clipAsset_ = nullptr;
  tick_ = -1;
  if (bound_) {
    auto it = bound_->clips.find(clip_);
    if (it != bound_->clips.end()) clipAsset_ = &it->second;
  }
}

int Animator::tickAt(const AnimationClip& c) const {
  // A tiny bias keeps a frame boundary that falls exactly on a step from showing late.
  const float at = clipTime_ * c.fps + 1e-4f;
  return at > 0 ? static_cast<int>(at) : 0;  // the floor, and never before the first
}

bool Animator::frameShown() const {
  const AnimationClip* c = clip();
  if (c == nullptr) return true;  // nothing to show
  // Still in the frame worked out last time, and the renderer still shows it (other code may
  // have put another sprite there since, which the animation puts right as it always has).
  return renderer_ != nullptr && tickAt(*c) == tick_ && renderer_->sprite == c->frames[static_cast<std::size_t>(frame_)];
}

void Animator::showFrame() {
  const AnimationClip* c = clip();
  if (c == nullptr || c->frames.empty()) return;
  const int count = static_cast<int>(c->frames.size());
  const int tick = tickAt(*c);
  int frame = tick;
  if (frame >= count) frame = c->loop ? frame % count : count - 1;
  frame_ = frame;
  tick_ = tick;
  // Components are never taken off an object one by one, so a renderer once found stays.
  if (renderer_ == nullptr) renderer_ = object().get<SpriteRenderer>();
  if (renderer_ == nullptr) return;
  const SpriteRef& wanted = c->frames[static_cast<std::size_t>(frame)];
  if (renderer_->sprite != wanted) renderer_->sprite = wanted;
}

}  // namespace eng
