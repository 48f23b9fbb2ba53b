// The cost of a whole frame step of the runtime against a bare Box2D world doing the same
// work: a synthetic level of 2,000 static tiles and N walking bodies, each with one small
// behaviour (walk by setting its velocity, turn every 2 s, hop with a force when touching
// something just after a turn).
//
//   BM_FrameStep/N/separate       Runtime::step() with the level's objects and behaviours
//   BM_RawPhysicsStep/N/separate  b2World::Step() plus the same behaviour written against Box2D
// `separate` 0: the tiles are 2,000 box colliders of one static object (one static body, as
// the level loader builds ground); 1: 2,000 static objects (one body each).
#include <benchmark/benchmark.h>

#include <box2d/box2d.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/audio/audio_system.h"
#include "engine/core/class_registry.h"
#include "engine/core/log.h"
#include "engine/core/resources.h"
#include "engine/core/runtime.h"
#include "engine/core/services.h"
#include "engine/input/input.h"
#include "engine/physics/collider.h"
#include "engine/physics/rigidbody.h"
#include "engine/register_components.h"
#include "engine/store/store.h"

namespace {

constexpr int kTiles = 2000;
constexpr float kBodySize = 0.25f;
constexpr float kWalkSpeed = 2.0f;
constexpr float kTurnSeconds = 2.0f;
constexpr float kHopForce = 40.0f;
constexpr float kFrame = 1.0f / 60.0f;

// Where body i starts: spread evenly over the ground, just above it.
b2Vec2 startOf(int i, int bodies) {
  const float spacing = static_cast<float>(kTiles) / static_cast<float>(bodies);
  return {spacing * (static_cast<float>(i) + 0.5f), kBodySize * 0.5f + 0.01f};
}

// The one behaviour of every body, shared by both versions.
struct WalkState {
  float timer = 0;
  float direction = 1;
  bool touching = false;
  // Returns the velocity to set and whether to hop this frame.
  bool advance(float dt) {
    timer += dt;
    if (timer >= kTurnSeconds) {
      timer = 0;
      direction = -direction;
    }
    const bool hop = touching && timer < dt;
    touching = false;
    return hop;
  }
};

// --- The runtime version.

class BenchWalker : public eng::Component {
 public:
  static constexpr const char* kClassName = "BenchWalker";
  void start() override { body_ = object().get<eng::Rigidbody2D>(); }
  void onCollisionStay(eng::GameObject& /*other*/) override { state_.touching = true; }
  void update() override {
    const bool hop = state_.advance(time().deltaTime());
    body_->setVelocity({state_.direction * kWalkSpeed, body_->velocity().y});
    if (hop) body_->addForce({0, kHopForce});
  }

 private:
  eng::Rigidbody2D* body_ = nullptr;
  WalkState state_;
};

class NoResources : public eng::Resources {
 public:
  eng::SpriteRef sprite(const std::string& path, std::string& error) override { return none<eng::SpriteRef>(path, error); }
  eng::SoundRef sound(const std::string& path, std::string& error) override { return none<eng::SoundRef>(path, error); }
  eng::AnimatorControllerRef animatorController(const std::string& name, std::string& error) override {
    return none<eng::AnimatorControllerRef>(name, error);
  }
  eng::TemplateRef templ(const std::string& name, std::string& error) override {
    return none<eng::TemplateRef>(name, error);
  }

 private:
  template <class Ref>
  static Ref none(const std::string& what, std::string& error) {
    error = "no assets in the benchmark: " + what;
    return {};
  }
};

class NoServices : public eng::Services {
 public:
  bool openUrl(const std::string& /*url*/) override { return false; }
};

struct BenchRuntime {
  BenchRuntime(int bodies, bool separateTiles) {
    log.setQuiet(true);
    eng::registerEngineComponents(registry);
    registry.add<BenchWalker>();
    eng::Scene& scene = runtime.scene();
    if (separateTiles) {
      for (int t = 0; t < kTiles; ++t) {
        eng::GameObject& tile = scene.createObject("Tile");
        tile.setTag("Floor");
        tile.setPosition({static_cast<float>(t) + 0.5f, -0.5f, 0});
        tile.add<eng::BoxCollider2D>();
      }
    } else {
      eng::GameObject& ground = scene.createObject("Ground");
      ground.setTag("Floor");
      for (int t = 0; t < kTiles; ++t) {
        auto& box = ground.add<eng::BoxCollider2D>();
        box.offset = {static_cast<float>(t) + 0.5f, -0.5f};
      }
    }
    for (int i = 0; i < bodies; ++i) {
      const b2Vec2 at = startOf(i, bodies);
      eng::GameObject& o = scene.createObject("Walker");
      o.setPosition({at.x, at.y, 0});
      o.add<eng::Rigidbody2D>();
      o.add<eng::BoxCollider2D>().size = {kBodySize, kBodySize};
      o.add<BenchWalker>();
    }
  }

  eng::Log log;
  eng::ClassRegistry registry;
  eng::Input input;
  eng::Store store;
  eng::AudioSystem audio{true};
  NoResources resources;
  NoServices services;
  eng::Runtime runtime{input, store, audio, resources, services, registry, log};
};

void BM_FrameStep(benchmark::State& state) {
  BenchRuntime bench(static_cast<int>(state.range(0)), state.range(1) != 0);
  for (int i = 0; i < 60; ++i) bench.runtime.step();  // settle on the ground
  for (auto _ : state) bench.runtime.step();
  state.SetItemsProcessed(state.iterations());
}

// --- The bare Box2D version: the same bodies, fixtures and behaviour.

struct RawWorld {
  RawWorld(int bodies, bool separateTiles) : world(b2Vec2(0, -9.81f)) {
    b2FixtureDef tileDef;
    b2PolygonShape tileShape;
    tileDef.shape = &tileShape;
    tileDef.friction = 0;
    b2BodyDef groundDef;
    b2Body* ground = separateTiles ? nullptr : world.CreateBody(&groundDef);
    for (int t = 0; t < kTiles; ++t) {
      const b2Vec2 center(static_cast<float>(t) + 0.5f, -0.5f);
      if (separateTiles) {
        b2BodyDef def;
        def.position = center;
        tileShape.SetAsBox(0.5f, 0.5f);
        world.CreateBody(&def)->CreateFixture(&tileDef);
      } else {
        tileShape.SetAsBox(0.5f, 0.5f, center, 0);
        ground->CreateFixture(&tileDef);
      }
    }
    b2PolygonShape shape;
    shape.SetAsBox(kBodySize * 0.5f, kBodySize * 0.5f);
    b2FixtureDef def;
    def.shape = &shape;
    def.friction = 0;
    def.density = 1;
    for (int i = 0; i < bodies; ++i) {
      b2BodyDef bd;
      bd.type = b2_dynamicBody;
      bd.position = startOf(i, bodies);
      bd.fixedRotation = true;
      b2Body* b = world.CreateBody(&bd);
      b->CreateFixture(&def);
      b2MassData mass;
      mass.mass = 1;
      mass.center.SetZero();
      mass.I = 0;
      b->SetMassData(&mass);
      b->GetUserData().pointer = static_cast<std::uintptr_t>(i);
      this->bodies.push_back(b);
    }
    states.resize(bodies);
  }

  // Not inlined, so that a profiler can count it against Runtime::step().
  [[gnu::noinline]] void step() {
    world.Step(kFrame, 8, 3);
    // What the runtime does for the behaviour's stay callback: every touching pair.
    for (b2Contact* c = world.GetContactList(); c != nullptr; c = c->GetNext()) {
      if (!c->IsTouching()) continue;
      for (b2Body* b : {c->GetFixtureA()->GetBody(), c->GetFixtureB()->GetBody()}) {
        if (b->GetType() == b2_dynamicBody) states[b->GetUserData().pointer].touching = true;
      }
    }
    for (std::size_t i = 0; i < bodies.size(); ++i) {
      b2Body* b = bodies[i];
      const bool hop = states[i].advance(kFrame);
      b->SetLinearVelocity(b2Vec2(states[i].direction * kWalkSpeed, b->GetLinearVelocity().y));
      if (hop) b->ApplyForceToCenter(b2Vec2(0, kHopForce), true);
    }
  }

  b2World world;
  std::vector<b2Body*> bodies;
  std::vector<WalkState> states;
};

void BM_RawPhysicsStep(benchmark::State& state) {
  RawWorld raw(static_cast<int>(state.range(0)), state.range(1) != 0);
  for (int i = 0; i < 60; ++i) raw.step();
  for (auto _ : state) raw.step();
  state.SetItemsProcessed(state.iterations());
}

void levelArgs(benchmark::internal::Benchmark* b) {
  b->ArgNames({"bodies", "separate"});
  for (const int bodies : {300, 5000}) {
    for (const int separate : {0, 1}) b->Args({bodies, separate});
  }
  b->Unit(benchmark::kMicrosecond);
}

}  // namespace

BENCHMARK(BM_FrameStep)->Apply(levelArgs);
BENCHMARK(BM_RawPhysicsStep)->Apply(levelArgs);
