#include "framework/localization/image_sprite_reassign.h"

#include "engine/templates/binder.h"
#include "framework/localization/l_resources.h"
#include "framework/resources/atlas.h"

namespace tallygrid {

void ImageSpriteReassign::Bind(Binder& bind) {
    bind.Value("atlasPath", _atlasPath);
    bind.Value("spriteName", _spriteName);
    bind.Value("autoResize", _autoResize);
    bind.OptionalField("image", _image);
}

void ImageSpriteReassign::OnCreate() {
    if (!_image) _image = Object().Require<Image>();
    _image->SetSprite(LoadSprite());
    if (_autoResize && _image->GetSprite()) _image->SetNativeSize();
}

SpritePtr ImageSpriteReassign::LoadSprite() const {
    if (_atlasPath.empty()) return LResources::Load<Sprite>(_spriteName);
    const std::shared_ptr<Atlas> atlas = Atlas::Of(LResources::Load<SpriteAtlas>(_atlasPath));
    return atlas ? atlas->GetSprite(_spriteName) : nullptr;
}

}  // namespace tallygrid
