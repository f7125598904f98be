#include "client/core/save_file.h"

#include "client/core/cache_file.h"
#include "engine/platform/files.h"
#include "engine/platform/log.h"
#include "engine/platform/utf8.h"

namespace tallygrid {
namespace {

std::filesystem::path FreePlaceAside() {
    std::error_code ignored;
    for (int number = 1;; ++number) {
        std::filesystem::path place = CacheFile::PathOf(fmt::format("{}.damaged-{}", SaveFile::Name, number));
        if (!std::filesystem::exists(place, ignored)) return place;
    }
}

}  // namespace

JObject SaveFile::Read() {
    _isUnusableSaveInPlace = false;
    try {
        const std::optional<std::string> text = files::ReadIfExists(CacheFile::PathOf(Name));
        if (!text) return {};
        if (JObject save = JObject::OptParse(utf8::WithoutByteOrderMark(*text), nullptr)) return save;
    } catch (const FileError& failure) {
        log::Error("{}", failure.what());
    }
    SetAside();
    return {};
}

void SaveFile::Write(const JObject& save) {
    const std::filesystem::path file = CacheFile::PathOf(Name);
    if (_isUnusableSaveInPlace) throw FileError(file, "an unusable save is in the way");
    files::Replace(file, save.ToString());
}

void SaveFile::SetAside() {
    const std::filesystem::path place = FreePlaceAside();
    std::error_code failure;
    std::filesystem::rename(CacheFile::PathOf(Name), place, failure);
    if (failure) {
        _isUnusableSaveInPlace = true;
        log::Error("The save file is unusable and cannot be set aside ({}); nothing will be saved",
                   failure.message());
    } else {
        log::Error("The save file is unusable and was set aside as {}", place.string());
    }
}

}  // namespace tallygrid
