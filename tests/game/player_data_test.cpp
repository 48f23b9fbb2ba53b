// What level data and the command line see of the girl's controller and its buttons: the
// designer fields by name and type, and the lives and candies of the end state.
#include <gtest/gtest.h>

#include "game/menus/menu_button.h"
#include "game/player/player_stats.h"
#include "tests/game/player_fixture.h"

namespace test {
namespace {

TEST(PlayerData, LevelDataFillsTheControllerByFieldName) {
  const eng::ClassInfo& info = eng::classInfo<game::PlayerController>();
  struct Field {
    const char* name;
    eng::FieldType type;
  };
  const Field fields[] = {
      {"speed", eng::FieldType::Float},          {"powerJump", eng::FieldType::Float},
      {"inTheFloorPlatform", eng::FieldType::Bool}, {"FloorCheck", eng::FieldType::Object},
      {"ovo", eng::FieldType::Prefab},           {"screen", eng::FieldType::PrefabList},
      {"buttonPause", eng::FieldType::Object},   {"hp", eng::FieldType::Object},
      {"maxHp", eng::FieldType::Int},            {"hearts", eng::FieldType::SpriteList},
      {"jumpSound", eng::FieldType::Sound},      {"beginPoint", eng::FieldType::Object},
      {"dreamLevel", eng::FieldType::String},    {"nextDreamLevel", eng::FieldType::String},
  };
  for (const Field& f : fields) {
    const eng::FieldInfo* field = info.field(f.name);
    ASSERT_NE(field, nullptr) << f.name;
    EXPECT_EQ(field->type, f.type) << f.name;
  }
  // Before the scene fills them: three empty heart slots, two for each icon.
  const auto hearts = std::get<std::vector<eng::SpriteRef>>(info.defaultValue(*info.field("hearts")));
  EXPECT_EQ(hearts.size(), 3u);
  EXPECT_EQ(std::get<std::vector<eng::SpriteRef>>(info.defaultValue(*info.field("puzzles"))).size(), 2u);
  // State of her own is not level data.
  EXPECT_EQ(info.field("currentHp"), nullptr);
  EXPECT_EQ(info.field("isDead"), nullptr);

  const eng::ClassInfo& menu = eng::classInfo<game::MenuButton>();
  ASSERT_NE(menu.field("screen"), nullptr);
  EXPECT_EQ(menu.field("button")->type, eng::FieldType::Int);
}

TEST(PlayerData, TheEndStateReadsLivesAndCandiesFromTheGirl) {
  PlayerLevel level;
  level.game.store.setInt("vidas", 6);
  level.game.store.setInt("balas", 12);
  level.load();
  level.step(1);
  const game::PlayerStats stats = game::readPlayerStats(level.scene());
  EXPECT_EQ(stats.lives, 6);
  EXPECT_EQ(stats.candies, 12);

  TestGame empty;
  empty.make("Player", "Player");  // the girl's object without her controller
  const game::PlayerStats none = game::readPlayerStats(empty.scene());
  EXPECT_FALSE(none.lives.has_value());
  EXPECT_FALSE(none.candies.has_value());
}

}  // namespace
}  // namespace test
