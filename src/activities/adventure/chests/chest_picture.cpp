/*
 * Loads the picture of a chest by its kind, with the closed and the open one sharing a path up to
 * the ending.
 */
#include "activities/adventure/chests/chest_picture.h"

#include <algorithm>

#include <fmt/format.h>

#include "engine/graphics/sprite.h"
#include "framework/resources/u_resources.h"

namespace tallygrid {
namespace {

constexpr int Kinds = 4;

std::string PathOf(int boxID) {
    // 0 gives "Items/chest_1" and 7 gives "Items/chest_4".
    return fmt::format("Items/chest_{}", std::clamp(boxID, 1, Kinds));
}

}  // namespace

SpritePtr ChestPicture(int boxID) {
    return UResources::Load<Sprite>(PathOf(boxID));
}

SpritePtr OpenChestPicture(int boxID) {
    return UResources::Load<Sprite>(PathOf(boxID) + "_open");
}

}  // namespace tallygrid
