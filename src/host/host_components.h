#pragma once

namespace tallygrid {

class ComponentRegistry;

// Lets templates use the desktop host's components.
void RegisterHostComponents(ComponentRegistry& registry);

}  // namespace tallygrid
