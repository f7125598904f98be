/*
 * Looks up colours and styles by name in the template "Theme". The file is read at the first
 * lookup that needs it and kept until Reset, after which the next one reads it again. Styles stay
 * as written, since their parameters are filled in for each element that uses them.
 */
#include "engine/templates/theme.h"

#include <map>

#include "engine/platform/plain_text.h"

namespace tallygrid::theme {
namespace {

struct Theme {
    std::map<std::string, Color, std::less<>> Colors;
    std::map<std::string, TemplateNodePtr, std::less<>> Styles;
};

std::optional<Theme> loaded;

void Add(Theme& theme, const TemplateNodePtr& entry) {
    const std::string* name = entry->Find("name");
    if (!name) entry->Fail("an entry of the theme needs a name");
    bool isNew = false;
    if (entry->Element == "Style") {
        isNew = theme.Styles.emplace(*name, entry).second;
    } else if (entry->Element == "Color") {
        const std::string* value = entry->Find("value");
        const std::optional<Color> color = value ? Color::Parse(*value) : std::nullopt;
        if (!color) entry->Fail("a colour needs a value such as \"#5b63e6\"");
        isNew = theme.Colors.emplace(*name, *color).second;
    } else {
        entry->Fail("the theme holds only Color and Style");
    }
    if (!isNew) entry->Fail("\"" + *name + "\" is defined twice");
}

const Theme& Current() {
    if (loaded) return *loaded;
    // Filled apart and stored only when complete, so after a bad entry the next lookup starts
    // afresh.
    Theme theme;
    if (const TemplatePtr file = assets::Load<Template>("Theme")) {
        // Source and not Root: expanding the theme would look for styles, and so call Current
        // again before it is done.
        for (const TemplateNodePtr& entry : file->Source()->Children) Add(theme, entry);
    }
    return loaded.emplace(std::move(theme));
}

}  // namespace

std::optional<Color> FindColor(std::string_view text) {
    // "accent/0.5" is the colour accent with alpha 0.5. A theme colour with a slash in its own
    // name is therefore never found.
    if (const size_t slash = text.rfind('/'); slash != std::string_view::npos) {
        const std::optional<Color> color = FindColor(text.substr(0, slash));
        const std::optional<float> alpha = plain_text::ParseNumber<float>(text.substr(slash + 1));
        if (!color || !alpha) return std::nullopt;
        return color->WithAlpha(*alpha);
    }
    if (text.starts_with('#')) return Color::Parse(text);
    const auto& colors = Current().Colors;
    const auto named = colors.find(text);
    if (named == colors.end()) return std::nullopt;
    return named->second;
}

Color GetColor(std::string_view text) {
    if (const std::optional<Color> color = FindColor(text)) return *color;
    // Not a TemplateError, so Template::Mending sets no file aside for it.
    throw AssetError("Theme.xml: there is no colour \"" + std::string(text) + "\"");
}

const TemplateNode* FindStyle(std::string_view name) {
    const auto& styles = Current().Styles;
    const auto named = styles.find(name);
    // The theme holds the node, so the pointer must not be relied on after Reset.
    return named == styles.end() ? nullptr : named->second.get();
}

void Reset() {
    loaded.reset();
}

}  // namespace tallygrid::theme
