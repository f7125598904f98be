#pragma once

#include <filesystem>
#include <string>
#include <system_error>

#include "client/core/saved_part.h"
#include "framework/json/json.h"

namespace tallygrid {

// The player's only save: one JSON object in the data folder. It is replaced whole or not at all, and a save
// that can't be used is never written over.
class SaveFile {
public:
    static constexpr const char* Name = "SaveData";

    // An empty object when there is no save. One that can't be read, or is no JSON object, counts as empty
    // too, and is set aside under another name. What the text holds beyond the object, such as a member named
    // twice or more after the object's end, is noted in `damage`.
    JObject Read(SaveDamage& damage);
    // Copies the save as the last `Read` found it to where an unusable save is set aside, for a save that
    // was read only in part. Without that copy nothing is written: each `Write` tries again first.
    void KeepCopy();
    // Whether nothing can be written until the save as it was read is out of the way.
    bool IsBlocked() const { return _isCopyDue || _isUnusableSaveInPlace; }
    // Where the last `Read` or `KeepCopy` put the save as it was read; empty when it stays where it is.
    const std::filesystem::path& KeptAs() const { return _keptAs; }
    // The read bytes are no longer needed for a copy.
    void ForgetRead() { _readBytes = {}; }
    // Throws `FileError`, also when the save as it was read still cannot be put out of the way.
    void Write(const JObject& save);

private:
    void SetAside();
    // Gives the failure, if any.
    std::error_code MoveAside(const std::filesystem::path& place);
    // Throws `FileError`.
    void KeepCopyNow();

    bool _isUnusableSaveInPlace = false;
    bool _isCopyDue = false;
    std::string _readBytes;
    std::filesystem::path _keptAs;
};

}  // namespace tallygrid
