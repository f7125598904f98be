#pragma once

#include "framework/ui/ui_behaviour.h"

namespace tallygrid {

class ShopFront;

// The shop as a page over whatever the player is doing, with a currency bar of its own.
class ShopDialog : public SingleUiBehaviour<ShopDialog> {
public:
    // Opens at the coins, or at the diamonds.
    static void Show(bool isCoin);

    void ScrollTo(bool isCoin);

    void Bind(Binder& bind) override;
    void OnUIShow(const Args& args) override;

private:
    Ref<ShopFront> _front;
};

}  // namespace tallygrid
