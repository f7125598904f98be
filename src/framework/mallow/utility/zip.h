#pragma once

#include <memory>

#include "framework/mallow/utility/bytes.h"

// Compression, through a helper that the application sets. Without one, both throw `MallowException`.
namespace tallygrid::mallow::Utility::Zip {

class IZipHelper {
public:
    virtual ~IZipHelper() = default;

    virtual Bytes Compress(ByteView bytes) = 0;
    virtual Bytes Decompress(ByteView bytes) = 0;
};

void SetZipHelper(std::shared_ptr<IZipHelper> helper);

Bytes Compress(ByteView bytes);
Bytes Decompress(ByteView bytes);

}  // namespace tallygrid::mallow::Utility::Zip
