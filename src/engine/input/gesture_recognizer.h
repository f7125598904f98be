#pragma once

#include <optional>
#include <vector>

#include "engine/input/input.h"

namespace tallygrid {

// Finds the gestures in where the fingers are from frame to frame, and in what the mouse does in their place.
class GestureRecognizer {
public:
    // What has been found since the list was last cleared.
    std::vector<Gesture> Found;

    // The places of all fingers that are down, in screen space.
    void Observe(const std::vector<Vec2>& fingers);
    void Wheel(Vec2 position, float steps);
    void RightButtonDown(Vec2 position);
    void RightButtonMove(Vec2 position);
    void RightButtonUp();

private:
    void FollowOne(Vec2 finger);
    void FollowTwo(Vec2 first, Vec2 second);

    std::vector<Vec2> _last;
    Vec2 _start{0};
    bool _isSwiping = false;
    std::optional<Vec2> _rightButton;
};

}  // namespace tallygrid
