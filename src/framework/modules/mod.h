#pragma once

namespace tallygrid {

// Implemented by a component that the `ModController` above it is to load and save.
class IMod {
public:
    virtual void Load() = 0;
    virtual void Save() = 0;

protected:
    ~IMod() = default;
};

}  // namespace tallygrid
