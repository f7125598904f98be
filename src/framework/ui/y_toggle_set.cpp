#include "framework/ui/y_toggle_set.h"

#include "engine/templates/binder.h"
#include "engine/widgets/toggle.h"

namespace tallygrid {

void YToggleSet::Bind(Binder& bind) {
    bind.Field("onNode", _onNode);
    bind.Field("offNode", _offNode);
}

void YToggleSet::OnCreate() {
    Object().Require<Toggle>().OnValueChanged.Connect(this, &YToggleSet::Refresh);
}

void YToggleSet::Refresh(bool isOn) {
    _onNode->SetActive(isOn);
    _offNode->SetActive(!isOn);
}

}  // namespace tallygrid
