#pragma once

#include "engine/scene/component.h"

namespace tallygrid {

// Gives the text on its object the dictionaries' text for `Key`, once, when it is created. Every `Text` of a
// template has one.
//
// Attributes: key, originStringValue.
class TextHelper : public Component {
public:
    std::string Key;
    std::string OriginStringValue;

    // For editing tools: takes the font and the text away, and puts `OriginStringValue` into an empty text.
    void Clean();
    void Restore();

    void Bind(Binder& bind) override;

private:
    void OnCreate() override;
};

}  // namespace tallygrid
