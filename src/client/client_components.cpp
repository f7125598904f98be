#include "client/client_components.h"

#include "client/core/utility.h"
#include "client/native/native_back_press.h"
#include "client/startup/mod_menu.h"
#include "engine/templates/component_registry.h"

namespace tallygrid {

void RegisterClientComponents(ComponentRegistry& registry) {
    registry.Add<ModMenu>("ModMenu");
    registry.Add<NativeBackPress>("NativeBackPress");
    registry.Add<Utility>("Utility");
}

}  // namespace tallygrid
