/*
 * Stores the current language and works out which one to start with. SystemLang only returns its
 * choice; nothing changes until that is passed to SetLanguage.
 */
#include "framework/localization/localization.h"

#include <utility>

#include "engine/platform/log.h"
#include "engine/platform/utf8.h"
#include "framework/resources/u_resources.h"

namespace tallygrid {

void Localization::SetLanguage(LanguageEnum language) {
    log::Info("设置语言:{}", ToString(language));
    // The new language is stored before the signal goes out, so a listener that calls Language()
    // already gets the new one.
    OnLanguageChanged.Emit(std::exchange(_language, language), language);
}

LanguageEnum Localization::SystemLang() {
    const WebRequestPtr file = UResources::LoadStreamingAsset("language.txt");
    // A byte order mark left in front would keep the name from matching.
    const std::string_view text = utf8::WithoutByteOrderMark(file->Body());
    if (const std::optional<LanguageEnum> named = ParseLanguage(text); named && file->Error().empty()) {
        log::Info("使用StreamingAsset中的语言:{} => {}", text, ToString(*named));
        return *named;
    }
    const LanguageEnum language = LanguageOfDevice(device::Language());
    log::Info("没有找到StreamingAsset中的语言,使用系统语言:{} => {}",
              device::LanguageName(device::Language()), ToString(language));
    return language;
}

}  // namespace tallygrid
