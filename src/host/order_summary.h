#pragma once

#include "engine/scene/component.h"
#include "framework/json/json.h"

namespace tallygrid {

class Text;

// The name and the price on the desktop host's purchase sheet.
class OrderSummary : public Component {
public:
    // The order record that the game sent.
    void SetOrder(const JObject& order);

    void Bind(Binder& bind) override;

private:
    Ref<Text> _name;
    Ref<Text> _price;
};

}  // namespace tallygrid
