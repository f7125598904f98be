#pragma once

#include <vector>

#include "engine/graphics/image.h"
#include "framework/ui/ui_behaviour.h"

namespace tallygrid {

// Asks for a rating. Only a good one leads on to the store's review, but either ends the asking for good.
class EvaluationDialog : public UIBehaviour {
public:
    static void Show();

    void Bind(Binder& bind) override;
    void OnUIShow(const Args& args) override;

private:
    // `num` counts the stars from 0.
    void OnStarClick(int num);
    void OnBtnLikeClick();
    void OnBtnLaterClick();

    // The last star that is lit. It is kept from one showing to the next.
    static inline int starNum = 5;

    std::vector<Ref<Image>> stars;
    SpritePtr sprStarOn;
    SpritePtr sprStarOff;
};

}  // namespace tallygrid
