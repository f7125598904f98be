#pragma once

#include <string>
#include <string_view>

namespace tallygrid {

// The fields of a form post, in the order in which they were added.
class WebForm {
public:
    void AddField(std::string_view name, std::string_view value);

    // The fields as "application/x-www-form-urlencoded".
    const std::string& Body() const { return _body; }

private:
    std::string _body;
};

// Writes every byte but letters, digits and those in `keep` as "%XX", to be safe inside an address.
std::string EscapeUrl(std::string_view text, std::string_view keep = "-._~");
std::string UnescapeUrl(std::string_view text);

}  // namespace tallygrid
