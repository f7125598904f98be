/*
 * Loads the save and sees to it that what was read stays on disk before anything replaces it.
 * `Read` either gives the parsed object and holds on to the raw bytes, or moves an unusable file
 * away. `KeepCopy` writes those bytes out, so it has to come before `ForgetRead`. When moving or
 * copying fails, a flag stays set, and `Write` repeats that step first.
 */
#include "client/core/save_file.h"

#include "client/core/cache_file.h"
#include "engine/platform/files.h"
#include "engine/platform/log.h"
#include "engine/platform/utf8.h"

namespace tallygrid {

JObject SaveFile::Read(SaveDamage& damage) {
    _isUnusableSaveInPlace = false;
    _isCopyDue = false;
    _readBytes = {};
    _keptAs.clear();
    try {
        std::optional<std::string> text = files::ReadIfExists(CacheFile::PathOf(Name));
        // No file is the normal first start: nothing is noted, set aside or blocked.
        if (!text) return {};
        _readBytes = std::move(*text);
        JsonFindings findings;
        if (JObject save = JObject::ParseNoting(utf8::WithoutByteOrderMark(_readBytes), findings)) {
            damage.NoteFindings(findings);
            return save;
        }
    } catch (const FileError& failure) {
        log::Error("{}", failure.what());
    } catch (const std::runtime_error&) {
        // Bad JSON: set aside below, as a save that is no object.
    }
    _readBytes = {};
    SetAside();
    return {};
}

void SaveFile::KeepCopy() {
    _isCopyDue = true;
    try {
        KeepCopyNow();
    } catch (const FileError& failure) {
        log::Error(
            "Part of the save could not be read, and no copy can be kept ({}); nothing is saved until "
            "one can be",
            failure.what());
    }
}

void SaveFile::KeepCopyNow() {
    // A throw here leaves the flag set and the bytes in memory, so the next `Write` can try the
    // same copy again.
    _keptAs = files::KeepAside(CacheFile::PathOf(Name), _readBytes);
    _isCopyDue = false;
    _readBytes = {};
    log::Error("Part of the save could not be read; the save as it was is kept as {}", _keptAs.string());
}

void SaveFile::Write(const JObject& save) {
    const std::filesystem::path file = CacheFile::PathOf(Name);
    // Both steps come before `Replace`, and either one throws when it fails, so the file in place
    // is not overwritten while it is the only record of what was read.
    if (_isUnusableSaveInPlace) {
        if (const std::error_code failure = MoveAside(files::PlaceAside(file)))
            throw FileError(file,
                            "an unusable save is in the way and cannot be set aside: " + failure.message());
    }
    if (_isCopyDue) KeepCopyNow();
    files::Replace(file, save.ToString());
}

void SaveFile::SetAside() {
    const std::filesystem::path place = files::PlaceAside(CacheFile::PathOf(Name));
    if (const std::error_code failure = MoveAside(place)) {
        log::Error("The save file is unusable and cannot be set aside ({}); nothing is saved until it can be",
                   failure.message());
    } else {
        log::Error("The save file is unusable and was set aside as {}", place.string());
    }
}

std::error_code SaveFile::MoveAside(const std::filesystem::path& place) {
    // With an error code `rename` does not throw, which lets `SetAside` log the failure and carry
    // on while `Write` turns the same failure into a `FileError`.
    std::error_code failure;
    std::filesystem::rename(CacheFile::PathOf(Name), place, failure);
    // One that has gone meanwhile is in nobody's way.
    _isUnusableSaveInPlace = failure && failure != std::errc::no_such_file_or_directory;
    if (!failure) _keptAs = place;
    return _isUnusableSaveInPlace ? failure : std::error_code();
}

}  // namespace tallygrid
