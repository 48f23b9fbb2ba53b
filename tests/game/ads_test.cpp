// The advertising placements over a recording double of the two services, and the preview
// service that designers see with --ads preview.
#include <gtest/gtest.h>

#include <algorithm>

#include "engine/render/gui_texture.h"
#include "engine/services/ad_settings.h"
#include "engine/services/preview_ads.h"
#include "game/ads/ads.h"
#include "game/ads/ads2.h"
#include "game/ads/ads_banner.h"
#include "game/ads/ads_game_over.h"
#include "tests/e2e/e2e_support.h"
#include "tests/support/recording_ads.h"
#include "tests/support/test_game.h"

namespace {

using Calls = std::vector<std::string>;

// Every scene is one object carrying the placement component of that build index:
// 1 Ads, 2 AdsGameOver, 3 Ads2, 4 AdsBanner, 0 nothing.
struct AdPlacements : ::testing::Test {
  // One recording object stands in for both services, and the two units differ, so the recorded
  // calls show which unit a placement asked for. The services are set before any scene loads,
  // because a placement talks to them as soon as it runs.
  AdPlacements() {
    settings.interstitialUnit = "unit-A";
    settings.secondInterstitialUnit = "unit-B";
    game.services.setAds(ads, ads, settings);
    // The provider accepts any index and still makes the object when none of the four matches.
    // Entering 0 is therefore how a test leaves a placement while the same game, store and
    // recording go on.
    game.runtime.setSceneProvider([](int index, eng::Scene& scene, std::string&) {
      eng::GameObject& o = scene.createObject("placement");
      if (index == 1) o.add<game::Ads>();
      if (index == 2) o.add<game::AdsGameOver>();
      if (index == 3) o.add<game::Ads2>();
      if (index == 4) o.add<game::AdsBanner>();
      return true;
    });
  }
  // The step after the load lets the new placement start, so its calls are recorded when this
  // returns. A failed assertion in here ends the helper but not the calling test.
  void enter(int scene) {
    std::string error;
    ASSERT_TRUE(game.runtime.loadSceneNow(scene, error)) << error;
    game.step();
  }
  // Matches whole entries, so "show Interstitial_1" does not count a call for another number that
  // merely begins the same way.
  long count(const std::string& call) const { return std::count(ads.calls.begin(), ads.calls.end(), call); }

  test::TestGame game;
  test::RecordingAds ads;
  eng::AdSettings settings;
};

TEST_F(AdPlacements, EachInterstitialOfARunTakesTheNextNumberAndShowsOnceItArrives) {
  enter(1);
  // The whole list is compared, so an extra call or another order fails too: the unit must be set
  // before the interstitial is created, and loading comes last.
  EXPECT_EQ(ads.calls, (Calls{"prepare Interstitial_1", "unit Interstitial_1 unit-A", "create Interstitial_1",
                              "load Interstitial_1"}));
  EXPECT_EQ(game.store.getInt("Ads"), 1);
  game.step(30);  // nothing arrives: nothing waits, nothing shows
  EXPECT_EQ(count("show Interstitial_1"), 0);
  // The recording delivers nothing by itself; the test decides the moment of arrival, which
  // separates loading from showing.
  ads.arrive("Interstitial_1");
  game.step(30);
  EXPECT_EQ(count("show Interstitial_1"), 1);  // shown once, not every frame step after
  // Scene 0 removes the first placement. The number lives in the store, not in the component, so
  // the new Ads reads 1 there, writes 2 and prepares "Interstitial_2".
  enter(0);
  enter(1);  // the counter goes on across scenes
  EXPECT_EQ(count("prepare Interstitial_2"), 1);
  EXPECT_EQ(game.store.getInt("Ads"), 2);
}

TEST_F(AdPlacements, GameOverReusesNoIdentifierAndShowsOnlyAnEarlierAdvertisementStillWaiting) {
  // Fresh: "Interstitial_2" is its own.
  enter(2);
  EXPECT_EQ(count("prepare Interstitial_2"), 1);
  EXPECT_EQ(game.store.getInt("Ads"), 0);  // the counter is the other placement's

  // The second Ads of the run took "Interstitial_2" first: game over prepares nothing, but
  // shows that advertisement if it arrived and was never shown.
  test::TestGame second;
  // A second game with its own recording is needed because the fixture's has already handed out
  // "Interstitial_2" to the game over placement above.
  test::RecordingAds ads2;
  second.services.setAds(ads2, ads2, settings);
  second.runtime.setSceneProvider([](int index, eng::Scene& scene, std::string&) {
    eng::GameObject& o = scene.createObject("placement");
    if (index == 1) o.add<game::Ads>();
    if (index == 2) o.add<game::AdsGameOver>();
    return true;
  });
  std::string error;
  // The first visit takes number 1 and the second number 2. Game over then asks for its fixed
  // "Interstitial_2", which is taken, so it gets the refusal counted below.
  for (int scene : {1, 1, 2}) {
    ASSERT_TRUE(second.runtime.loadSceneNow(scene, error));
    second.step();
  }
  EXPECT_EQ(std::count(ads2.calls.begin(), ads2.calls.end(), "refused Interstitial_2"), 1);
  EXPECT_EQ(std::count(ads2.calls.begin(), ads2.calls.end(), "create Interstitial_2"), 1);  // the Ads' own
  // The arrival comes after the last scene change, when both Ads objects are gone, so the one show
  // must come from the game over placement.
  ads2.arrive("Interstitial_2");
  second.step();
  EXPECT_EQ(std::count(ads2.calls.begin(), ads2.calls.end(), "show Interstitial_2"), 1);
}

// Showing is left to the placement in the current scene. Once scene 0 has replaced it, a late
// arrival finds nobody to show it, even after 60 more steps.
TEST_F(AdPlacements, AnInterstitialThatArrivesAfterItsSceneWasLeftIsNeverShown) {
  enter(1);
  enter(0);
  ads.arrive("Interstitial_1");
  game.step(60);
  EXPECT_EQ(count("show Interstitial_1"), 0);
}

// This kind is asked for by unit alone and has no identifier in the recorded calls. It is reached
// through the recording's list, and its arrival is set directly on the object.
TEST_F(AdPlacements, TheNetworkInterstitialLoadsWithTheSecondUnitAndShowsOnce) {
  enter(3);
  EXPECT_EQ(ads.calls, (Calls{"network unit-B", "load network"}));
  // Stops the test before the index below would read past an empty list.
  ASSERT_EQ(ads.network.size(), 1u);
  ads.network[0]->arrived = true;
  game.step(10);
  EXPECT_EQ(count("show network"), 1);
}

// The identifier is a fixed text with no counter, so a second visit in the same run asks for a
// name already taken. The refusal must also prevent a second load.
TEST_F(AdPlacements, TheBannerHangsAtTheTopCentredAndASecondVisitIsRefused) {
  enter(4);
  EXPECT_EQ(ads.calls, (Calls{"prepare <Ad_Identifier>", "style <Ad_Identifier>", "create <Ad_Identifier>",
                              "load banner <Ad_Identifier>"}));
  // The style is read from the banner that was created, not from the call list, which records just
  // that a style was set.
  const eng::BannerStyle& style = ads.table.at("<Ad_Identifier>")->style;
  EXPECT_EQ(style.position, eng::BannerPosition::TopCentre);
  EXPECT_EQ(style.orientation, eng::BannerOrientation::Horizontal);
  EXPECT_EQ(style.showAnimation, eng::BannerAnimation::FadeIn);
  EXPECT_EQ(style.hideAnimation, eng::BannerAnimation::SlideOutRight);
  enter(0);
  enter(4);
  EXPECT_EQ(count("refused <Ad_Identifier>"), 1);
  EXPECT_EQ(count("load banner <Ad_Identifier>"), 1);
}

// No services are set here, unlike in the fixture. All three placements share one object and run
// for 120 steps, so each must cope with getting no advertisement back.
TEST(NullAds, ADesktopRunPreparesNothingAndNeverShows) {
  test::TestGame game;  // the services a run starts with
  eng::GameObject& o = game.make("placement");
  o.add<game::Ads>();
  o.add<game::AdsBanner>();
  o.add<game::Ads2>();
  game.step(120);
  EXPECT_EQ(game.services.adManager().interstitial("Interstitial_1"), nullptr);
  EXPECT_EQ(game.store.getInt("Ads"), 1);  // the counter still counts
  // The one object is the placement itself; a cover or banner strip would raise the count.
  EXPECT_EQ(game.scene().objectCount(), 1u);
}

// --- The preview.

struct PreviewFixture {
  // The preview serves as both services, as the recording does above. The seed fixes the delays it
  // draws, which makes the frame counts of a test repeatable.
  explicit PreviewFixture(std::uint32_t seed) : preview(seed) {
    preview.attach(game.runtime);
    game.services.setAds(preview, preview, eng::AdSettings{});
  }
  // Frame steps until the preview cover appears, at most `limit`.
  int framesUntilCover(int limit) {
    // Counts from 1, so a cover found after the first step gives 1. The -1 for no cover fails the
    // callers' check for a result above 0.
    for (int i = 1; i <= limit; ++i) {
      game.step();
      if (game.scene().find("AdvertisementPreview") != nullptr) return i;
    }
    return -1;
  }
  test::TestGame game;
  eng::PreviewAds preview;
};

TEST(PreviewAds, AnInterstitialArrivesAfterASeededDelayAndPausesTheGameUntilClosed) {
  std::vector<int> delays;
  // Seed 1 runs twice to compare the two waits. Seed 7 is checked against the limits alone, since
  // different seeds may draw the same delay.
  for (std::uint32_t seed : {1u, 1u, 7u}) {
    PreviewFixture f(seed);
    f.game.make("placement").add<game::Ads>();
    const int frames = f.framesUntilCover(400);
    ASSERT_GT(frames, 0);
    EXPECT_GE(frames, eng::PreviewAds::kMinDelay);
    // The count starts before the placement has asked for anything, so a few steps are allowed on
    // top of the longest delay.
    EXPECT_LE(frames, eng::PreviewAds::kMaxDelay + 3);
    delays.push_back(frames);
  }
  EXPECT_EQ(delays[0], delays[1]);  // the same seed, the same wait

  PreviewFixture f(1);
  f.game.make("placement").add<game::Ads>();
  ASSERT_GT(f.framesUntilCover(400), 0);
  f.game.step();
  EXPECT_EQ(f.game.runtime.time().timeScale(), 0.0f);
  // A jump under the cover does not reach the game.
  eng::InputFrame jump;
  // The same jump frame is sent again after the cover has closed. It gets through then, which
  // shows that the cover was what held it back here.
  jump.jump = true;
  f.game.step(1, jump);
  EXPECT_FALSE(f.game.input.button("Jump"));
  // A touch beside the close button does nothing; one on it closes the cover.
  const eng::GuiTexture* close = f.game.scene().find("AdvertisementPreviewClose")->get<eng::GuiTexture>();
  // The touch point is worked out from the button's rectangle on the current screen, so moving or
  // resizing the button does not break the test.
  const eng::ScreenRect r = close->rect(f.game.runtime.screen());
  eng::InputFrame miss;
  miss.touches = {eng::Touch{0, eng::TouchPhase::Began, {10, 700}}};
  f.game.step(1, miss);
  f.game.step();
  EXPECT_NE(f.game.scene().find("AdvertisementPreview"), nullptr);
  eng::InputFrame hit;
  hit.touches = {eng::Touch{0, eng::TouchPhase::Began, {r.x + r.w / 2, r.y + r.h / 2}}};
  f.game.step(1, hit);
  f.game.step();
  EXPECT_EQ(f.game.scene().find("AdvertisementPreview"), nullptr);
  EXPECT_EQ(f.game.runtime.time().timeScale(), 1.0f);
  f.game.step(1, jump);
  EXPECT_TRUE(f.game.input.button("Jump"));
  // As many steps as the search for the first cover was allowed, so a second showing would have
  // had time to appear.
  f.game.step(400);  // shown once only
  EXPECT_EQ(f.game.scene().find("AdvertisementPreview"), nullptr);
}

TEST(PreviewAds, EnterOrEscapeAlsoCloseTheCover) {
  // Each round sets one field of the input frame through a pointer to member, so either key has to
  // close the cover without the other. Ads2 also brings the network interstitial under the same
  // cover.
  for (bool eng::InputFrame::*key : {&eng::InputFrame::submit, &eng::InputFrame::cancel}) {
    PreviewFixture f(3);
    f.game.make("placement").add<game::Ads2>();
    ASSERT_GT(f.framesUntilCover(400), 0);
    eng::InputFrame press;
    press.*key = true;
    f.game.step(1, press);
    f.game.step();
    EXPECT_EQ(f.game.scene().find("AdvertisementPreview"), nullptr);
  }
}

TEST(PreviewAds, TheBannerFadesInAtTheTopAndLaterSlidesOutToTheRight) {
  PreviewFixture f(5);
  f.game.make("placement").add<game::AdsBanner>();
  f.game.step(2);
  eng::GameObject* strip = f.game.scene().find("AdvertisementBannerPreview");
  ASSERT_NE(strip, nullptr);
  const eng::GuiTexture& panel = *strip->get<eng::GuiTexture>();
  EXPECT_EQ(panel.anchor, "top");
  EXPECT_EQ(panel.color.a, 0.0f);  // not arrived yet
  // The longest delay plus the fade, with two steps to spare, so the strip is opaque whatever
  // delay was drawn.
  f.game.step(eng::PreviewAds::kMaxDelay + eng::AdPreviewBanner::kFadeFrames + 2);
  EXPECT_EQ(panel.color.a, 1.0f);
  EXPECT_EQ(panel.offset.x, 0.0f);
  // The fade frames already stepped are taken off the shown time, and 10 more reach into the
  // slide. The panel reference is last used here, because the strip is gone after the next steps.
  f.game.step(eng::AdPreviewBanner::kShownFrames - eng::AdPreviewBanner::kFadeFrames + 10);
  EXPECT_GT(panel.offset.x, 0.0f);  // on its way out to the right
  f.game.step(eng::AdPreviewBanner::kSlideFrames + eng::PreviewAds::kMaxDelay);
  EXPECT_EQ(f.game.scene().find("AdvertisementBannerPreview"), nullptr);
}

TEST(AdSettings, TheShippedFileHoldsTheDefaultsAndBadFilesAreRefusedWithoutChange) {
  eng::AdSettings read;
  // Starts from a value that is not the default, so a reader that left the field alone would fail
  // the comparison below.
  read.interstitialUnit = "changed";
  std::string error;
  ASSERT_TRUE(eng::readAdSettings(DREAMHOP_SOURCE_DIR "/data/settings/ads.json", read, error)) << error;
  const eng::AdSettings defaults;
  EXPECT_EQ(read.interstitialUnit, defaults.interstitialUnit);
  EXPECT_EQ(read.secondInterstitialUnit, defaults.secondInterstitialUnit);
  EXPECT_EQ(read.defaultUnit, defaults.defaultUnit);
  EXPECT_EQ(read.testMode, defaults.testMode);

  e2e::TempDir dir;
  struct Case {
    const char* text;
    const char* error;
  };
  // In turn: a number for a text, a text for a flag, an unknown key, an array at the root and a
  // text cut short.
  for (const Case& c : {Case{"{\"interstitialUnit\": 3}", "\"interstitialUnit\" is of the wrong kind"},
                        Case{"{\"testMode\": \"yes\"}", "\"testMode\" is of the wrong kind"},
                        Case{"{\"bannerUnit\": \"x\"}", "\"bannerUnit\" is not a setting"},
                        Case{"[1, 2]", "not a JSON object"}, Case{"{\"interstitialUnit\": ", "not a JSON object"}}) {
    SCOPED_TRACE(c.text);
    e2e::writeFile(dir.file("ads.json"), c.text);
    eng::AdSettings kept;
    // None of the bad texts names this field, so the mark also shows that a refused read does not
    // reset the settings to their defaults.
    kept.defaultUnit = "kept";
    EXPECT_FALSE(eng::readAdSettings(dir.file("ads.json"), kept, error));
    EXPECT_NE(error.find(c.error), std::string::npos) << error;
    EXPECT_EQ(kept.defaultUnit, "kept");
  }
  // No file at all: the defaults; a folder in its place is an error.
  eng::AdSettings none;
  EXPECT_TRUE(eng::readAdSettings(dir.file("missing.json"), none, error));
  EXPECT_EQ(none.defaultUnit, defaults.defaultUnit);
  EXPECT_FALSE(eng::readAdSettings(dir.path(), none, error));
  EXPECT_NE(error.find("not a file"), std::string::npos) << error;
}

}  // namespace
