// The good fixture map: tile layers into drawn tiles and merged colliders, objects from
// classes and templates with their properties, links and lists; then built into a scene.
#include <gtest/gtest.h>

#include "engine/anim/animator_controller.h"
#include "engine/data/data_path.h"
#include "engine/data/tiled_map.h"
#include "engine/audio/sound_asset.h"
#include "engine/physics/collider.h"
#include "engine/physics/rigidbody.h"
#include "engine/render/sprite_asset.h"
#include "engine/render/sprite_renderer.h"
#include "tests/engine/data_test_support.h"
#include "tests/support/test_game.h"

namespace {

using namespace datatest;
using eng::ComponentDesc;
using eng::FieldValue;
using eng::ObjectDesc;

// Looks through the scene's own list, not through children, and gives back the first object with
// that name or null. The pointer points into `s.objects`, so it holds only while that list is left
// alone. Tests that dereference the result at once rely on the fixture having the name.
const ObjectDesc* findObject(const eng::SceneDesc& s, const std::string& name) {
  for (const auto& o : s.objects) {
    if (o.name == name) return &o;
  }
  return nullptr;
}

// Null means either that the object has no component of that class or that its data does not set
// the field. The search goes on past a matching component that lacks the field, so with two of the
// same class the first one that sets it is used.
const FieldValue* field(const ObjectDesc& o, const std::string& cls, const std::string& name) {
  for (const auto& c : o.components) {
    if (c.cls->name != cls) continue;
    for (const auto& [f, v] : c.fields) {
      if (f->name == name) return &v;
    }
  }
  return nullptr;
}

// The stored value must hold exactly type T: a field stored as an int is not readable as a float
// here. That makes each call a check of the field's type as well as of its value.
template <class T>
T get(const ObjectDesc& o, const std::string& cls, const std::string& name) {
  const FieldValue* v = field(o, cls, name);
  EXPECT_NE(v, nullptr) << o.name << ": " << cls << "." << name << " is not set";
  // ASSERT macros need a function that returns void, so a missing field is reported with EXPECT
  // and an empty T is handed back. The test then carries on, and later mismatches on the same
  // field follow from this one.
  if (v == nullptr) return T{};
  const T* t = std::get_if<T>(v);
  EXPECT_NE(t, nullptr) << o.name << ": " << cls << "." << name << " has another type";
  return t == nullptr ? T{} : *t;
}

std::vector<std::string> classNames(const ObjectDesc& o) {
  std::vector<std::string> out;
  for (const auto& c : o.components) out.push_back(c.cls->name);
  return out;
}

// A call without z also checks that z is 0. Angles are compared as plain numbers, so -90 and 270
// would not match although they are the same turn.
void expectNear(eng::Vec3 v, float x, float y, float z = 0) {
  EXPECT_NEAR(v.x, x, 1e-4f);
  EXPECT_NEAR(v.y, y, 1e-4f);
  EXPECT_NEAR(v.z, z, 1e-4f);
}

class DataSceneTest : public ::testing::Test {
 protected:
  // Runs before each test of the fixture class, so every one gets a freshly loaded scene. A fatal
  // failure here makes googletest skip the test body, which could not do anything useful with an
  // empty scene.
  void SetUp() override {
    std::string error;
    ASSERT_TRUE(loader.library.load(0, scene, error)) << error;
  }
  // Members are destroyed in reverse order, so the scene goes before the loader whose registry and
  // resources it was loaded with. Keep the loader declared first.
  Loader loader{fixtureDir("good")};
  eng::SceneDesc scene;
};

TEST_F(DataSceneTest, ObjectsComeInLayerOrder) {
  std::vector<std::string> names;
  for (const auto& o : scene.objects) names.push_back(o.name);
  // The empty name is the tile object without one. It stands at index 4, and
  // TileObjectInheritsItsTile finds it by that index.
  EXPECT_EQ(names, (std::vector<std::string>{"Ground", "Decor", "Player", "Candy A", "", "Marker", "Floater"}));
  EXPECT_EQ(scene.source, "scenes/level.tmj");
}

TEST_F(DataSceneTest, SolidTilesMergeIntoFewBoxesOnOneStaticObject) {
  const ObjectDesc& ground = *findObject(scene, "Ground");
  EXPECT_EQ(ground.tag, "Floor");
  EXPECT_EQ(ground.layer, "Floor");
  // Three boxes cover the ten full ground cells, one the two thin ledge tiles.
  struct Box {
    float x, y, w, h;
  };
  std::vector<Box> boxes;
  for (const ComponentDesc& c : ground.components) {
    ASSERT_EQ(c.cls->name, "BoxCollider2D");
    eng::Vec2 offset, size;
    // Starts at 0 so that a box whose data lacks friction fails the 0.4 check below.
    float friction = 0;
    for (const auto& [f, v] : c.fields) {
      // `std::get` throws when the value holds another type, which fails the test.
      if (f->name == "offset") offset = std::get<eng::Vec2>(v);
      if (f->name == "size") size = std::get<eng::Vec2>(v);
      if (f->name == "friction") friction = std::get<float>(v);
    }
    EXPECT_FLOAT_EQ(friction, 0.4f) << "the layer's BoxCollider2D.friction reaches every box";
    boxes.push_back({offset.x, offset.y, size.x, size.y});
  }
  ASSERT_EQ(boxes.size(), 4u);
  float area = 0;
  bool ledge = false;
  for (const Box& b : boxes) {
    area += b.w * b.h;
    // The ledge box is known by its height, not its index, so the test does not depend on the
    // order in which boxes are produced.
    if (std::fabs(b.h - 0.4f) < 1e-4f) {
      ledge = true;
      // A centre of 3.0 with a width of 2.0 spans x from 2 to 4, which is two cells in one box.
      EXPECT_NEAR(b.x, 3.0f, 1e-4f);  // columns 2 and 3
      // The cell spans y from 2 to 3 and the tile fills its bottom 0.4, so the centre is 2 + 0.4 /
      // 2 = 2.2.
      EXPECT_NEAR(b.y, 2.2f, 1e-4f);  // the bottom 0.4 of the cell above the gap
      EXPECT_NEAR(b.w, 2.0f, 1e-4f);
    }
  }
  EXPECT_TRUE(ledge);
  // Eight full 1 x 1 cells give 8.0 and the ledge gives 2.0 x 0.4 = 0.8. The sum would grow if two
  // boxes overlapped and shrink if a cell were left out, whichever way the cells are split into
  // boxes.
  EXPECT_NEAR(area, 8.0f + 0.8f, 1e-4f);
  // No box reaches the empty column 4.
  for (const Box& b : boxes) EXPECT_FALSE(b.x - b.w / 2 < 4.5f && b.x + b.w / 2 > 4.5f);
}

TEST_F(DataSceneTest, TilesAreDrawnWhereTiledDrawsThem) {
  const ObjectDesc& ground = *findObject(scene, "Ground");
  // Merging applies to colliders and not to drawing: the ten tiles stay ten children while their
  // colliders come down to four boxes.
  ASSERT_EQ(ground.children.size(), 10u);
  const ObjectDesc* ledge = nullptr;
  const ObjectDesc* flipped = nullptr;
  for (const auto& t : ground.children) {
    // A drawn tile carries its sprite and nothing else; the colliders sit on the layer's object.
    ASSERT_EQ(classNames(t), std::vector<std::string>{"SpriteRenderer"});
    const auto sprite = get<eng::SpriteRef>(t, "SpriteRenderer", "sprite");
    // The ledge tiles are centred at x = 2.5 and 3.5, so x < 3 picks the left one.
    if (sprite->path == "sprites/ledge.svg" && t.position.x < 3) ledge = &t;
    if (t.position.x > 5) flipped = &t;
  }
  ASSERT_NE(ledge, nullptr);
  expectNear(ledge->position, 2.5f, 2.2f);  // bottom-left aligned in its cell, row 1 of 4
  const eng::Vec2 size = get<eng::Vec2>(*ledge, "SpriteRenderer", "size");
  EXPECT_NEAR(size.y, 0.4f, 1e-5f);
  ASSERT_NE(flipped, nullptr);
  expectNear(flipped->position, 5.5f, 0.5f);
  expectNear(flipped->euler, 0, 180, 0);  // the horizontal flip mirrors the tile

  const ObjectDesc& decor = *findObject(scene, "Decor");
  EXPECT_TRUE(decor.components.empty()) << "a layer without solid tiles has no collider";
  ASSERT_EQ(decor.children.size(), 1u);
  EXPECT_EQ(get<int>(decor.children[0], "SpriteRenderer", "sortingOrder"), -5);
  expectNear(decor.children[0].position, 0.4f, 3.3f);
}

TEST_F(DataSceneTest, ClassObjectTakesShorthandsReservedAndFieldProperties) {
  const ObjectDesc& p = *findObject(scene, "Player");
  // Links in the description are these ids, not pointers. In this map 1 is the player, 2 is Candy
  // A and 3 is the unnamed tile object.
  EXPECT_EQ(p.id, 1);
  EXPECT_EQ(p.tag, "Player");
  EXPECT_EQ(p.layer, "Player");
  expectNear(p.position, 1.0f, 2.0f);  // centre of the rectangle, y up from the map's bottom
  // The vectors are compared in order, so this fixes the sequence of the components and not just
  // which ones there are.
  EXPECT_EQ(classNames(p), (std::vector<std::string>{"DataTestWalker", "Rigidbody2D", "BoxCollider2D"}));
  EXPECT_EQ(get<std::string>(p, "Rigidbody2D", "type"), "dynamic");
  EXPECT_FLOAT_EQ(get<float>(p, "Rigidbody2D", "mass"), 2.5f);
  EXPECT_EQ(get<eng::Vec2>(p, "BoxCollider2D", "size"), eng::Vec2(1, 1));
  EXPECT_FALSE(get<bool>(p, "BoxCollider2D", "isTrigger"));

  EXPECT_FLOAT_EQ(get<float>(p, "DataTestWalker", "speed"), 3.0f);  // an int property is a fine float
  EXPECT_EQ(get<int>(p, "DataTestWalker", "lives"), 3);
  EXPECT_EQ(get<eng::Vec2>(p, "DataTestWalker", "offset"), eng::Vec2(1.5f, -2.0f));
  // The text #ff00ff80 would give these numbers: alpha ff = 255, red 00, green ff = 255, blue 80 =
  // 128. Read as #rrggbbaa, the same text would come out with red 1 and alpha 128 / 255.
  const eng::Color tint = get<eng::Color>(p, "DataTestWalker", "tint");  // Tiled writes #aarrggbb
  EXPECT_FLOAT_EQ(tint.a, 1.0f);
  EXPECT_FLOAT_EQ(tint.r, 0.0f);
  EXPECT_FLOAT_EQ(tint.g, 1.0f);
  EXPECT_NEAR(tint.b, 128 / 255.0f, 1e-6f);
  EXPECT_EQ(get<eng::ObjectLink>(p, "DataTestWalker", "target").id, 2);
  const auto hearts = get<std::vector<eng::ObjectLink>>(p, "DataTestWalker", "hearts");
  ASSERT_EQ(hearts.size(), 2u);
  // The list keeps the order of the data, here 3 before 2, and is not sorted by id.
  EXPECT_EQ(hearts[0].id, 3);
  EXPECT_EQ(hearts[1].id, 2);
  const auto icons = get<std::vector<eng::SpriteRef>>(p, "DataTestWalker", "icons");
  ASSERT_EQ(icons.size(), 2u);
  EXPECT_EQ(icons[0]->path, "sprites/star.svg");  // a file property, relative to the map
  EXPECT_EQ(icons[1]->path, "sprites/ground.svg");  // a string, relative to the data folder
  EXPECT_EQ(get<eng::SoundRef>(p, "DataTestWalker", "clip")->path, "sounds/pop.wav");
  EXPECT_EQ(get<eng::AnimatorControllerRef>(p, "DataTestWalker", "look")->name, "Candy");
  // A PrefabLink stands for a template or for an object of the map. `templ` is set in the first
  // case and `object.id` in the second, and one list may mix the two, as `spawns` does.
  const auto spawn = get<eng::PrefabLink>(p, "DataTestWalker", "spawn");
  ASSERT_TRUE(spawn.templ);
  EXPECT_EQ(spawn.templ->name, "Candy");
  const auto spawns = get<std::vector<eng::PrefabLink>>(p, "DataTestWalker", "spawns");
  ASSERT_EQ(spawns.size(), 2u);
  EXPECT_EQ(spawns[0].object.id, 2);
  ASSERT_TRUE(spawns[1].templ);
  // Null tells that the loader leaves the field out and does not fill in a value itself. The
  // component's own initialiser, `jumps = true`, then stands.
  EXPECT_EQ(field(p, "DataTestWalker", "jumps"), nullptr) << "fields not in data keep their defaults";
}

TEST_F(DataSceneTest, TemplateObjectExtendsAndKeepsItsInnerLinks) {
  const ObjectDesc& c = *findObject(scene, "Candy A");
  EXPECT_EQ(c.id, 2);
  expectNear(c.position, 2.5f, 3.5f);
  EXPECT_EQ(c.tag, "Bala");     // the template's own
  EXPECT_EQ(c.layer, "Items");  // from the template it extends
  EXPECT_EQ(classNames(c), (std::vector<std::string>{"CircleCollider2D", "AudioSource", "SpriteRenderer", "Animator",
                                                     "DataTestWalker"}));
  EXPECT_FLOAT_EQ(get<float>(c, "CircleCollider2D", "radius"), 0.3f);  // overridden
  EXPECT_TRUE(get<bool>(c, "CircleCollider2D", "isTrigger"));         // kept
  EXPECT_FLOAT_EQ(get<float>(c, "AudioSource", "volume"), 0.5f);
  // DataTestWalker's default offset is (0.25, 0.75). Setting x alone to 0.5 must give (0.5, 0.75),
  // not (0.5, 0).
  EXPECT_EQ(get<eng::Vec2>(c, "DataTestWalker", "offset"), eng::Vec2(0.5f, 0.75f)) << "y keeps the class default";
  const eng::Color color = get<eng::Color>(c, "SpriteRenderer", "color");
  // The tolerance is tight enough to tell 128 / 255 = 0.50196 from 128 / 256 = 0.5.
  EXPECT_NEAR(color.g, 128 / 255.0f, 1e-6f);
  EXPECT_FLOAT_EQ(color.a, 1.0f);
  ASSERT_EQ(c.children.size(), 1u) << "a child list replaces the extended template's";
  EXPECT_EQ(c.children[0].name, "Glow");
  // A template file numbers its objects apart from the map, so its ids could clash with the map's.
  // The child therefore gets a new id, which must be non-zero and differ from its parent's 2.
  EXPECT_NE(c.children[0].id, 0);
  EXPECT_NE(c.children[0].id, 2);
  // The link has to be renumbered along with the child. If it kept the id from the template file,
  // it could point at an unrelated object of the map.
  EXPECT_EQ(get<eng::ObjectLink>(c, "DataTestWalker", "target").id, c.children[0].id)
      << "the template's link follows its renumbered child";
}

TEST_F(DataSceneTest, TileObjectInheritsItsTile) {
  // The object has no name to search for, so it is taken by its place in the layer order.
  const ObjectDesc& t = scene.objects[4];
  EXPECT_EQ(t.id, 3);
  // The sprite is 0.8 x 0.6, so a bottom-left corner at (4, 0) puts the centre at (4 + 0.4, 0 +
  // 0.3).
  expectNear(t.position, 4.4f, 0.3f);  // Tiled's x, y is the bottom-left of a tile object
  EXPECT_EQ(classNames(t), (std::vector<std::string>{"DataTestWalker", "SpriteRenderer"}));
  EXPECT_EQ(get<eng::SpriteRef>(t, "SpriteRenderer", "sprite")->path, "sprites/star.svg");
  const eng::Vec2 size = get<eng::Vec2>(t, "SpriteRenderer", "size");
  EXPECT_NEAR(size.x, 0.8f, 1e-5f);
  EXPECT_NEAR(size.y, 0.6f, 1e-5f);
  EXPECT_FLOAT_EQ(get<float>(t, "DataTestWalker", "speed"), 7.0f);       // the tile's property
  EXPECT_EQ(get<std::string>(t, "DataTestWalker", "label"), "star");     // its own wins
}

TEST_F(DataSceneTest, RotationAndActiveAndFacing) {
  const ObjectDesc& m = *findObject(scene, "Marker");
  EXPECT_TRUE(m.components.empty());
  EXPECT_EQ(m.tag, "CamBeginBarrier");
  EXPECT_FALSE(m.active);
  // Turned 90 degrees clockwise about its top-left corner: the centre swings left of it.
  expectNear(m.position, -0.25f, 3.5f);
  // Tiled counts clockwise turns as positive, while z turns counter-clockwise with y up, hence the
  // minus. A clockwise quarter turn takes (x, y) to (y, -x), so the centre's offset from the
  // corner goes from (w/2, -h/2) to (-h/2, -w/2). For example, a 1 x 0.5 rectangle with its corner
  // at (0, 4) ends up centred at (-0.25, 3.5).
  expectNear(m.euler, 0, 0, -90);

  const ObjectDesc& f = *findObject(scene, "Floater");
  expectNear(f.position, 5.25f, 3.75f);
  expectNear(f.euler, 0, 180, 0);
  EXPECT_FLOAT_EQ(get<float>(f, "DataTestWalker", "speed"), 9.0f);  // members of a class property
  EXPECT_EQ(get<eng::Vec2>(f, "DataTestWalker", "offset"), eng::Vec2(0.25f, 4.0f));
  const eng::Color tint = get<eng::Color>(f, "DataTestWalker", "tint");
  EXPECT_FLOAT_EQ(tint.r, 1.0f);
  EXPECT_NEAR(tint.a, 128 / 255.0f, 1e-6f);
  EXPECT_EQ(get<std::string>(f, "Rigidbody2D", "type"), "kinematic");
  EXPECT_FLOAT_EQ(get<float>(f, "Rigidbody2D", "mass"), 4.0f);
  EXPECT_FLOAT_EQ(get<float>(f, "CircleCollider2D", "radius"), 0.25f);
  EXPECT_TRUE(get<bool>(f, "CircleCollider2D", "isTrigger"));
}

TEST_F(DataSceneTest, TheCheckFindsNothingInTheGoodFixture) {
  // Compared with an empty list instead of calling `empty()`, so that a failure prints the
  // problems found.
  EXPECT_EQ(loader.library.check(), std::vector<std::string>{});
}

// Maps of the fuzzer's seed corpus, loaded as if they were scenes of the good fixture.
eng::SceneDesc loadCorpusMap(Loader& loader, const std::string& dataDir, const std::string& file) {
  std::string text;
  // `readFile` returns the error text, empty on success, so a failure shows the reason.
  EXPECT_EQ(eng::readFile(std::string(DREAMHOP_SOURCE_DIR) + "/tests/fuzz/corpus/" + file, text), "");
  eng::TiledMapLoader maps(dataDir, loader.resources, loader.registry);
  eng::SceneDesc desc;
  std::vector<std::string> problems;
  // The text comes from the corpus folder, but the name given places it in scenes/ of the data
  // folder, from where the map's relative paths are followed.
  EXPECT_TRUE(maps.loadText("scenes/" + file, text, desc, problems)) << ::testing::PrintToString(problems);
  return desc;
}

TEST(DataSceneLayers, Base64TilesWithTurnsAndFlips) {
  Loader loader(fixtureDir("good"));
  const eng::SceneDesc s = loadCorpusMap(loader, fixtureDir("good"), "map_base64.tmj");
  ASSERT_EQ(s.objects.size(), 1u);
  const ObjectDesc& layer = s.objects[0];
  EXPECT_EQ(layer.tag, "Floor");
  // Children run row by row from the top. The top row takes indices 0 and 1, so the bottom row
  // starts at 2 and its flipped ledge is child 3.
  ASSERT_EQ(layer.children.size(), 6u);
  // Row 1 (the bottom row): ground, ledge flipped across, ledge flipped upside down, ground turned.
  expectNear(layer.children[3].euler, 0, 180, 0);
  // Half a turn about z takes (1, 1) to (-1, -1), and the mirroring about y then gives (1, -1): y
  // is reversed and x is back where it was.
  expectNear(layer.children[4].euler, 0, 180, 180);  // upside down = mirrored and half turned
  expectNear(layer.children[5].euler, 0, 0, -90);    // Tiled's clockwise quarter turn
  // Full cells: two on the top row, two apart on the bottom row; the two ledges merge.
  EXPECT_EQ(layer.components.size(), 4u) << "the layer property solid makes every tile solid";
}

TEST(DataSceneLayers, GroupsImageLayersShapesAndTemplatesFromTheCorpus) {
  Loader loader(fixtureDir("good"));
  const eng::SceneDesc s = loadCorpusMap(loader, fixtureDir("good"), "map_group.tmj");
  ASSERT_EQ(s.objects.size(), 5u);
  const ObjectDesc& sky = s.objects[0];
  EXPECT_EQ(sky.tag, "Sky");
  expectNear(sky.position, 1.1f, 2.95f);  // group and layer offsets add up
  EXPECT_EQ(get<int>(sky, "SpriteRenderer", "sortingOrder"), -10);
  const ObjectDesc& gate = *findObject(s, "Gate");
  EXPECT_EQ(gate.tag, "Pickup");
  EXPECT_FLOAT_EQ(get<float>(gate, "CircleCollider2D", "radius"), 0.75f);
  EXPECT_TRUE(get<bool>(gate, "BoxCollider2D", "isTrigger"));
  // Positive z is counter-clockwise, so this is a rotation of -30 in Tiled's terms.
  expectNear(gate.euler, 0, 0, 30);
  expectNear(findObject(s, "Path")->position, 3.5f, 1.2f);  // a polyline stands at its first point
  const ObjectDesc& spinner = *findObject(s, "Spinner");
  expectNear(spinner.euler, 0, 180, 0);
  const auto spawns = get<std::vector<eng::PrefabLink>>(spinner, "DataTestWalker", "spawns");
  ASSERT_EQ(spawns.size(), 2u);
  EXPECT_TRUE(spawns[0].templ);
  EXPECT_EQ(spawns[1].object.id, 2);
}

TEST(DataSceneBuild, TheLoadedMapBuildsIntoLinkedObjects) {
  test::TestGame game(fixtureDir("good"));
  // Must come before the load, which looks classes up by name. The engine's own components have to
  // be in the game's registry already, since the map uses them too.
  game.registry.add<DataTestWalker>();
  // Built on the game's registry and resources, not on a Loader's, so the description and the
  // scene built from it share the same classes and assets.
  eng::SceneLibrary library(fixtureDir("good"), game.resources, game.registry);
  eng::SceneDesc desc;
  std::string error;
  ASSERT_TRUE(library.load(0, desc, error)) << error;
  // Here the ids in the description become references to live objects; the checks below follow
  // them.
  ASSERT_TRUE(game.scene().build(desc, error)) << error;

  eng::GameObject* player = game.scene().find("Player");
  eng::GameObject* candy = game.scene().find("Candy A");
  ASSERT_NE(player, nullptr);
  ASSERT_NE(candy, nullptr);
  auto* walker = player->get<DataTestWalker>();
  ASSERT_NE(walker, nullptr);
  EXPECT_EQ(walker->target.get(), candy);
  ASSERT_EQ(walker->hearts.size(), 2u);
  EXPECT_EQ(walker->hearts[1].get(), candy);
  ASSERT_TRUE(walker->hearts[0]);
  // The first heart is the unnamed tile object, which cannot be looked up by name, so its label
  // identifies it.
  EXPECT_EQ(walker->hearts[0]->get<DataTestWalker>()->label, "star");
  EXPECT_EQ(walker->spawns[0].object.get(), candy);
  EXPECT_FLOAT_EQ(player->get<eng::Rigidbody2D>()->mass(), 2.5f);

  // The template's inner link reaches its own child, not an object of the map with that id.
  auto* candyWalker = candy->get<DataTestWalker>();
  ASSERT_TRUE(candyWalker->target);
  EXPECT_EQ(candyWalker->target->name(), "Glow");
  EXPECT_EQ(candyWalker->target->parent(), candy);

  eng::GameObject* ground = game.scene().find("Ground");
  ASSERT_NE(ground, nullptr);
  int boxes = 0;
  // The comparison adds 1 for a BoxCollider2D and 0 for any other component.
  for (const auto& c : ground->components()) boxes += dynamic_cast<eng::BoxCollider2D*>(c.get()) != nullptr;
  EXPECT_EQ(boxes, 4);
  EXPECT_EQ(ground->children().size(), 10u);

  // Something dropped on the ground lands on the merged boxes.
  game.step(120);
  // The player's box is 1 high, so on ground whose top is at y = 2 its centre rests at 2 + 0.5 =
  // 2.5. The map places it at 2.0, outside the tolerance, so a body that did not move would fail
  // too.
  EXPECT_NEAR(player->position().y, 2.5f, 0.1f) << "the girl rests on the 2-high ground at column 1";
}

}  // namespace
