/*
 * Passes the grey flag on to graphics, and for a button walks down its object tree.
 */
#include "framework/ui/ui_grey.h"

#include "engine/graphics/graphic.h"
#include "engine/widgets/button.h"

namespace tallygrid {
namespace {

void SetGreyFrom(const SceneObject& object, bool grey) {
    if (Graphic* graphic = object.GetComponent<Graphic>()) graphic->SetGrey(grey);
    for (const SceneObject* child : object.Children()) {
        // An inactive child is skipped with everything below it and keeps the state it had, so one
        // that is activated later needs another call.
        if (child->IsActiveSelf()) SetGreyFrom(*child, grey);
    }
}

}  // namespace

bool UIGrey::IsGrey(const Graphic& image) {
    return image.IsGrey();
}

void UIGrey::SetGreyMaterail(Graphic& image, bool grey) {
    image.SetGrey(grey);
}

void UIGrey::SetBtnDisableGrey(Selectable& button, bool enable) {
    button.SetInteractable(enable);
    SetGreyFrom(button.Object(), !enable);
}

}  // namespace tallygrid
