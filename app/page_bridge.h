#pragma once
// What the game and the page that holds it tell each other in a browser. Outside a browser
// none of it does anything.
namespace eng {
class Store;
}

namespace app {

// After each drawn frame: window.dreamhop.scene is the build index on screen,
// window.dreamhop.paused whether game time stands still (a time scale of 0) and
// window.dreamhop.frames counts the frames drawn; the first one also sets
// window.dreamhop.firstFrameMs (the page's clock), and each change of scene logs
// "dreamhop: scene N" on the console. The page and a test driving a browser follow it.
void tellPageFrameDrawn(int sceneIndex, bool paused);

// While it lives: when the page is hidden (another tab, the phone's home screen) what the
// store has not saved is saved at once, as a browser may end a hidden page without a word,
// and the game sees the focus go, so that it is paused when the player comes back.
class PageLifecycle {
 public:
  explicit PageLifecycle(eng::Store& store);
  ~PageLifecycle();
  PageLifecycle(const PageLifecycle&) = delete;
  PageLifecycle& operator=(const PageLifecycle&) = delete;

 private:
  eng::Store& store_;
};

}  // namespace app
