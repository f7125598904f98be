#pragma once

#include <vector>

#include "framework/util/singleton.h"

namespace tallygrid {

class Image;

// The ornaments of the home screen's background, which step back while something covers that screen.
//
// Attributes: flower, word, hide.
class MainBGManager : public Singleton<MainBGManager> {
public:
    void onMainBoardCover();
    void onMainBoardResume();

    void Bind(Binder& bind) override;

private:
    void ShowCovered(bool isCovered);

    Ref<Image> flower;
    Ref<Image> word;
    std::vector<Ref<SceneObject>> hide;
};

}  // namespace tallygrid
