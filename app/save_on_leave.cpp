#include "app/save_on_leave.h"

#include "engine/store/store.h"

namespace app {

bool saveUnsaved(eng::Store& store) {
  // A store kept in memory on purpose (its file is held by another instance, or is not a
  // store) has said so once already; there is nothing to save and nothing failed.
  if (!store.notSaved().empty()) return true;
  return !store.hasUnsavedChanges() || store.save();
}

}  // namespace app
