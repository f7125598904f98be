#pragma once

#include <string>

#include "engine/core/signal.h"
#include "framework/localization/language_enum.h"

namespace tallygrid {

// The interface language, and the resource folder that goes with it.
class Localization {
public:
    // The old language and the new, even when they are the same.
    using LanguageChange = Signal<LanguageEnum, LanguageEnum>;
    static inline LanguageChange OnLanguageChanged;

    static void Init(LanguageEnum language) { SetLanguage(language); }

    static LanguageEnum Language() { return _language; }
    // Reloads no texts.
    static void SetLanguage(LanguageEnum language);

    static std::string Culture() { return CultureOf(_language); }
    static std::string CurrentPath() { return FolderOf(_language); }
    static std::string ConvertAssetPath(const std::string& path) { return CurrentPath() + path; }

    // The language that the streaming asset "language.txt" names, or else the device's.
    static LanguageEnum SystemLang();

private:
    static inline LanguageEnum _language = LanguageEnum::unkonwn;
};

}  // namespace tallygrid
