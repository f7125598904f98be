/*
 * Writes and reads the override container: `Pack` puts the file name before the bytes and a digest
 * before both, and `Unpack` takes the lines off again in that order.
 */
#include "framework/resources/override_file.h"

#include <fmt/core.h>

#include "engine/platform/plain_text.h"
#include "framework/security/md5_util.h"

namespace tallygrid {
namespace {

constexpr std::string_view Signature = "TALLYGRID-OVERRIDE-1";
constexpr std::string_view DIR_SPLIT = "_!_";

// Without a newline, `text` stays as it was.
std::optional<std::string_view> TakeLine(std::string_view& text) {
    const std::size_t end = text.find('\n');
    if (end == std::string_view::npos) return std::nullopt;
    const std::string_view line = text.substr(0, end);
    text.remove_prefix(end + 1);
    return line;
}

}  // namespace

std::string OverrideFile::NameFor(std::string_view resourcePath) {
    return plain_text::ReplaceAll(resourcePath, "/", DIR_SPLIT);
}

std::string OverrideFile::Pack() const {
    const std::string contents = FileName + '\n' + Bytes;
    return fmt::format("{}\n{}\n{}", Signature, MD5Util::GetMD5(contents), contents);
}

std::optional<OverrideFile> OverrideFile::Unpack(std::string_view packed) {
    if (TakeLine(packed) != Signature) return std::nullopt;
    const std::optional<std::string_view> digest = TakeLine(packed);
    // Two lines are gone by now, so this hashes the file name, its newline and the bytes, just as
    // `Pack` did. A missing digest line compares unequal too.
    if (digest != MD5Util::GetMD5(packed)) return std::nullopt;
    const std::optional<std::string_view> fileName = TakeLine(packed);
    if (!fileName) return std::nullopt;
    return OverrideFile{std::string(*fileName), std::string(packed)};
}

}  // namespace tallygrid
