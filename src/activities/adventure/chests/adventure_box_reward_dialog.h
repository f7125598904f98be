#pragma once

#include "activities/adventure/chests/chest_dialog.h"

namespace tallygrid {

class ChestOpening;

// Opens a ready chest. Only the tap that ends the show pays it and frees its slot: closed in any other way,
// the chest stays where it was, with the same contents.
//
// Handler: OnBtnExitClick.
class AdventureBoxRewardDialog : public ChestDialog {
public:
    static void Show(int boxIndex);

    void Bind(Binder& bind) override;
    void OnUIShow(const Args& args) override;

private:
    void OnBtnExitClick();

    Ref<ChestOpening> _opening;
};

}  // namespace tallygrid
