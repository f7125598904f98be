#pragma once

namespace tallygrid {

class ComponentRegistry;

// Lets templates use the developer console's components.
void RegisterConsoleComponents(ComponentRegistry& registry);

}  // namespace tallygrid
