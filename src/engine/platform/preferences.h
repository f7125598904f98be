#pragma once

#include <string>

// Small values by key, kept in the file "Preferences" of the current data folder. Every change is written at
// once. A file that is damaged or cannot be written is logged as an error, and the game goes on.
namespace tallygrid::preferences {

bool HasKey(const std::string& key);

std::string GetString(const std::string& key, const std::string& fallback = {});
void SetString(const std::string& key, const std::string& value);

// Gives `fallback` too when the stored text is not a whole number.
int GetInt(const std::string& key, int fallback = 0);
void SetInt(const std::string& key, int value);

void DeleteKey(const std::string& key);

// Forgets what was read, so that the next use reads the file as a new run would.
void Reset();

}  // namespace tallygrid::preferences
