#include "engine/platform/web_form.h"

#include <charconv>

#include <fmt/core.h>

namespace tallygrid {
namespace {

constexpr std::size_t EscapeLength = 3;

bool IsLetterOrDigit(char byte) {
    return (byte >= 'a' && byte <= 'z') || (byte >= 'A' && byte <= 'Z') || (byte >= '0' && byte <= '9');
}

bool ReadEscape(std::string_view text, unsigned char& byte) {
    if (text.size() < EscapeLength || text.front() != '%') return false;
    const char* const end = text.data() + EscapeLength;
    return std::from_chars(text.data() + 1, end, byte, 16).ptr == end;
}

}  // namespace

void WebForm::AddField(std::string_view name, std::string_view value) {
    if (!_body.empty()) _body += '&';
    _body += EscapeUrl(name) + '=' + EscapeUrl(value);
}

std::string EscapeUrl(std::string_view text, std::string_view keep) {
    std::string escaped;
    for (const char byte : text) {
        if (IsLetterOrDigit(byte) || keep.find(byte) != std::string_view::npos) {
            escaped += byte;
        } else {
            escaped += fmt::format("%{:02X}", static_cast<unsigned char>(byte));
        }
    }
    return escaped;
}

std::string UnescapeUrl(std::string_view text) {
    std::string plain;
    while (!text.empty()) {
        unsigned char byte = 0;
        const bool isEscape = ReadEscape(text, byte);
        plain += isEscape ? static_cast<char>(byte) : text.front();
        text.remove_prefix(isEscape ? EscapeLength : 1);
    }
    return plain;
}

}  // namespace tallygrid
