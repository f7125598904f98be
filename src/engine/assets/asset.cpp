/*
 * Finds, decodes and shares the files behind resource paths. `Load` goes to the loader that is
 * set, or else to `LoadBuiltIn`, which tries the formats in their order, reads the first file that
 * exists and passes its bytes to `Decode`. The cache, loader and rejecter are state shared by the
 * whole program.
 */
#include "engine/assets/asset.h"

#include <map>

#include "engine/assets/asset_format.h"
#include "engine/audio/audio.h"
#include "engine/graphics/font.h"
#include "engine/graphics/sprite.h"
#include "engine/platform/device.h"
#include "engine/platform/files.h"
#include "engine/platform/utf8.h"
#include "engine/templates/template.h"

namespace tallygrid::assets {
namespace {

std::map<std::pair<std::string, AssetKind>, AssetPtr> cache;
Loader currentLoader;
Rejecter currentRejecter;

AssetPtr DecodeUnchecked(const std::string& path, std::string_view extension, std::string bytes) {
    if (extension == ".json" || extension == ".txt") {
        return std::make_shared<TextAsset>(path, std::string(utf8::WithoutByteOrderMark(bytes)));
    }
    if (extension == ".xml") return std::make_shared<Template>(path, bytes);
    if (extension == ".svg") return Sprite::FromSvg(path, std::move(bytes));
    if (extension == ".png") return Sprite::FromEncoded(path, std::move(bytes));
    if (extension == ".atlas") return std::make_shared<SpriteAtlas>(path, bytes);
    if (extension == ".wav") return std::make_shared<Sound>(path, std::move(bytes));
    if (extension == ".ttf") return std::make_shared<Font>(path, std::move(bytes));
    throw std::runtime_error("not a kind of asset");
}

}  // namespace

AssetPtr LoadBuiltIn(const std::string& path, AssetKind kind) {
    if (const auto known = cache.find({path, kind}); known != cache.end()) return known->second;
    for (const Format& format : Formats) {
        if (!format.Serves(kind)) continue;
        const std::filesystem::path file = device::AssetsFolder() / (path + std::string(format.Extension));
        if (!files::Exists(file)) continue;
        // `Any` is settled to the kind found before anything is cached, so both ways of asking
        // share one entry.
        if (kind == AssetKind::Any) return LoadBuiltIn(path, format.Kind);
        AssetPtr asset = Decode(path, format.Extension, files::Read(file));
        // Stored only after decoding, so a damaged file leaves no entry and is read again next
        // time.
        if (kind != AssetKind::Text) cache[{path, kind}] = asset;
        return asset;
    }
    return nullptr;
}

AssetPtr Decode(const std::string& path, std::string_view extension, std::string bytes) {
    try {
        return DecodeUnchecked(path, extension, std::move(bytes));
    } catch (const AssetError&) {
        // Such an error passes unchanged. It has to be caught ahead of `std::exception`, its base,
        // which would put a second file name in front.
        throw;
    } catch (const std::exception& failure) {
        throw AssetError(path + std::string(extension) + ": " + failure.what());
    }
}

// An empty function brings `LoadBuiltIn` back.
void SetLoader(Loader loader) {
    currentLoader = std::move(loader);
}

AssetPtr Load(const std::string& path, AssetKind kind) {
    return currentLoader ? currentLoader(path, kind) : LoadBuiltIn(path, kind);
}

void SetRejecter(Rejecter rejecter) {
    currentRejecter = std::move(rejecter);
}

bool Reject(const std::string& path, std::string_view problem) {
    return currentRejecter && currentRejecter(path, problem);
}

// Assets still in use live on, and a later load makes a second copy beside them.
void ClearCache() {
    cache.clear();
}

}  // namespace tallygrid::assets
