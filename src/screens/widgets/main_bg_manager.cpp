/*
 * Switches the background's ornaments between two looks. Covering and resuming both go through
 * ShowCovered, which sets each value outright, so a repeated call changes nothing more.
 */
#include "screens/widgets/main_bg_manager.h"

#include "engine/graphics/image.h"
#include "engine/templates/binder.h"

namespace tallygrid {
namespace {

constexpr Color CoveredTint = Color::White().WithAlpha(0.58f);

}  // namespace

void MainBGManager::onMainBoardCover() {
    ShowCovered(true);
}

void MainBGManager::onMainBoardResume() {
    ShowCovered(false);
}

void MainBGManager::Bind(Binder& bind) {
    bind.Field("flower", flower);
    bind.Field("word", word);
    bind.Field("hide", hide);
}

void MainBGManager::ShowCovered(bool isCovered) {
    // The covered tint is the same white at an alpha of 0.58.
    const Color tint = isCovered ? CoveredTint : Color::White();
    flower->SetColor(tint);
    word->SetColor(tint);
    for (const Ref<SceneObject>& object : hide) object->SetActive(!isCovered);
}

}  // namespace tallygrid
