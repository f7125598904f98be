#pragma once

#include <string_view>

// What the account screen accepts before it asks the service. Lengths count characters, not bytes.
namespace tallygrid::account_checks {

// 6 to 16 letters, digits or underscores.
bool IsAccountName(std::string_view text);

// 6 to 16 letters, digits or signs out of + , . < = > ? @ [ \ ] ^ _
bool IsPassword(std::string_view text);

// 2 to 20 ideographs, middle dots or letters s.
bool IsCardHolder(std::string_view text);

// A national identity card's number: 18 characters with a date of birth, or the older 15 digits.
bool IsCardNumber(std::string_view text);

}  // namespace tallygrid::account_checks
