#pragma once

#include "framework/ui/ui_behaviour.h"

namespace tallygrid {

class ChestOpening;

// Opens the chests that came with a purchase of keys, as many as its template has. They are of the best kind
// and take no chest slot. From the moment that it shows, their contents are owed in the save: it pays them
// when it closes, in whatever way, and after a kill the next start does.
//
// Handler: OnBtnExitClick.
class BoughtChestsDialog : public UIBehaviour {
public:
    void Bind(Binder& bind) override;
    void OnUIShow(const Args& args) override;
    void OnUIClose() override;

private:
    void OnBtnExitClick();

    Ref<ChestOpening> _opening;
    int totalNum_Gold = 0;
    int totalNum_Diamond = 0;
};

class AdventureShopBox1Dialog : public BoughtChestsDialog {
public:
    static void Show();
};

class AdventureShopBox3Dialog : public BoughtChestsDialog {
public:
    // The chests that its template holds.
    static constexpr int BoxNum = 3;

    static void Show();
};

}  // namespace tallygrid
