#pragma once

#include <exception>
#include <string>
#include <string_view>

#include <fmt/core.h>

#include "framework/json/json.h"

namespace tallygrid::fuzz {

// Any text given to the JSON reader either fails with an exception or gives a tree, and the text that the
// tree is written as reads back as the same tree. Gives what went wrong, or nothing.
inline std::string CheckJson(std::string_view text) {
    JToken tree;
    try {
        tree = JToken::Parse(text);
    } catch (const std::exception&) {
        return {};
    }
    if (!tree) return {};
    const std::string written = tree.ToString();
    const std::string again = JToken::Parse(written).ToString();
    return again == written ? "" : fmt::format("written as\n{}\nand then as\n{}", written, again);
}

}  // namespace tallygrid::fuzz
