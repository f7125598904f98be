#pragma once

#include <optional>
#include <string_view>

#include "engine/core/color.h"
#include "engine/templates/template.h"

// The named colours and styles of the template "Theme", which all other templates share.
namespace tallygrid::theme {

// Reads a colour as templates write it.
std::optional<Color> FindColor(std::string_view text);
// The same where it must exist. Throws otherwise.
Color GetColor(std::string_view text);
// Null when there is no such style.
const TemplateNode* FindStyle(std::string_view name);

// Forgets the theme, so that it is read again.
void Reset();

}  // namespace tallygrid::theme
