/*
 * Ties the fields of PuzzleSettings to the attribute names a template uses for them, so that a
 * puzzle's rules can be set there and not in code.
 */
#include "screens/jigsaw/kit/puzzle_settings.h"

#include "engine/templates/binder.h"

namespace tallygrid {

// The strings are what templates refer to, so renaming a field leaves its attribute alone, while
// changing a string breaks templates that use the old one. A new field needs its own line here to
// become an attribute.
void PuzzleSettings::Bind(Binder& bind) {
    bind.Value("enablePositionSaving", enablePositionSaving);
    bind.Value("enablePiecesGroups", enablePiecesGroups);
    bind.Value("randomizeRotation", randomizeRotation);
    bind.Value("changeOnlyRotation", changeOnlyRotation);
    bind.Value("invertedRules", invertedRules);
    bind.Value("decomposeToLeft", decomposeToLeft);
    bind.Value("decomposeToRight", decomposeToRight);
    bind.Value("decomposeToTop", decomposeToTop);
    bind.Value("decomposeToBottom", decomposeToBottom);
    bind.Value("decomposeDistance", decomposeDistance);
    bind.Value("decomposeOffset", decomposeOffset);
    bind.Value("calculateDecomposeOffset", calculateDecomposeOffset);
    bind.Value("movementTime", movementTime);
    bind.Value("rotationSpeed", rotationSpeed);
    bind.Value("dragOffsetZ", dragOffsetZ);
    bind.Value("dragTiltSpeed", dragTiltSpeed);
    bind.Value("mobileDragOffsetY", mobileDragOffsetY);
    bind.Value("allowedDistance", allowedDistance);
    bind.Value("allowedRotation", allowedRotation);
    bind.Value("finalTransparency", finalTransparency);
}

}  // namespace tallygrid
