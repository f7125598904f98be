#pragma once

#include "framework/json/json.h"

namespace tallygrid {

// The player's only save: one JSON object in the data folder. It is replaced whole or not at all, and a save
// that can't be used is never written over.
class SaveFile {
public:
    static constexpr const char* Name = "SaveData";

    // An empty object when there is no save. One that can't be read, or is no JSON object, counts as empty
    // too, and is set aside under another name.
    JObject Read();
    // Throws `FileError`, also while an unusable save is still in the way.
    void Write(const JObject& save);

private:
    void SetAside();

    bool _isUnusableSaveInPlace = false;
};

}  // namespace tallygrid
