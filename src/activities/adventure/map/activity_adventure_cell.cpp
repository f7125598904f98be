/*
 * Draws the page of one map, with its level nodes, lines and lock, and moves the choice from level
 * to level. A full refresh goes through Redraw, which drops the choice and rebuilds the page from
 * _map. Then comes a reveal, if something new has opened, and after it the default level is
 * chosen. A running reveal is first brought to its final look before the page is drawn again.
 */
#include "activities/adventure/map/activity_adventure_cell.h"

#include "activities/hub/lock_text.h"
#include "client/core/client.h"
#include "engine/graphics/sprite.h"
#include "engine/templates/binder.h"
#include "framework/resources/u_resources.h"
#include "game/progress/game_module.h"

namespace tallygrid {
namespace {

constexpr float SeasonRevealDelay = 0.8f;
constexpr float SeasonPopSeconds = 0.4f;
constexpr float BranchPopSeconds = 0.8f;
constexpr float PopOvershoot = 1.07f;
constexpr float PopSettleSeconds = 0.2f;
constexpr float LineFadeSeconds = 1;

GameModule& Game() {
    return *Client::Ins->Game;
}

bool IsMapUnlocked(int mapID) {
    // A map without an entry counts as locked.
    const ActivityAdventureInfo* map = Game().GetActivityAdventureInfo(mapID);
    return map && map->IsUnlock;
}

void PopIn(Tween& reveal, float time, AdventureLevelCell& node, float seconds) {
    // Set at once, not at the given time, so the node stays out of sight until its turn comes.
    node.Object().SetScale(0);
    reveal.Insert(time, tween::Scale(node, PopOvershoot, seconds));
    reveal.Insert(time + seconds, tween::Scale(node, 1, PopSettleSeconds));
}

void FadeIn(Tween& reveal, float time, Line& line) {
    line.SetAlpha(0);
    reveal.Insert(time, tween::Fade(Ref<Graphic>(line), 1, LineFadeSeconds));
}

}  // namespace

void ActivityAdventureCell::Choose(int levelID) {
    if (!IsUnlock() || !_map.IsOpen(levelID)) return;
    SkipReveal();
    // Tapping the level already chosen just shows its tip again.
    if (levelID == SelectCellID) return ShowTip(Node(levelID));

    CellTip->AutoClose();
    // Must come before the nodes are set up again, since each is told there whether it is the
    // chosen one.
    SelectCellID = levelID;
    InitAdventrueLevelInfo();
    SetBranchCellBtn();
    // The arrow and the tip wait until the line has reached the level.
    LineContent->ChangeAdventureLine(levelID, true, [this, levelID] { PlaySelectCellEffect(levelID); });
}

void ActivityAdventureCell::UpdateCell(int, const ActivityAdventureData* const& row) {
    _id = row->ID;
    _map = AdventureMap(Game().GetLevelInfoByActivityAdventureID(_id));
    Map->SetSprite(UResources::Load<Sprite>("AdventureMaps/Map" + std::to_string(_id)));
    OnChangePageStart();
    // Other pages stay cleared, without nodes or lines, until an event refreshes them.
    if (IsCurrent()) RefreshAdventureCell();
}

void ActivityAdventureCell::Bind(Binder& bind) {
    LevelPage::Bind(bind);
    bind.Field("Map", Map);
    bind.Field("LineContent", LineContent);
    bind.Field("LockBG", LockBG);
    bind.Field("TxtLock", TxtLock);
}

void ActivityAdventureCell::OnCreate() {
    for (auto* node : LevelListObj->GetComponentsInChildren<AdventureLevelCell>())
        LevelItems.emplace_back(node);

    const auto listen = [this](const ClientEvent& event, void (ActivityAdventureCell::*handler)()) {
        event.Register(this, [this, handler] {
            // The events go to every page that has registered, so a page that is switched off has
            // to ignore them.
            if (Object().IsActiveSelf()) (this->*handler)();
        });
    };
    listen(GameModule::EventOnAdventureLevelComplete, &ActivityAdventureCell::EventAdventrueLevelCompleted);
    listen(GameModule::EventOnUnlockAdventure, &ActivityAdventureCell::UnlockAdventure);
    listen(GameModule::EventOnChangeAdventureCellPage, &ActivityAdventureCell::OnChangeCellPage);
    listen(GameModule::EventOnChangeAdventurePageStart, &ActivityAdventureCell::OnChangePageStart);
    listen(GameModule::EventOnRefreshAdventureActScroll, &ActivityAdventureCell::OnPageBack);
}

void ActivityAdventureCell::EventAdventrueLevelCompleted() {
    std::vector<int> branches;
    // The swap empties the shared list, so the page of the current map shows each new branch once
    // and other pages leave the list alone.
    if (_id == Game().AdventureMapID) branches.swap(Game().unlockedBranchAdventureLevel);
    for (int& branch : branches) branch = AdventureMap::GetAdventureLevelID(branch);

    // The lines of the new branches are held back here, because ShowUnlockedCellAnim adds them
    // itself.
    Redraw(branches);
    if (branches.empty()) return ShowDefaultSelectCellAnim(true);
    ShowUnlockedCellAnim(branches);
}

void ActivityAdventureCell::UnlockAdventure() {
    Redraw();
    ShowUnlockAdventureAnim();
}

// After a win the list comes to rest while the page is still showing what the win has opened.
void ActivityAdventureCell::OnChangeCellPage() {
    if (!_reveal.IsActive() && !LineContent->IsGrowing()) RefreshAdventureCell();
}

void ActivityAdventureCell::OnChangePageStart() {
    // Comes before ClearLines, as it still has to restore the lines that are drawn.
    SkipReveal();
    CellTip->AutoClose();
    UpdateMapLockState();
    LineContent->ClearLines(_id, _map);
    LevelListObj->SetActive(false);
    // UpdateMapLockState has just switched this on, so it has to be hidden afterwards. Redraw
    // shows it again.
    TxtLock->Object().Parent()->SetActive(false);
}

void ActivityAdventureCell::OnPageBack() {
    // While the unlock show is due, UnlockAdventure draws the page, and a refresh here would
    // choose a level too early.
    if (!Game().IsShowUnlockAdventureAnim) RefreshAdventureCell();
}

bool ActivityAdventureCell::IsUnlock() const {
    return IsMapUnlocked(_id);
}

bool ActivityAdventureCell::IsCurrent() const {
    // Pages count from 0 and maps from 1: page index 2 is map 3.
    return _id == Game().curAdventureCellIndex + 1;
}

void ActivityAdventureCell::RefreshAdventureCell() {
    Redraw();
    ShowDefaultSelectCellAnim(false);
}

void ActivityAdventureCell::Redraw(const std::vector<int>& withheld) {
    SkipReveal();
    // Cleared before the nodes are set up, so that none is drawn as chosen.
    SelectCellID = AdventureMap::None;
    UpdateMapLockState();
    InitAdventrueLevelInfo();
    LineContent->ClearLines(_id, _map);
    LineContent->InitAdventureLine(withheld);
}

void ActivityAdventureCell::InitAdventrueLevelInfo() {
    LevelListObj->SetActive(true);
    // Level numbers start at 1, and Count() itself is the last one.
    for (int number = 1; number <= _map.Count(); ++number) {
        Node(number).init(*this, number, _map.Level(number), number == SelectCellID);
        Node(number).Object().SetActive(_map.IsVisible(number));
    }
}

// Before the season the hub's own lock covers every map.
void ActivityAdventureCell::UpdateMapLockState() {
    LockBG->SetActive(!IsUnlock() && IsMapUnlocked(1));
    TxtLock->SetText(LockText(_id == 1, GameModule::UnLockActivityAdventureLevel));
    TxtLock->Object().Parent()->SetActive(true);
}

void ActivityAdventureCell::ShowDefaultSelectCellAnim(bool isAnim) {
    const int chosen = _map.GetDefaultSelectLevelID();
    // On a locked map, or with no level to choose, the choice stays at None as Redraw left it.
    if (chosen == AdventureMap::None || !IsUnlock()) return;
    SetBranchCellBtn();
    SelectCellID = chosen;
    // A level with none before it has no line to grow, so its arrow and tip appear right away.
    if (_map.Before(chosen) == AdventureMap::None) return PlaySelectCellEffect(chosen);

    // Under the play screen the number is that of the level being played.
    if (IsCurrent() && Object().IsActive()) Game().AdventureCellID = chosen;
    LineContent->ChangeAdventureLine(chosen, isAnim, [this, chosen] { PlaySelectCellEffect(chosen); });
}

void ActivityAdventureCell::SetBranchCellBtn() {
    for (int number = 1; number <= _map.Count(); ++number) {
        if (_map.IsPlayable(number)) Node(number).ShowRedMark();
    }
}

void ActivityAdventureCell::PlaySelectCellEffect(int levelID) {
    Node(levelID).ShowRedMark();
    Node(levelID).ShowArrow();
    ShowLevelStartTip(levelID);
}

void ActivityAdventureCell::ShowLevelStartTip(int levelID) {
    // A page beside the current one shows no tip, and neither does the current one while the
    // unlock show is due.
    if (IsCurrent() && !Game().IsShowUnlockAdventureAnim) ShowTip(Node(levelID));
}

void ActivityAdventureCell::ShowUnlockAdventureAnim() {
    _reveal = tween::Sequence(this);
    // All nodes pop together: they start at 0.8 seconds, reach 1.07 at 1.2 and settle at 1.4. The
    // lines fade in until 1.8, which is when the reveal completes.
    for (const auto& node : LevelItems) PopIn(_reveal, SeasonRevealDelay, *node, SeasonPopSeconds);
    for (const Ref<Line>& line : LineContent->Drawn()) FadeIn(_reveal, SeasonRevealDelay, *line);
    _reveal.OnComplete([this] {
        // Has to be cleared first, or ShowLevelStartTip would hold back the tip of the level
        // chosen next.
        Game().IsShowUnlockAdventureAnim = false;
        ShowDefaultSelectCellAnim(true);
    });
}

void ActivityAdventureCell::ShowUnlockedCellAnim(const std::vector<int>& branches) {
    _reveal = tween::Sequence(this);
    for (const int branch : branches) {
        Line* line = LineContent->AddLine(_map.Before(branch), branch);
        // Without a line the branch is not animated and its node stays as Redraw drew it.
        if (!line) continue;
        // The pop takes 0.8 seconds and 0.2 to settle, so node and line are both done after 1
        // second.
        PopIn(_reveal, 0, Node(branch), BranchPopSeconds);
        FadeIn(_reveal, 0, *line);
    }
    _reveal.OnComplete([this] { ShowDefaultSelectCellAnim(true); });
}

void ActivityAdventureCell::SkipReveal() {
    if (!_reveal.IsActive()) return;
    _reveal.Kill();
    // The reveal was cut short, so the flag that its completion would have cleared is cleared
    // here.
    Game().IsShowUnlockAdventureAnim = false;
    // The killed tweens may have left nodes at scale 0 and lines unseen, so all are set to their
    // final look, whether or not they took part.
    for (const auto& node : LevelItems) node->Object().SetScale(1);
    for (const Ref<Line>& line : LineContent->Drawn()) line->SetAlpha(1);
}

}  // namespace tallygrid
