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
#include "screens/widgets/event_manager.h"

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
//
// The other pieces stay free to move meanwhile. The slots that the flight empties or fills keep their pieces
// still until it lands, and no piece is laid on its home, which the records already give to it.
void JigsawCell::PullHome(JigSawPieceInfo& piece) {
    JigsawPieceInBoardIconInfo* home = SlotAt(piece.PosCorrect);
    JigsawPieceInBoardIconInfo* origin = SlotAt(piece.PosCurrent);
    JigSawPieceInfo* displaced = origin ? home->Piece() : nullptr;
    if (displaced) jigsaw_pieces::Lay(*displaced, piece.PosCurrent);
    jigsaw_pieces::Lay(piece, piece.PosCorrect);

    home->SetIsCanDrag(false);
    if (!origin) {
        GameModule::EventOnRefreshJigsawPieceList.Trigger();
    } else if (!displaced) {
        origin->Init(_data->ID);
    } else {
        origin->SetIsCanDrag(false);
    }
    const int jigsawID = _data->ID;
    Fly(piece, origin ? origin->Object() : *StartEffectPos, [home, origin, displaced, jigsawID] {
        home->Init(jigsawID);
        home->DoEffect();
        if (!displaced) return;
        origin->Init(jigsawID);
        if (displaced->IsCompleted()) origin->DoEffect();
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
    _onLanding();
    EventManager::jigsawItem_ShadownRefresh.Trigger();
    SetTakesInput(true);
}

// Only the pieces move while one flies: a second magnet, or a replay of a picture that the flight finishes,
// would change the records under it.
void JigsawCell::SetTakesInput(bool takesInput) {
    btnTips->SetInteractable(takesInput);
    _finishedButtons->Require<CanvasGroup>().Interactable = takesInput;
}

}  // namespace tallygrid
