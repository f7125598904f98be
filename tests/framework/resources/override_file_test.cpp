/*
 * Checks that a packed override file gives back its name and bytes, and that Unpack returns
 * nothing for any shortened or altered form.
 */
#include "framework/resources/override_file.h"

#include <gmock/gmock.h>

namespace tallygrid {
namespace {

TEST(OverrideFile, OpensWhenWholeAndNeverWhenCutOrChanged) {
    // The length is given because the bytes contain a zero, at which a plain C string would end.
    const std::string bytes("line\n\0\xFF", 7);
    const std::string packed = OverrideFile{"Sample.txt", bytes}.Pack();
    EXPECT_EQ(OverrideFile::Unpack(packed).value().FileName, "Sample.txt");
    EXPECT_EQ(OverrideFile::Unpack(packed).value().Bytes, bytes);

    for (std::size_t place = 0; place < packed.size(); ++place) {
        EXPECT_FALSE(OverrideFile::Unpack(packed.substr(0, place))) << place;
        // Starts at 1, since XOR with 0 would leave the byte unchanged; the 255 flips cover each
        // other value of the byte.
        for (int flip = 1; flip < 256; ++flip) {
            std::string changed = packed;
            changed[place] = static_cast<char>(changed[place] ^ flip);
            ASSERT_FALSE(OverrideFile::Unpack(changed)) << place;
        }
    }
}

}  // namespace
}  // namespace tallygrid
