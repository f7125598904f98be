#pragma once

#include "engine/core/geometry.h"

namespace tallygrid {

class Binder;

// The rules of a free-form puzzle. Each is an attribute of its controller. Distances are world units.
struct PuzzleSettings {
    void Bind(Binder& bind);

    // The progress also holds where the loose pieces lie.
    bool enablePositionSaving = true;
    // Neighbours that are dropped together join.
    bool enablePiecesGroups = true;
    // Pieces are scattered at any angle, can be turned, and are in place only at the right one.
    bool randomizeRotation = false;
    // A drag turns a piece without moving it, and scattering leaves it at home.
    bool changeOnlyRotation = false;
    // A piece is put away by dropping it anywhere but in its place.
    bool invertedRules = false;

    // The sides of the puzzle that receive scattered pieces. Without any they are scattered over it.
    bool decomposeToLeft = true;
    bool decomposeToRight = true;
    bool decomposeToTop = false;
    bool decomposeToBottom = false;
    // The depth of the band in which they land, and its gap from the puzzle.
    Vec2 decomposeDistance{5};
    Vec2 decomposeOffset{1};
    // The gap is half the largest piece instead.
    bool calculateDecomposeOffset = false;

    // In seconds.
    float movementTime = 0.1f;
    // Degrees a second for a rotation input of 1.
    float rotationSpeed = 100;
    // Above 0, a dragged piece is lifted over the others.
    float dragOffsetZ = 2;
    // How quickly a dragged piece leans into its movement; 0 for not at all.
    float dragTiltSpeed = 2;
    // How far it rides above the pointer, in heights of the largest piece.
    float mobileDragOffsetY = 0.5f;

    float allowedDistance = 0.5f;
    // In degrees.
    float allowedRotation = 10;
    // The opacity of an assembled piece.
    float finalTransparency = 0.7f;
};

}  // namespace tallygrid
