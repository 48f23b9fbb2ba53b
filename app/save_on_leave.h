#pragma once
// What the game means to keep reaches the disk when the player leaves: the application
// quits (the window is closed, the game ends, a run stops), loses the focus or goes to the
// background, where a phone may end it without a word. Behaviours save at their own moments
// (a doll taken, a level won); this saves what is still pending at those moments.
namespace eng {
class Store;
}

namespace app {

// Saves `store` when it has unsaved changes. Returns false when that save failed (the
// store has logged why); true when it saved, had nothing to save, or is kept in memory
// only (Store::notSaved: it said why when it opened).
bool saveUnsaved(eng::Store& store);

}  // namespace app
