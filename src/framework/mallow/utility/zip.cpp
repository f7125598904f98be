/*
 * Passes both operations on to the one helper held here for the whole program.
 */
#include "framework/mallow/utility/zip.h"

#include "framework/mallow/utility/helper_slot.h"

namespace tallygrid::mallow::Utility::Zip {
namespace {

// `constinit` has the slot ready before dynamic initialization, so start-up code elsewhere can
// already set it.
constinit HelperSlot<IZipHelper> zipHelper("Zip");

}  // namespace

void SetZipHelper(std::shared_ptr<IZipHelper> helper) {
    zipHelper.Set(std::move(helper));
}

Bytes Compress(ByteView bytes) {
    return zipHelper->Compress(bytes);
}

Bytes Decompress(ByteView bytes) {
    return zipHelper->Decompress(bytes);
}

}  // namespace tallygrid::mallow::Utility::Zip
