/*
 * Puts the window host and the game-master menu in the registry under the names that templates
 * use.
 */
#include "console/console_components.h"

#include "console/client_gui.h"
#include "console/gm_menu.h"
#include "engine/templates/component_registry.h"

namespace tallygrid {

void RegisterConsoleComponents(ComponentRegistry& registry) {
    registry.Add<ClientGUI>("ClientGUI");
    registry.Add<GMMenu>("GMMenu");
}

}  // namespace tallygrid
