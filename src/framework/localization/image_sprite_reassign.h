#pragma once

#include "engine/graphics/image.h"

namespace tallygrid {

// When it is created, gives an image the current language's copy of a sprite: a resource, or with
// `atlasPath` a sprite of that atlas.
//
// Attributes: atlasPath, spriteName, autoResize, image (its own object's when absent).
class ImageSpriteReassign : public Component {
public:
    void Bind(Binder& bind) override;

private:
    void OnCreate() override;
    SpritePtr LoadSprite() const;

    std::string _atlasPath;
    std::string _spriteName;
    bool _autoResize = false;
    Ref<Image> _image;
};

}  // namespace tallygrid
