#pragma once

#include <string>

namespace tallygrid {

// A key and its initialisation vector, from a built-in text asset of the form {"Key": ..., "IV": ...}. A
// patch cannot override one. Every read throws when the asset is missing or damaged.
class KeyAsset {
public:
    static std::string Key(const std::string& keyName);
    static std::string IV(const std::string& keyName);
};

class AESKey : public KeyAsset {
public:
    static constexpr const char* DEFAULT_NAME = "AESKey";

    static std::string DefaultKey() { return Key(DEFAULT_NAME); }
    static std::string DefaultIV() { return IV(DEFAULT_NAME); }
};

class DESKey : public KeyAsset {
public:
    static constexpr const char* DEFAULT_NAME = "DESKey";

    static std::string DefaultKey() { return Key(DEFAULT_NAME); }
    static std::string DefaultIV() { return IV(DEFAULT_NAME); }
};

}  // namespace tallygrid
