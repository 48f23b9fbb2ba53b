// The cost of a frame step of every real level against a bare Box2D world with the same
// bodies and fixtures. The levels are the maps named level_*.tmj in the build table
// (data/scenes/build.json), read when the program starts, so a new level is measured as soon
// as it is in the table.
//
//   BM_FrameStep_Level<W><L>       Runtime::step() on level W-L, loaded from data/ through the
//                                  scene library as the game loads it, headless. The girl
//                                  plays the level's winning replay
//                                  (tests/e2e/replays/<W>-<L>.replay), or, for a level without
//                                  one yet, runs right and jumps every 1.5 s. The level starts
//                                  again half a second before the win (or the end of the
//                                  route), outside the timing, so every timed step is play.
//   BM_RawPhysicsStep_Level<W><L>  b2World::Step() on the bodies and fixtures read from the same
//                                  loaded scene (ground, platforms, walls, pits, pickups, the
//                                  girl, the enemies). Its dynamic bodies walk to and fro by
//                                  velocity, so they stay awake as they do in play, and the
//                                  touching pairs are walked once per step as the runtime does
//                                  for its stay callbacks.
//   BM_FrameStep_Crowd             level 1-2 with every candy ("Bala") copied 100 times (a
//                                  10 x 10 grid half a unit apart above it) and 100 rats
//                                  ("Rato") for each of its rats, dropped in three rows over
//                                  the whole level, on the 1-2 replay: 600 steps timed after
//                                  120 untimed ones in which the rats land. The crowded map is
//                                  written to a temporary folder and played through --map's
//                                  loader.
//   BM_RawPhysicsStep_Crowd        the bare Box2D world of that crowded map (its floor).
#include <benchmark/benchmark.h>

#include <box2d/box2d.h>

#include <cctype>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "app/game_setup.h"
#include "engine/core/game_object.h"
#include "engine/core/runtime.h"
#include "engine/core/scene.h"
#include "engine/data/build_table.h"
#include "engine/input/recording.h"
#include "engine/physics/collider.h"
#include "engine/physics/rigidbody.h"
#include "engine/store/store.h"

namespace {

constexpr float kFrame = 1.0f / 60.0f;
// Steps before the win (or the end of the route) at which the level starts again.
constexpr std::size_t kMarginSteps = 30;
constexpr std::size_t kSyntheticSteps = 1800;
constexpr std::size_t kSyntheticJumpEvery = 90;

[[noreturn]] void fail(const std::string& why) {
  std::fprintf(stderr, "level bench: %s\n", why.c_str());
  std::exit(1);
}

std::string readText(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  if (!in) fail(path + ": cannot be read");
  std::stringstream text;
  text << in.rdbuf();
  return text.str();
}

// One level of the build table.
struct LevelMap {
  int buildIndex = 0;
  std::string file;  // "level_1-2.tmj"
  std::string code;  // "1-2"
  std::string benchName() const {  // "Level12"
    std::string name = "Level";
    for (const char ch : code) {
      if (std::isalnum(static_cast<unsigned char>(ch))) name += ch;
    }
    return name;
  }
};

std::vector<LevelMap> levelMaps() {
  const std::string path = DREAMHOP_DATA_DIR "/scenes/build.json";
  std::vector<std::string> problems;
  const eng::BuildTable table = eng::readBuildTable(path, readText(path), problems);
  if (!table.readable) fail(path + ": not a build table");
  std::vector<LevelMap> levels;
  for (int i = 0; i < eng::kBuildIndexCount; ++i) {
    const std::string name = std::filesystem::path(table.entries[static_cast<std::size_t>(i)]).filename().string();
    const std::string prefix = "level_", suffix = ".tmj";
    if (name.size() <= prefix.size() + suffix.size() || name.rfind(prefix, 0) != 0 ||
        name.compare(name.size() - suffix.size(), suffix.size(), suffix) != 0)
      continue;
    levels.push_back({i, name, name.substr(prefix.size(), name.size() - prefix.size() - suffix.size())});
  }
  return levels;
}

// The winning replay of a level, or a plain run to the right from a store that has the level
// open.
eng::Recording routeOf(const LevelMap& level) {
  const std::string path = std::string(DREAMHOP_DATA_DIR) + "/../tests/e2e/replays/" + level.code + ".replay";
  eng::Recording route;
  if (std::filesystem::exists(path)) {
    std::string error;
    if (!eng::readRecording(path, route, error)) fail(error);
    return route;
  }
  route.seed = 1;
  route.scene = level.buildIndex;
  route.store["vidas"] = 3;
  route.store["level" + level.code] = 1;
  for (std::size_t i = 0; i < kSyntheticSteps; ++i) {
    eng::InputFrame frame;
    frame.horizontal = i < 30 ? 0.0f : 1.0f;
    frame.jump = i >= 30 && i % kSyntheticJumpEvery == 0;
    route.frames.push_back(frame);
  }
  return route;
}

struct LevelRun {
  // `mapFile`: a map file played in place of the level's own (the crowd), or empty.
  LevelRun(const LevelMap& theLevel, const std::string& mapFile = {}) : level(theLevel), route(routeOf(theLevel)) {
    parts.log.setQuiet(true);
    parts.buildData(DREAMHOP_DATA_DIR);
    if (!mapFile.empty()) parts.useMap(mapFile, level.buildIndex);
    parts.buildRuntime(std::make_unique<eng::Store>(), true);
    parts.runtime->screen() = eng::Screen{1280, 720};
    findPlaySteps();
    restart();
  }

  // The level as the route starts it: its store, its seed, a fresh load of the map.
  void restart() {
    if (!parts.store->replaceAll(route.store)) fail("the route's store does not load");
    parts.runtime->random().reseed(route.seed);
    std::string error;
    if (!parts.runtime->loadSceneNow(level.buildIndex, error)) fail(error);
    next = 0;
  }

  void step() {
    parts.runtime->input().beginStep(route.frames[next++]);
    parts.runtime->step();
  }

  // Plays the route once: the timed steps stop short of the step in which the level is won
  // (its store key changes) or left.
  void findPlaySteps() {
    restart();
    const std::string key = "level" + level.code;
    const int startValue = parts.store->getInt(key);
    while (next < route.frames.size()) {
      step();
      if (parts.runtime->scene().buildIndex() != level.buildIndex || parts.store->getInt(key) != startValue) break;
    }
    playSteps = next > kMarginSteps ? next - kMarginSteps : next;
  }

  // One timed step; the level starts again (untimed) when the play is over.
  void timedStep(benchmark::State& state) {
    if (next >= playSteps) {
      state.PauseTiming();
      restart();
      state.ResumeTiming();
    }
    step();
  }

  LevelMap level;
  app::GameParts parts;
  eng::Recording route;
  std::size_t next = 0;
  std::size_t playSteps = 0;
};

void frameStep(benchmark::State& state, const LevelMap& level, const std::string& mapFile) {
  LevelRun run(level, mapFile);
  for (auto _ : state) run.timedStep(state);
  state.SetItemsProcessed(state.iterations());
  state.counters["objects"] = static_cast<double>(run.parts.runtime->scene().allObjects().size());
}

// --- The bare Box2D world, built from the loaded scene's colliders.

struct Walker {
  b2Body* body;
  float speed;
  float timer = 0;
  float direction = 1;
};

struct RawLevel {
  explicit RawLevel(const LevelMap& level, const std::string& mapFile = {}) : world(b2Vec2(0, -9.81f)) {
    LevelRun run(level, mapFile);  // loads the map exactly as the frame step benchmark does
    run.restart();
    eng::Scene& scene = run.parts.runtime->scene();
    for (eng::GameObject* o : scene.allObjects()) {
      std::vector<const eng::Collider2D*> colliders;
      for (const auto& c : o->components()) {
        if (const auto* collider = dynamic_cast<const eng::Collider2D*>(c.get())) colliders.push_back(collider);
      }
      if (colliders.empty()) continue;
      const eng::Rigidbody2D* rb = o->get<eng::Rigidbody2D>();
      b2BodyDef def;
      const eng::Vec3 at = o->position();
      def.position.Set(at.x, at.y);
      def.fixedRotation = true;
      if (rb != nullptr && rb->type == "dynamic") def.type = b2_dynamicBody;
      else if (rb != nullptr && rb->type == "kinematic") def.type = b2_kinematicBody;
      if (rb != nullptr) {
        def.gravityScale = rb->initialGravityScale;
        def.bullet = rb->bullet;
      }
      b2Body* body = world.CreateBody(&def);
      for (const eng::Collider2D* c : colliders) addFixture(body, *c);
      if (def.type == b2_dynamicBody) {
        b2MassData mass;
        mass.mass = rb->initialMass > 0 ? rb->initialMass : 1;
        mass.center.SetZero();
        mass.I = 0;
        body->SetMassData(&mass);
        // The girl runs at 7, the enemies walk at 2 (the rats' designer speed).
        walkers.push_back({body, o->compareTag("Player") ? 7.0f : 2.0f});
        ++dynamicBodies;
      }
      ++bodies;
    }
  }

  static void addFixture(b2Body* body, const eng::Collider2D& c) {
    b2FixtureDef def;
    def.isSensor = c.isTrigger();
    def.friction = c.friction;
    def.restitution = c.bounciness;
    def.density = c.density;
    b2PolygonShape box;
    b2CircleShape circle;
    if (const auto* b = dynamic_cast<const eng::BoxCollider2D*>(&c)) {
      box.SetAsBox(b->size.x / 2, b->size.y / 2, b2Vec2(c.offset.x, c.offset.y), 0);
      def.shape = &box;
    } else {
      const auto& ci = static_cast<const eng::CircleCollider2D&>(c);
      circle.m_radius = ci.radius;
      circle.m_p.Set(c.offset.x, c.offset.y);
      def.shape = &circle;
    }
    body->CreateFixture(&def);
  }

  [[gnu::noinline]] void step() {
    world.Step(kFrame, 8, 3);
    for (b2Contact* c = world.GetContactList(); c != nullptr; c = c->GetNext()) {
      if (c->IsTouching()) ++touching;
    }
    for (Walker& w : walkers) {
      w.timer += kFrame;
      if (w.timer >= 2.0f) {
        w.timer = 0;
        w.direction = -w.direction;
      }
      w.body->SetLinearVelocity(b2Vec2(w.direction * w.speed, w.body->GetLinearVelocity().y));
    }
  }

  b2World world;
  std::vector<Walker> walkers;
  int bodies = 0;
  int dynamicBodies = 0;
  long touching = 0;
};

void rawPhysicsStep(benchmark::State& state, const LevelMap& level, const std::string& mapFile = {}) {
  RawLevel raw(level, mapFile);
  for (int i = 0; i < 60; ++i) raw.step();  // settle on the ground
  for (auto _ : state) raw.step();
  state.SetItemsProcessed(state.iterations());
  state.counters["bodies"] = raw.bodies;
  state.counters["dynamic"] = raw.dynamicBodies;
}

// --- The crowd: level 1-2 with a hundred times its candies and rats.

constexpr int kCrowdCopies = 100;

// Writes the crowded copy of `level`'s map into a temporary folder and returns its path.
std::string writeCrowdMap(const LevelMap& level) {
  using nlohmann::json;
  json map = json::parse(readText(std::string(DREAMHOP_DATA_DIR) + "/scenes/" + level.file));
  const double tileW = map["tilewidth"].get<double>(), tileH = map["tileheight"].get<double>();
  const double width = map["width"].get<double>() * tileW;
  int nextId = map["nextobjectid"].get<int>();
  int rats = 0;
  for (json& layer : map["layers"]) {
    if (layer["type"] != "objectgroup") continue;
    json copies = json::array();
    for (const json& o : layer["objects"]) {
      const std::string name = o.value("name", "");
      if (name == "Bala") {
        for (int k = 1; k < kCrowdCopies; ++k) {
          json c = o;
          c["id"] = nextId++;
          // A 10 x 10 grid half a unit apart, above the candy (Tiled y grows downwards), in
          // the air the girl jumps through and over the rats' heads.
          c["x"] = o["x"].get<double>() + (k % 10 - 4.5) * 0.5 * tileW;
          c["y"] = o["y"].get<double>() - (k / 10 + 1) * 0.45 * tileH;
          copies.push_back(c);
        }
      } else if (name == "Rato") {
        ++rats;
      }
    }
    for (json& c : copies) layer["objects"].push_back(std::move(c));
  }
  // The rats: three rows near the top of the map, spread over the whole level, which fall
  // onto whatever lies below them.
  const int crowdRats = rats * kCrowdCopies;
  const int perRow = (crowdRats + 2) / 3;
  for (json& layer : map["layers"]) {
    if (layer["type"] != "objectgroup") continue;
    std::optional<json> rat;
    for (const json& o : layer["objects"]) {
      if (o.value("name", "") == "Rato") rat = o;
    }
    if (!rat) continue;
    json& objects = layer["objects"];
    for (auto it = objects.begin(); it != objects.end();) {
      it = it->value("name", "") == "Rato" ? objects.erase(it) : it + 1;
    }
    for (int i = 0; i < crowdRats; ++i) {
      json c = *rat;
      c["id"] = nextId++;
      c["x"] = (static_cast<double>(i % perRow) + 0.5) * width / perRow - c["width"].get<double>() / 2;
      c["y"] = (1.5 + 1.2 * static_cast<double>(i / perRow)) * tileH;  // Tiled y grows downwards
      objects.push_back(std::move(c));
    }
    break;
  }
  map["nextobjectid"] = nextId;
  const std::filesystem::path dir = std::filesystem::temp_directory_path() / "dreamhop-bench-crowd";
  std::filesystem::create_directories(dir);
  const std::string path = (dir / level.file).string();
  std::ofstream(path, std::ios::binary) << map.dump();
  return path;
}

// The crowd is timed over a fixed stretch of play, after the rats have landed, so that every
// run (and every build) times the same steps.
constexpr std::size_t kCrowdSettleSteps = 120;
constexpr int kCrowdTimedSteps = 600;

void crowdStep(benchmark::State& state, const LevelMap& level) {
  LevelRun run(level, writeCrowdMap(level));
  for (std::size_t i = 0; i < kCrowdSettleSteps; ++i) run.step();
  for (auto _ : state) run.timedStep(state);
  state.SetItemsProcessed(state.iterations());
  state.counters["objects"] = static_cast<double>(run.parts.runtime->scene().allObjects().size());
}

// Registers one pair per level of the build table, and the crowd on level 1-2.
const bool registered = [] {
  for (const LevelMap& level : levelMaps()) {
    benchmark::RegisterBenchmark(("BM_FrameStep_" + level.benchName()).c_str(),
                                 [level](benchmark::State& s) { frameStep(s, level, {}); })
        ->Unit(benchmark::kMicrosecond);
    benchmark::RegisterBenchmark(("BM_RawPhysicsStep_" + level.benchName()).c_str(),
                                 [level](benchmark::State& s) { rawPhysicsStep(s, level); })
        ->Unit(benchmark::kMicrosecond);
    if (level.code == "1-2") {
      benchmark::RegisterBenchmark("BM_FrameStep_Crowd", [level](benchmark::State& s) { crowdStep(s, level); })
          ->Unit(benchmark::kMicrosecond)
          ->Iterations(kCrowdTimedSteps);
      benchmark::RegisterBenchmark("BM_RawPhysicsStep_Crowd",
                                   [level](benchmark::State& s) { rawPhysicsStep(s, level, writeCrowdMap(level)); })
          ->Unit(benchmark::kMicrosecond)
          ->Iterations(kCrowdTimedSteps);
    }
  }
  return true;
}();

}  // namespace
