/*
 * Builds the headless runtime that tests play in, with the log quiet but captured and the engine
 * and game classes registered on construction. Tests then make objects or load templates and
 * advance the game with step.
 */
#include "tests/support/test_game.h"

#include <gtest/gtest.h>

#include "engine/register_components.h"
#include "game/register_behaviours.h"
#include "tests/support/shared_audio.h"

namespace test {

TestGame::SharedAudio::SharedAudio() { keepSharedAudio(); }

TestGame::TestGame(std::string dataDir)
    : resources(std::move(dataDir), registry, log),
      runtime(input, store, audio, resources, services, registry, log) {
  log.setQuiet(true);
  log.setCapture(true);
  eng::registerEngineComponents(registry);
  game::registerBehaviours(registry);
}

void TestGame::step(int frames, const eng::InputFrame& frame) {
  for (int i = 0; i < frames; ++i) {
    // The same frame goes in before each runtime step, so step(3, f) feeds f three times.
    input.beginStep(frame);
    runtime.step();
  }
}

eng::GameObject& TestGame::make(const std::string& name, const std::string& tag, eng::Vec3 at) {
  eng::GameObject& o = scene().createObject(name);
  o.setTag(tag);
  o.setPosition(at);
  return o;
}

eng::TemplateRef TestGame::templ(const std::string& name) {
  std::string error;
  eng::TemplateRef t = resources.templ(name, error);
  // A failed expectation does not return, so the caller still gets the empty reference.
  EXPECT_TRUE(t) << error;
  return t;
}

}  // namespace test
