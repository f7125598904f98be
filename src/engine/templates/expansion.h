#pragma once

#include "engine/templates/template.h"

namespace tallygrid {

// Resolves the styles, includes, repeats and parameters of a template's root as it was written.
TemplateNodePtr Expand(const TemplateNode& root);

}  // namespace tallygrid
