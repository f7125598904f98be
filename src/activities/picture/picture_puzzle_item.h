#pragma once

#include <optional>

#include "engine/graphics/text.h"
#include "engine/input/pointer.h"
#include "screens/catalogue/level_picture.h"

namespace tallygrid {

class ActivityPictureCell;

// The piece that a picture's level has earned, for the player to drag onto the mask of the same number. Its
// parent must share its origin with the masks' rectangle, so that a local position holds in both.
class PicturePuzzleItem : public Component, public PressHandler, public DragHandler {
public:
    // Shows the level's picture, at home.
    void InitItem(ActivityPictureCell& page, int index, const LevelData& level);
    // Where the template puts the piece.
    Vec2 Home() const { return _home; }
    // Also lets go of the finger that holds it.
    void ReturnHome();

    void Bind(Binder& bind) override;
    void OnPointerDown(PointerEvent& event) override;
    void OnBeginDrag(PointerEvent& event) override;
    void OnDrag(PointerEvent& event) override;
    void OnEndDrag(PointerEvent& event) override;

private:
    // The piece rides above a finger, which would hide it, and sits right under the mouse's pointer.
    static constexpr Vec2 dragOffset{0, 100};

    void OnCreate() override { _home = Object().LocalPosition(); }
    void OnDisable() override { ReturnHome(); }
    Vec2 PlaceAt(const PointerEvent& event) const;

    Ref<LevelPicture> _picture;
    Ref<Text> _number;
    Ref<ActivityPictureCell> picturePuzzle;
    int itemIndex = 0;
    Vec2 _home{0};
    std::optional<int> _finger;
};

}  // namespace tallygrid
