#pragma once

namespace tallygrid {

// Lets templates use the framework's components, and gives every `Text` the attribute `key`.
void RegisterFrameworkComponents();

}  // namespace tallygrid
