#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/core/color.h"
#include "engine/scene/component.h"

// Notes on fields and marks on objects, for editing tools to read. They have no effect on a running game.
namespace tallygrid {

// The field names a resource below `path`.
struct CheckResourceAttr {
    static constexpr std::string_view skillPath = "update/skill/";
    static constexpr std::string_view effectPath = "update/effect/";
    static constexpr std::string_view hudPath = "update/hud/";
    static constexpr std::string_view heroPath = "update/hero/";

    std::string path;
};

// The field is shown under another name.
struct RenameAttr {
    const std::string showName;
    const Color color = Color::White();
};

// The names that are watched along with the field.
struct WatchAttr {
    std::vector<std::string> ws;
};

// The field's enumeration is a set of flags.
struct EnumFlagAttribute {};

class Misc : public Component {};
class SampleAnimation : public Component {};
class ShowGizmosIcon : public Component {};

}  // namespace tallygrid
