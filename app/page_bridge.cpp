/*
 * Links the game to its browser page: drawn frames update an object on window, and an SDL event
 * watch saves the store as soon as the page is hidden. Other builds get empty versions, so callers
 * need no platform test.
 */
#include "app/page_bridge.h"

#ifdef __EMSCRIPTEN__
#include <SDL.h>
#include <emscripten.h>

#include "app/save_on_leave.h"
#endif

namespace app {

#ifdef __EMSCRIPTEN__

namespace {

int onPageEvent(void* store, SDL_Event* e) {
  if (e->type != SDL_WINDOWEVENT || e->window.event != SDL_WINDOWEVENT_HIDDEN) return 1;
  saveUnsaved(*static_cast<eng::Store*>(store));
  // The input layer pauses the game on a lost focus; a hidden page is one.
  SDL_Event lost{};
  lost.type = SDL_WINDOWEVENT;
  lost.window.event = SDL_WINDOWEVENT_FOCUS_LOST;
  lost.window.windowID = e->window.windowID;
  // The watch sees this pushed event too, but it is not a hidden event, so the first test returns
  // and nothing recurses.
  SDL_PushEvent(&lost);
  return 1;
}

}  // namespace

void tellPageFrameDrawn(int sceneIndex, bool paused) {
  EM_ASM(
      {
        var d = window.dreamhop = window.dreamhop || {};
        if (!d.frames) d.firstFrameMs = performance.now();
        d.frames = (d.frames || 0) + 1;
        d.paused = $1 != 0;
        if (d.scene !== $0) {
          d.scene = $0;
          console.log("dreamhop: scene " + $0);
        }
      },
      sceneIndex, paused ? 1 : 0);
}

// SDL removes a watch by callback and pointer together, so the destructor must pass this same
// pair.
PageLifecycle::PageLifecycle(eng::Store& store) : store_(store) { SDL_AddEventWatch(&onPageEvent, &store_); }
PageLifecycle::~PageLifecycle() { SDL_DelEventWatch(&onPageEvent, &store_); }

#else

void tellPageFrameDrawn(int, bool) {}
PageLifecycle::PageLifecycle(eng::Store& store) : store_(store) {}
PageLifecycle::~PageLifecycle() = default;

#endif

}  // namespace app
