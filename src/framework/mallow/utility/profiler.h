#pragma once

#include <memory>
#include <string_view>

// Timing samples, through a helper that the application sets. Without one, both throw `MallowException`.
namespace tallygrid::mallow::Utility::Profiler {

class IProfilerHelper {
public:
    virtual ~IProfilerHelper() = default;

    virtual void BeginSample(std::string_view name) = 0;
    virtual void EndSample() = 0;
};

void SetProfilerHelper(std::shared_ptr<IProfilerHelper> helper);

void BeginSample(std::string_view name);
void EndSample();

}  // namespace tallygrid::mallow::Utility::Profiler
