// The cost of a frame step of the real level 1-2 against a bare Box2D world with the same
// bodies and fixtures.
//
//   BM_FrameStep_Level12       Runtime::step() on level 1-2, loaded from data/ through the
//                              scene library as the game loads it, headless. The girl runs
//                              the recorded route of tests/e2e/replays/1-2.replay (right all
//                              the way, with its jumps and attacks); the level starts again
//                              just before she reaches the exit, outside the timing.
//   BM_RawPhysicsStep_Level12  b2World::Step() on the bodies and fixtures read from the same
//                              loaded scene (ground boxes, platforms, walls, mushrooms, pits,
//                              pickups, the girl, the rats). Its dynamic bodies walk to and
//                              fro by velocity, so they stay awake as they do in play, and
//                              the touching pairs are walked once per step as the runtime
//                              does for its stay callbacks.
#include <benchmark/benchmark.h>

#include <box2d/box2d.h>

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

#include "app/game_setup.h"
#include "engine/core/game_object.h"
#include "engine/core/runtime.h"
#include "engine/core/scene.h"
#include "engine/input/recording.h"
#include "engine/physics/collider.h"
#include "engine/physics/rigidbody.h"
#include "engine/store/store.h"

namespace {

constexpr int kLevel = 6;  // level 1-2
constexpr float kFrame = 1.0f / 60.0f;
// The route reaches the exit at frame step 1677; the level starts again before it, so every
// timed step is play, never the win screen.
constexpr std::size_t kRouteSteps = 1650;
const char* const kRoute = DREAMHOP_DATA_DIR "/../tests/e2e/replays/1-2.replay";

struct Level12 {
  Level12() {
    std::string error;
    if (!eng::readRecording(kRoute, route, error)) fail(error);
    parts.log.setQuiet(true);
    parts.buildData(DREAMHOP_DATA_DIR);
    parts.buildRuntime(std::make_unique<eng::Store>(), true);
    parts.runtime->screen() = eng::Screen{1280, 720};
    restart();
  }

  // The level as the replay starts it: its store, its seed, a fresh load of the map.
  void restart() {
    if (!parts.store->replaceAll(route.store)) fail("the route's store does not load");
    parts.runtime->random().reseed(route.seed);
    std::string error;
    if (!parts.runtime->loadSceneNow(kLevel, error)) fail(error);
    next = 0;
  }

  void step() {
    parts.runtime->input().beginStep(route.frames[next++]);
    parts.runtime->step();
  }

  static void fail(const std::string& why) {
    std::fprintf(stderr, "level bench: %s\n", why.c_str());
    std::exit(1);
  }

  app::GameParts parts;
  eng::Recording route;
  std::size_t next = 0;
};

void BM_FrameStep_Level12(benchmark::State& state) {
  Level12 level;
  for (auto _ : state) {
    if (level.next == kRouteSteps || level.next == level.route.frames.size()) {
      state.PauseTiming();
      level.restart();
      state.ResumeTiming();
    }
    level.step();
  }
  state.SetItemsProcessed(state.iterations());
}

// --- The bare Box2D world, built from the loaded scene's colliders.

struct Walker {
  b2Body* body;
  float speed;
  float timer = 0;
  float direction = 1;
};

struct RawLevel12 {
  RawLevel12() : world(b2Vec2(0, -9.81f)) {
    Level12 level;  // loads the map exactly as the frame step benchmark does
    eng::Scene& scene = level.parts.runtime->scene();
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
        // The girl runs at 7, the rats walk at 2 (their designer speed).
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

void BM_RawPhysicsStep_Level12(benchmark::State& state) {
  RawLevel12 raw;
  for (int i = 0; i < 60; ++i) raw.step();  // settle on the ground
  for (auto _ : state) raw.step();
  state.SetItemsProcessed(state.iterations());
  state.counters["bodies"] = raw.bodies;
  state.counters["dynamic"] = raw.dynamicBodies;
}

}  // namespace

BENCHMARK(BM_FrameStep_Level12)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_RawPhysicsStep_Level12)->Unit(benchmark::kMicrosecond);
