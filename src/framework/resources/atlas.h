#pragma once

#include <memory>
#include <string>
#include <unordered_map>

#include "engine/graphics/sprite.h"

namespace tallygrid {

// The sprites of an atlas by name. All who hold the table of one atlas share it, so keep it while it is used.
class Atlas {
public:
    // Both give null for a missing atlas. `Load` takes it from `UResources`.
    static std::shared_ptr<Atlas> Load(const std::string& path);
    static std::shared_ptr<Atlas> Of(const std::shared_ptr<SpriteAtlas>& source);

    // In the atlas's own order.
    const std::vector<SpritePtr>& Sprites() const { return _source->Sprites(); }

    // Null when there is none. Of two equal names the first wins.
    SpritePtr GetSprite(const std::string& spriteName) const;

private:
    explicit Atlas(std::shared_ptr<SpriteAtlas> source);

    std::shared_ptr<SpriteAtlas> _source;
    std::unordered_map<std::string, SpritePtr> _spritesByName;
};

}  // namespace tallygrid
