/*
 * Passes timing samples to the helper in the slot and keeps no record of them, so pairing each
 * begin with an end is up to the caller.
 */
#include "framework/mallow/utility/profiler.h"

#include "framework/mallow/utility/helper_slot.h"

namespace tallygrid::mallow::Utility::Profiler {
namespace {

constinit HelperSlot<IProfilerHelper> profilerHelper("Profiler");

}  // namespace

void SetProfilerHelper(std::shared_ptr<IProfilerHelper> helper) {
    profilerHelper.Set(std::move(helper));
}

void BeginSample(std::string_view name) {
    // The arrow returns a shared pointer, which keeps the helper alive during the call.
    profilerHelper->BeginSample(name);
}

void EndSample() {
    profilerHelper->EndSample();
}

}  // namespace tallygrid::mallow::Utility::Profiler
