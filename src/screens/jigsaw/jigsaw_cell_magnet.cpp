#include "client/analytics/stat_event.h"
#include "client/core/client.h"
#include "engine/graphics/canvas.h"
#include "engine/templates/template.h"
#include "framework/ui/ui_mod.h"
#include "game/items/bag_module.h"
#include "game/progress/game_module.h"
#include "game/tasks/task_module.h"
#include "screens/jigsaw/jigsaw_cell.h"
#include "screens/jigsaw/jigsaw_piece_in_board_icon_info.h"
#include "screens/jigsaw/jigsaw_pieces.h"
#include "screens/shop/shop_tips_dialog.h"

namespace tallygrid {
namespace {

constexpr float FlightSeconds = 1;

}  // namespace

void JigsawCell::OnTipsClick() {
    BagItemInfo& gold = *Client::Ins->Bag->AcquireItemInfo(ItemType::Gold);
    if (gold.Amount < MagnetPrice) {
        ShopTipsDialog::Show(true);
        return;
    }
    JigSawPieceInfo* piece = jigsaw_pieces::NextToHint(Info());
    if (!piece || !SlotAt(piece->PosCorrect)) return;

    StatEvent::Buy_Magnet_Rune.Trigger("id", _data->ID);
    if (!Info().Finish) gold.ChangeAmount(-MagnetPrice, false);
    TaskModule::EventOnHintJigsaw.Trigger();
    TaskModule::EventOnCompleteJigsawPiece.Trigger();
    PullHome(*piece);
}

// The records change at once, so that the payment's save holds what was paid for. The slots follow when the
// piece lands. A piece that lay in its way takes the slot that it leaves.
void JigsawCell::PullHome(JigSawPieceInfo& piece) {
    JigsawPieceInBoardIconInfo* home = SlotAt(piece.PosCorrect);
    JigsawPieceInBoardIconInfo* origin = SlotAt(piece.PosCurrent);
    JigSawPieceInfo* displaced = origin ? home->Piece() : nullptr;
    if (displaced) jigsaw_pieces::Lay(*displaced, piece.PosCurrent);
    jigsaw_pieces::Lay(piece, piece.PosCorrect);

    if (!origin) {
        GameModule::EventOnRefreshJigsawPieceList.Trigger();
    } else if (!displaced) {
        origin->Init(_data->ID);
    }
    Fly(piece, origin ? origin->Object() : *StartEffectPos, [home, origin, displaced] {
        home->DoEffect();
        if (displaced && displaced->IsCompleted()) origin->DoEffect();
    });
}

void JigsawCell::Fly(const JigSawPieceInfo& piece, const SceneObject& from, std::function<void()> onLanding) {
    SetTakesInput(false);
    _onLanding = std::move(onLanding);
    _flyingPiece = UIMod<>::GetTemplate("Effect/EffectJigsawPiece")->Instantiate(&Object());
    _flyingPiece->Require<Image>().SetSprite(jigsaw_pieces::PictureOf(piece));
    _flyingPiece->SetScreenPosition(from.ScreenPosition());

    const Vec2 end = Object().FromScreen(SlotAt(piece.PosCorrect)->Object().ScreenPosition());
    tween::Move(_flyingPiece, end, FlightSeconds).OnComplete([this] { LandFlight(); });
}

void JigsawCell::LandFlight() {
    const Ref<SceneObject> flyingPiece = std::exchange(_flyingPiece, nullptr);
    if (!flyingPiece) return;
    flyingPiece->Destroy();
    GameModule::EventOnRefreshJigsawPieceList.Trigger();
    RefreshSlots();
    _onLanding();
    SetTakesInput(true);
}

void JigsawCell::SetTakesInput(bool takesInput) {
    btnTips->SetInteractable(takesInput);
    Object().Require<CanvasGroup>().Interactable = takesInput;
}

}  // namespace tallygrid
