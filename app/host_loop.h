#pragma once
// Who drives the frames of the window loop. On the desktop the loop calls its frame
// function until it says stop. In a browser the page must never block: the browser calls
// the frame function once per animation frame instead, after the call that handed it over
// has returned, so whatever the frames use must live on the heap, not on that call's stack.
#include <functional>

namespace app {

// Calls `frame` until it returns false, then `done` once. On the desktop this returns after
// `done`; in a browser it hands both to the page and returns at once.
void runFrames(std::function<bool()> frame, std::function<void()> done);

// True where the host paces the frames itself (the browser's animation frames), so the
// loop must not sleep between them.
bool hostPacesFrames();

}  // namespace app
