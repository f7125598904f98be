#pragma once

#include "framework/modules/mod.h"
#include "framework/util/singleton.h"

namespace tallygrid {

// A sample module that notes the date of its last load in the encrypted preferences.
class ModSign : public Singleton<ModSign>, public IMod {
public:
    void Load() override;
    void Save() override {}
};

}  // namespace tallygrid
