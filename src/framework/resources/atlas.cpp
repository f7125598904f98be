/*
 * Keeps one name table per sprite atlas for as long as somebody holds it: `Load` finds the atlas
 * and passes it to `Of`, which hands out the live table or builds a new one.
 */
#include "framework/resources/atlas.h"

#include <map>

#include "framework/resources/u_resources.h"

namespace tallygrid {

std::shared_ptr<Atlas> Atlas::Load(const std::string& path) {
    return Of(UResources::Load<SpriteAtlas>(path));
}

std::shared_ptr<Atlas> Atlas::Of(const std::shared_ptr<SpriteAtlas>& source) {
    if (!source) return nullptr;
    static std::map<std::string, std::weak_ptr<Atlas>> tables;
    std::weak_ptr<Atlas>& shared = tables[source->Path()];
    std::shared_ptr<Atlas> table = shared.lock();
    // After a reload the same path can bring another atlas object, and a table still held for the
    // old one must not answer for it.
    if (!table || table->_source != source) {
        table.reset(new Atlas(source));
        shared = table;
    }
    return table;
}

Atlas::Atlas(std::shared_ptr<SpriteAtlas> source) : _source(std::move(source)) {
    for (const SpritePtr& sprite : Sprites()) _spritesByName.try_emplace(sprite->Name(), sprite);
}

SpritePtr Atlas::GetSprite(const std::string& spriteName) const {
    const auto entry = _spritesByName.find(spriteName);
    return entry == _spritesByName.end() ? nullptr : entry->second;
}

}  // namespace tallygrid
