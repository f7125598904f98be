#pragma once

#include <cstdint>
#include <string>

namespace tallygrid {

// Preferences stored under the digest of their key, with their value enciphered. A getter gives `opt` when
// the value is missing, empty, damaged or not of the type asked for.
class PlayerPrefsAES {
public:
    static bool hasKey(const std::string& key);

    static void SetString(const std::string& key, const std::string& value);
    static void SetInt(const std::string& key, int value);
    static void SetLong(const std::string& key, std::int64_t value);
    static void SetFloat(const std::string& key, float value);
    static void SetDouble(const std::string& key, double value);
    static void SetBool(const std::string& key, bool value);

    static std::string GetString(const std::string& key, const std::string& opt = {});
    static int GetInt(const std::string& key, int opt = 0);
    static std::int64_t GetLong(const std::string& key, std::int64_t opt = 0);
    static float GetFloat(const std::string& key, float opt = 0);
    static double GetDouble(const std::string& key, double opt = 0);
    static bool GetBool(const std::string& key, bool opt = false);
};

}  // namespace tallygrid
