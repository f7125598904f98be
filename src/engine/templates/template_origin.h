#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/templates/template.h"

namespace tallygrid {

// What an object keeps of the template that made it, for the sake of later clones.
struct TemplateOrigin {
    struct Handler {
        std::string Name;
        Component* Holder;
        std::function<void(int)> Call;
    };

    TemplateNodePtr Node;
    // The object is the root of its template's instance.
    bool IsRoot = false;
    std::vector<Handler> Handlers;
};

}  // namespace tallygrid
