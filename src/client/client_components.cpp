/*
 * Registers five component classes, each under a fixed name.
 */
#include "client/client_components.h"

#include "client/ads/velu_ad_dialog.h"
#include "client/core/utility.h"
#include "client/login/vl_pass_ui.h"
#include "client/native/native_back_press.h"
#include "client/startup/mod_menu.h"
#include "engine/templates/component_registry.h"

namespace tallygrid {

void RegisterClientComponents(ComponentRegistry& registry) {
    // The name is a string of its own, so renaming the class does not change what templates must
    // write.
    registry.Add<ModMenu>("ModMenu");
    registry.Add<NativeBackPress>("NativeBackPress");
    registry.Add<Utility>("Utility");
    registry.Add<VeluAdDialog>("VeluAdDialog");
    registry.Add<VLPassUI>("VLPassUI");
}

}  // namespace tallygrid
