#include "app/save_on_leave.h"

#include "engine/store/store.h"

namespace app {

bool saveUnsaved(eng::Store& store) { return !store.hasUnsavedChanges() || store.save(); }

}  // namespace app
