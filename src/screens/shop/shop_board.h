#pragma once

#include "engine/scene/scene_object.h"

namespace tallygrid {

class ShopFront;

// The shop as the first page of the home screen. It is filled once, and then follows the currency bar's taps
// and the home screen's call for fresh prices.
class ShopBoard : public Component {
public:
    void Bind(Binder& bind) override;

private:
    void OnStart() override;

    Ref<ShopFront> _front;
};

}  // namespace tallygrid
