#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "client/core/base_module.h"
#include "engine/core/ref.h"

namespace tallygrid {

// Finds and masks the words of the text asset "WordFilter", which has one on each line.
class WordFilterModule : public BaseModule, public Tracked {
public:
    void Init(const JsonLiteDB& db, const JObject& json, Action cb) override;
    void Ready() override;

    // Whether `content` holds a listed word, in any letter case and with up to `filterDeep` other characters
    // between two of its letters, each letter taken where it first comes after the one before. Unless
    // `checkOnly`, `result` has `replacement` for each character of a find.
    bool Filter(std::string_view content, std::string& result, int filterDeep = 1, bool checkOnly = false,
                bool trim = false, std::string_view replacement = "*") const;

private:
    std::vector<std::string> _filterWords;
};

}  // namespace tallygrid
