#include "app/save_on_leave.h"

#include "engine/store/store.h"

namespace app {

bool saveUnsaved(eng::Store& store) {
  // A store kept in memory only (another instance of the game holds the file) said so
  // once when it opened; there is nothing to write and nothing failed.
  if (!store.notSaved().empty()) return true;
  return !store.hasUnsavedChanges() || store.save();
}

}  // namespace app
