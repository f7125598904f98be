#pragma once

#include "engine/graphics/image.h"
#include "engine/templates/binder.h"

namespace tallygrid {

// An image that remembers the size of its picture before that was stretched to a power of two.
//
// Attributes: those of an image, and originSize.
class RawImagePot : public Image {
public:
    Vec2 OriginSize{100};

    void SetOriginSize() {
        Object().SetAnchors(Object().AnchorMin(), Object().AnchorMin());
        Object().SetSizeDelta(OriginSize);
    }

    void Bind(Binder& bind) override {
        Image::Bind(bind);
        bind.Value("originSize", OriginSize);
    }
};

}  // namespace tallygrid
