#pragma once

#include <memory>

#include "engine/graphics/image.h"
#include "framework/resources/atlas.h"
#include "game/progress/content_rows.h"

namespace tallygrid {

// Shows a level's finished picture in the image "Pixels", and gives the image beside this component the
// picture's ground colour, so that the square picture melts into a tile of any shape. The colour is found
// once the picture is in the scene, since most pictures wait hidden until their level is won.
class LevelPicture : public Component {
public:
    void Show(const LevelData& level);
    SceneObject& Pixels() const { return _pixels->Object(); }

    void Bind(Binder& bind) override;

protected:
    void OnEnable() override;

private:
    void ShowGround();

    Ref<Image> _pixels;
    std::shared_ptr<Atlas> _atlas;
    SpritePtr _picture;
    bool _isGroundShown = true;
};

}  // namespace tallygrid
