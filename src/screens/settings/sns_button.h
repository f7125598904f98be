#pragma once

#include <string>

#include "engine/widgets/button.h"

namespace tallygrid {

// Makes the button beside it connect the player's account of a social network, through the host. Once
// connected it stays grey for good.
//
// Attribute: snsName.
class SNSButton : public Component {
public:
    void Bind(Binder& bind) override;

private:
    void OnCreate() override;
    void OnBtnClick();

    std::string snsName = "Facebook";
    Ref<Button> snsButton;
};

}  // namespace tallygrid
