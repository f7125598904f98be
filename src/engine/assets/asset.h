#pragma once

#include <functional>
#include <memory>
#include <stdexcept>
#include <string>
#include <string_view>

namespace tallygrid {

enum class AssetKind { Any, Text, Sprite, Atlas, Template, Sound, Font };

// Something that is loaded by resource path and shared. Every kind names itself in a constant `Kind`.
class Asset {
public:
    explicit Asset(std::string path) : _path(std::move(path)) {}
    virtual ~Asset() = default;

    // As in "UI/GameBoard".
    const std::string& Path() const { return _path; }
    // The last part of the path.
    std::string Name() const { return _path.substr(_path.rfind('/') + 1); }

private:
    std::string _path;
};

class TextAsset : public Asset {
public:
    static constexpr AssetKind Kind = AssetKind::Text;

    TextAsset(std::string path, std::string text) : Asset(std::move(path)), Text(std::move(text)) {}

    // Without a byte-order mark.
    const std::string Text;
};

class Font;
class Sound;
class Sprite;
class SpriteAtlas;
class Template;

using AssetPtr = std::shared_ptr<Asset>;
using FontPtr = std::shared_ptr<Font>;
using SoundPtr = std::shared_ptr<Sound>;
using SpritePtr = std::shared_ptr<Sprite>;
using TemplatePtr = std::shared_ptr<Template>;

// An asset that is damaged, or missing where it is needed. The message names its file.
class AssetError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// The resource path P stands for the file P plus an extension in the assets folder: .json or .txt for a text,
// .svg or .png for a sprite, .atlas, .xml for a template, .wav, and .ttf for a font.
namespace assets {

// Null when there is no such file of that kind. All but texts are read once and kept.
AssetPtr LoadBuiltIn(const std::string& path, AssetKind kind = AssetKind::Any);
// Makes an asset of a file's bytes. The extension, such as ".png", tells its kind.
AssetPtr Decode(const std::string& path, std::string_view extension, std::string bytes);

// Where templates get the pictures, sounds and other templates that they name: `LoadBuiltIn`, unless a
// loader is set.
using Loader = std::function<AssetPtr(const std::string& path, AssetKind kind)>;
void SetLoader(Loader loader);
AssetPtr Load(const std::string& path, AssetKind kind);

template <class T>
std::shared_ptr<T> Load(const std::string& path) {
    return std::dynamic_pointer_cast<T>(Load(path, T::Kind));
}

// Where templates report an asset of theirs that cannot be used although it decoded, such as a template that
// cannot be built. The rejecter answers true when it has set that asset aside, so that `Load` gives another
// for its path from then on; without one set, nothing is set aside.
using Rejecter = std::function<bool(const std::string& path, std::string_view problem)>;
void SetRejecter(Rejecter rejecter);
bool Reject(const std::string& path, std::string_view problem);

void ClearCache();

}  // namespace assets
}  // namespace tallygrid
