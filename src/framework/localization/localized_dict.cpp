/*
 * Collects key and text pairs from JSON dictionaries into one shared map and looks texts up in it.
 * Load adds to what is there, so several dictionaries can be loaded in turn, and UnLoad drops them
 * all at once.
 */
#include "framework/localization/localized_dict.h"

#include <optional>
#include <utility>
#include <vector>

#include "engine/platform/log.h"
#include "framework/json/json.h"
#include "framework/localization/l_resources.h"
#include "framework/localization/localized_util.h"

namespace tallygrid {

LocalizedDict& LocalizedDict::Ins() {
    static LocalizedDict instance;
    return instance;
}

void LocalizedDict::Load(const std::string& dictionaryPath) {
    using Texts = std::vector<std::pair<std::string, std::string>>;
    // Fills a list of its own, so a dictionary that throws halfway leaves Dict untouched.
    const auto read = [](const std::shared_ptr<TextAsset>& asset) -> std::optional<Texts> {
        if (!asset) return std::nullopt;
        Texts texts;
        for (const auto& [key, text] : JObject::Parse(asset->Text).Members())
            texts.emplace_back(key, text.AsString());
        return texts;
    };
    const std::optional<Texts> texts =
        UResources::ReadOrSetAside(read, [&] { return LResources::Load<TextAsset>(dictionaryPath); });
    if (!texts) {
        log::Error("没有找到当前语言对应的资源{}", dictionaryPath);
        return;
    }
    for (const auto& [key, text] : *texts) {
        // The dictionary loaded last wins.
        const bool isNew = Dict.insert_or_assign(key, text).second;
        if (!isNew) log::Error("发现重复的key{0},将替换该key对应的值", key);
    }
}

void LocalizedDict::UnLoad() {
    Dict.clear();
}

std::string LocalizedDict::Localized(const std::string& key, fmt::format_args args) const {
    std::string text;
    if (const auto entry = Dict.find(key); entry != Dict.end()) {
        // Without an argument 0 the text skips vformat, so "{0}" stays as it is instead of
        // throwing. With arguments, a literal brace in the text must be doubled.
        const bool hasArguments = static_cast<bool>(args.get(0));
        text = hasArguments ? fmt::vformat(entry->second, args) : entry->second;
    }
    // A key whose text is empty counts as missing too.
    if (text.empty()) {
        log::Error("没有找到相应的本地化字符串:{}", key);
        return key;
    }
    // Runs after formatting, so placeholders inside the arguments become line breaks as well.
    return LocalizedUtil::RecoverNewLine(text);
}

}  // namespace tallygrid
