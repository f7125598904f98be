#pragma once

namespace tallygrid {

class ComponentRegistry;

// Makes the client's components known to templates.
void RegisterClientComponents(ComponentRegistry& registry);

}  // namespace tallygrid
