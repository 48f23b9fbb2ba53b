/*
 * Waits out a fixed time, then turns the stored level number into a scene to load. start() picks
 * the hint and measures the bar; update() adds up frame time, redraws the bar through
 * ShowProgress() and, once the time is up, sends the first levels of worlds 2 and up to
 * CheckBonus() and the rest to loadingTarget().
 */
#include "game/menus/loading.h"

#include <algorithm>
#include <string>

#include "game/common/level_code.h"
#include "game/common/puzzle_progress.h"
#include "game/common/store_keys.h"
#include "game/common/vocabulary.h"

namespace game {

namespace {
constexpr float kWaitSeconds = 6.0f;
// The bonus forms of the first level of worlds 1 to 4 follow the plain ones by four.
constexpr int kBonusOffset = scene::BonusLevelWorld1 - scene::FirstLevelWorld1;
}  // namespace

std::optional<int> loadingTarget(int levelNumber, const eng::Store& store) {
  const std::optional<LevelId> level = levelFromNumber(levelNumber);
  if (!level) return std::nullopt;
  if (level->level != 1) return levelScene(*level);
  if (level->world == 1) return scene::StoryIntro;  // the story decides plain or bonus
  return levelScene(*level) + (isPuzzleComplete(store, level->world) ? kBonusOffset : 0);
}

void Loading::describe(eng::ClassBuilder<Loading>& c) {
  c.field("bar", &Loading::bar)
      .field("hintTexts", &Loading::hintTexts)
      .message("CheckBonus2", &Loading::CheckBonus2)
      .message("CheckBonus3", &Loading::CheckBonus3)
      .message("CheckBonus4", &Loading::CheckBonus4);
}

void Loading::start() {
  if (!hintTexts.empty()) {
    const int shown = random().range(0, static_cast<int>(hintTexts.size()) - 1);
    // This only hides the hints that were not drawn, so the chosen one must already be active to
    // be seen.
    for (std::size_t i = 0; i < hintTexts.size(); ++i) {
      eng::GameObject* o = hintTexts[i].get();
      if (o != nullptr && static_cast<int>(i) != shown) o->setActive(false);
    }
  }
  if (eng::GameObject* o = bar.get()) {
    if (auto* sprite = o->get<eng::SpriteRenderer>()) {
      // The full width must be read here, before ShowProgress() overwrites the sprite's width.
      barWidth_ = sprite->size.x;
      barLeft_ = o->position().x - barWidth_ / 2;
    }
  }
  ShowProgress();
}

void Loading::ShowProgress() {
  eng::GameObject* o = bar.get();
  if (o == nullptr || barWidth_ <= 0) return;
  auto* sprite = o->get<eng::SpriteRenderer>();
  if (sprite == nullptr) return;
  const float done = std::clamp(interval / kWaitSeconds, 0.0f, 1.0f);
  sprite->size.x = barWidth_ * done;
  const eng::Vec3 at = o->position();
  // The sprite is placed by its centre, so the centre moves as the width grows: a bar 4 wide at x
  // 0 has its left edge at -2, and after 1.5 s it is 1 wide and centred at -1.5.
  o->setPosition({barLeft_ + sprite->size.x / 2, at.y, at.z});
}

void Loading::update() {
  interval += time().deltaTime();
  ShowProgress();
  if (interval < kWaitSeconds) return;
  const int current = store().getInt(std::string(key::CurrentLevel));
  const std::optional<LevelId> level = levelFromNumber(current);
  // interval keeps its value, so the stored number is looked up again on the next update.
  if (!level) return;  // nothing to load: the screen stays
  if (level->level == 1 && level->world >= 2) {
    CheckBonus(level->world);
    return;
  }
  if (const std::optional<int> target = loadingTarget(current, store())) runtime().loadScene(*target);
}

void Loading::CheckBonus(int world) {
  const int plain = levelScene(LevelId{world, 1});
  runtime().loadScene(isPuzzleComplete(store(), world) ? plain + kBonusOffset : plain);
}

void Loading::CheckBonus2() { CheckBonus(2); }
void Loading::CheckBonus3() { CheckBonus(3); }
void Loading::CheckBonus4() { CheckBonus(4); }

}  // namespace game
