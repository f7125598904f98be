/*
 * Lets one finger drag the piece that was won, darkening the tiles beneath it, and reports the
 * drop to the picture's page, which decides whether it fits.
 */
#include "activities/picture/picture_puzzle_item.h"

#include "activities/picture/activity_picture_cell.h"
#include "engine/templates/binder.h"
#include "screens/audio/audio_manager.h"

namespace tallygrid {
namespace {

constexpr const char* ClickSound = "Audio/Click_1";

}  // namespace

void PicturePuzzleItem::InitItem(ActivityPictureCell& page, int index, const LevelData& level) {
    picturePuzzle = page;
    itemIndex = index;
    _picture->Show(level);
    _number->SetText(std::to_string(index + 1));
    ReturnHome();
}

void PicturePuzzleItem::ReturnHome() {
    // Forgetting the finger cuts off a drag in progress: if the page is redrawn meanwhile, later
    // events of that drag are ignored.
    _finger.reset();
    Object().SetLocalPosition(_home);
    if (picturePuzzle) picturePuzzle->Masks().ClearGray();
}

void PicturePuzzleItem::Bind(Binder& bind) {
    bind.Field("Picture", _picture);
    bind.Field("Count", _number);
}

void PicturePuzzleItem::OnPointerDown(PointerEvent&) {
    AudioManager::PlaySfx(ClickSound);
}

void PicturePuzzleItem::OnBeginDrag(PointerEvent& event) {
    // The first finger keeps the piece, and a second one cannot take it over.
    if (!_finger && IsLive()) _finger = event.Finger;
}

void PicturePuzzleItem::OnDrag(PointerEvent& event) {
    if (_finger != event.Finger) return;
    const Vec2 place = PlaceAt(event);
    Object().SetLocalPosition(place);
    picturePuzzle->Masks().CheckMaskGray(place);
}

void PicturePuzzleItem::OnEndDrag(PointerEvent& event) {
    if (_finger != event.Finger) return;
    AudioManager::PlaySfx(ClickSound);
    // The drop point includes the same offset as the drag, so the tile that was darkened is the
    // one tested.
    picturePuzzle->OnPuzzleItemDragEnd(itemIndex, PlaceAt(event));
}

Vec2 PicturePuzzleItem::PlaceAt(const PointerEvent& event) const {
    // A touch shifts the piece by dragOffset from the pointer; a mouse does not.
    return Object().Parent()->FromScreen(event.Position) + (event.FromMouse ? Vec2(0) : dragOffset);
}

}  // namespace tallygrid
