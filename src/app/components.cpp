/*
 * Ties the names that templates use for components to C++ classes. The groups roughly follow the
 * game's screens and activities, and `RegisterComponents` fills them one after another into the
 * registry that `ComponentRegistry::Ins()` returns. It has to finish before a template is
 * instantiated, so the constructor of `Application` calls it ahead of the console and the first
 * scene. Each string here repeats the name of the class it stands for, and no string occurs twice.
 * A new component needs its header above and a line in one of the groups; a forgotten line still
 * compiles.
 */
#include "app/components.h"

#include "activities/adventure/chests/adventure_box_reward_dialog.h"
#include "activities/adventure/chests/adventure_open_box_dialog.h"
#include "activities/adventure/chests/box_controller.h"
#include "activities/adventure/chests/box_slot.h"
#include "activities/adventure/chests/chest_opening.h"
#include "activities/adventure/map/activity_adventure_cell.h"
#include "activities/adventure/map/activity_adventure_starts_dialog.h"
#include "activities/adventure/map/adventure_cell_tip.h"
#include "activities/adventure/map/adventure_key_guide_dialog.h"
#include "activities/adventure/map/adventure_level_cell.h"
#include "activities/adventure/map/adventure_lines.h"
#include "activities/adventure/map/adventure_start_game_guide_board.h"
#include "activities/adventure/map/chest_guide.h"
#include "activities/adventure/settlement/activity_adventure_end_dialog_iap.h"
#include "activities/adventure/settlement/activity_adventure_end_dialog_no_iap.h"
#include "activities/adventure/settlement/activity_adventure_end_dialog_no_reward.h"
#include "activities/adventure/settlement/reward_amounts.h"
#include "activities/adventure/settlement/settled_chests.h"
#include "activities/adventure/shop/activity_adventure_shop_dialog.h"
#include "activities/adventure/shop/bought_chests_dialog.h"
#include "activities/challenge/activity_pro_cell.h"
#include "activities/challenge/activity_pro_cell_tip.h"
#include "activities/challenge/activity_pro_level_cell.h"
#include "activities/hub/activity_board.h"
#include "activities/picture/activity_picture_cell.h"
#include "activities/picture/picture_activity_replay_dialog.h"
#include "client/client_components.h"
#include "console/console_components.h"
#include "engine/graphics/canvas.h"
#include "engine/graphics/image.h"
#include "engine/templates/component_registry.h"
#include "framework/framework_components.h"
#include "host/host_components.h"
#include "puzzle/board/block_manager.h"
#include "puzzle/board/grid_lines.h"
#include "puzzle/board/x_effect.h"
#include "puzzle/play/game_board.h"
#include "puzzle/play/step_button.h"
#include "puzzle/results/evaluation_dialog.h"
#include "puzzle/results/finish_dialog.h"
#include "puzzle/results/picture_reveal.h"
#include "puzzle/tutorial/block_guide.h"
#include "puzzle/tutorial/game_guide_board.h"
#include "puzzle/tutorial/hint_dialog.h"
#include "puzzle/tutorial/tip_guide_board.h"
#include "screens/audio/audio_manager.h"
#include "screens/audio/auto_audio_btn.h"
#include "screens/audio/play_sfx_on_enable.h"
#include "screens/catalogue/level_cell.h"
#include "screens/catalogue/level_picture.h"
#include "screens/catalogue/puzzle_board.h"
#include "screens/catalogue/puzzle_cell.h"
#include "screens/catalogue/puzzle_cell_tip.h"
#include "screens/currency/effect_manager.h"
#include "screens/currency/top_panel.h"
#include "screens/fit/full_screen.h"
#include "screens/fit/screen_fit.h"
#include "screens/home/main_board.h"
#include "screens/home/select_scroller_page.h"
#include "screens/jigsaw/jigsaw_board.h"
#include "screens/jigsaw/jigsaw_board_drag_ctrl.h"
#include "screens/jigsaw/jigsaw_cell.h"
#include "screens/jigsaw/jigsaw_drag_ctrl.h"
#include "screens/jigsaw/jigsaw_manager.h"
#include "screens/jigsaw/jigsaw_piece_cell.h"
#include "screens/jigsaw/jigsaw_piece_in_board_icon_info.h"
#include "screens/jigsaw/kit/puzzle_controller.h"
#include "screens/settings/set_dialog.h"
#include "screens/settings/setting_toggle.h"
#include "screens/settings/sns_button.h"
#include "screens/shop/free_rewards.h"
#include "screens/shop/goods_list.h"
#include "screens/shop/old_price.h"
#include "screens/shop/pack_shelf.h"
#include "screens/shop/shop_board.h"
#include "screens/shop/shop_dialog.h"
#include "screens/shop/shop_front.h"
#include "screens/shop/shop_tips_dialog.h"
#include "screens/shop/special_gift.h"
#include "screens/shop/super_gift_dialog.h"
#include "screens/shop/vip_dialog.h"
#include "screens/tasks/daily_sign_dialog.h"
#include "screens/tasks/sign_item.h"
#include "screens/tasks/task_reward_box.h"
#include "screens/tasks/weekly_task_board.h"
#include "screens/tasks/weekly_task_cell.h"
#include "screens/widgets/back_buttons.h"
#include "screens/widgets/black.h"
#include "screens/widgets/common_red_point.h"
#include "screens/widgets/common_tip.h"
#include "screens/widgets/dialog.h"
#include "screens/widgets/disable_all_child.h"
#include "screens/widgets/double_click_button.h"
#include "screens/widgets/drag_dispatch.h"
#include "screens/widgets/guide_banner.h"
#include "screens/widgets/guide_finger.h"
#include "screens/widgets/guide_mask.h"
#include "screens/widgets/labelled_lines.h"
#include "screens/widgets/list_pager.h"
#include "screens/widgets/main_bg_manager.h"
#include "screens/widgets/mid_scroller.h"
#include "screens/widgets/mod_data.h"
#include "screens/widgets/partical_system_ignore_time_scale.h"
#include "screens/widgets/qr_code_dialog.h"
#include "screens/widgets/scroll_indicator.h"
#include "screens/widgets/show_by_func.h"
#include "screens/widgets/text_spacing.h"
#include "screens/widgets/tween_on_ui_show.h"
#include "screens/widgets/ui_fade_in.h"
#include "screens/widgets/wait_tip.h"

namespace tallygrid {
namespace {

// The string is the key by which a component is known, so changing one has to go together with the
// templates that use it. That holds for odd spellings too, such as
// `ParticalSystemIgnoreTimeScale`.
void AddWidgets(ComponentRegistry& registry) {
    registry.Add<BackKeyButton>("BackKeyButton");
    registry.Add<Black>("Black");
    registry.Add<CommonRedPoint>("CommonRedPoint");
    registry.Add<CommonTip>("CommonTip");
    registry.Add<Dialog>("Dialog");
    registry.Add<DisableAllChild>("DisableAllChild");
    registry.Add<GuideBanner>("GuideBanner");
    registry.Add<GuideFinger>("GuideFinger");
    registry.Add<GuideMask>("GuideMask");
    registry.Add<MainBGManager>("MainBGManager");
    registry.Add<MenuBackBtn>("MenuBackBtn");
    registry.Add<ModData>("ModData");
    registry.Add<ModTip>("ModTip");
    registry.Add<ParticalSystemIgnoreTimeScale>("ParticalSystemIgnoreTimeScale");
    registry.Add<QRCodeDialog>("QRCodeDialog");
    registry.Add<ScrollIndicator>("ScrollIndicator");
    registry.Add<ShowByFunc>("ShowByFunc");
    registry.Add<TextSpacing>("TextSpacing");
    registry.Add<TweenOnUIShow>("TweenOnUIShow");
    registry.Add<UIFadeIn>("UIFadeIn");
    registry.Add<WaitTip>("WaitTip");
    // `AddWidget` takes a list of types for one name: here `Image` comes first and the class that
    // gives the name comes last.
    registry.AddWidget<Image, DoubleClickButton>("DoubleClickButton");
}

// `AudioPlayer` has no header under its own name in the list above. It arrives through another
// one, so check for such passengers before dropping an include that seems unused.
void AddAudio(ComponentRegistry& registry) {
    registry.Add<AudioManager>("AudioManager");
    registry.Add<AudioPlayer>("AudioPlayer");
    registry.Add<AutoAudioBtn>("AutoAudioBtn");
    registry.Add<PlaySfxOnEnable>("PlaySfxOnEnable");
}

// `TopPanel` is also reached straight from code, as `ScreensForGame` calls its static `FlyReward`.
// This line serves the templates and does not replace that link.
void AddCurrency(ComponentRegistry& registry) {
    registry.Add<EffectManager>("EffectManager");
    registry.Add<TopPanel>("TopPanel");
}

void AddPlay(ComponentRegistry& registry) {
    registry.Add<Block>("Block");
    registry.Add<BlockManager>("BlockManager");
    registry.Add<ClueStrips>("ClueStrips");
    registry.Add<GameBoard>("GameBoard");
    // `GridLines` goes through `AddWidget` although it stands alone, so the number of types is not
    // what decides between `AddWidget` and `Add`.
    registry.AddWidget<GridLines>("GridLines");
    registry.Add<LineLimit>("LineLimit");
    registry.Add<StepButton>("StepButton");
    registry.Add<X_Effect>("X_Effect");
}

// Takes in the tutorial as well: `BlockGuide`, `GameGuideBoard`, `HintDialog` and `TipGuideBoard`
// lie under `puzzle/tutorial`. The grouping is for the reader alone, since the registry gets the
// same call whichever group holds the line.
void AddResults(ComponentRegistry& registry) {
    registry.Add<BlockGuide>("BlockGuide");
    registry.Add<EvaluationDialog>("EvaluationDialog");
    registry.Add<FinishDialog>("FinishDialog");
    registry.Add<GameGuideBoard>("GameGuideBoard");
    registry.Add<HintDialog>("HintDialog");
    registry.AddWidget<PictureReveal>("PictureReveal");
    registry.Add<TipGuideBoard>("TipGuideBoard");
}

// Draws on four folders under `screens`: home, catalogue, fit and, for `LabelledLines` and
// `ListPager`, widgets.
void AddHome(ComponentRegistry& registry) {
    registry.Add<FullScreen>("FullScreen");
    registry.Add<LabelledLines>("LabelledLines");
    registry.Add<LevelCell>("LevelCell");
    // Not for the catalogue alone: the picture activity's `PicturePuzzleItem` also holds a
    // `LevelPicture`.
    registry.Add<LevelPicture>("LevelPicture");
    registry.Add<ListPager>("ListPager");
    registry.Add<MainBoard>("MainBoard");
    registry.Add<MainBottomItem>("MainBottomItem");
    registry.Add<PannelChange>("PannelChange");
    registry.Add<PuzzleBoard>("PuzzleBoard");
    registry.Add<PuzzleCell>("PuzzleCell");
    registry.Add<PuzzleCellTip>("PuzzleCellTip");
    registry.Add<ScreenFit>("ScreenFit");
    registry.Add<SelectScrollerPage>("SelectScrollerPage");
}

// The parts need lines of their own beside the whole: registering `DailySignDialog` passes just
// that class to the registry, so `SignItem` is named separately, as `WeeklyTaskCell` is beside
// `WeeklyTaskBoard`.
void AddTasksAndSettings(ComponentRegistry& registry) {
    registry.Add<DailySignDialog>("DailySignDialog");
    registry.Add<SetDialog>("SetDialog");
    registry.Add<SettingToggle>("SettingToggle");
    registry.Add<SignItem>("SignItem");
    registry.Add<SNSButton>("SNSButton");
    registry.Add<TaskRewardBox>("TaskRewardBox");
    registry.Add<WeeklyTaskBoard>("WeeklyTaskBoard");
    registry.Add<WeeklyTaskCell>("WeeklyTaskCell");
}

// `DragDispatch` and `MidScroller` come from `screens/widgets` but are registered here, not in
// `AddWidgets`.
void AddJigsaw(ComponentRegistry& registry) {
    registry.Add<DragDispatch>("DragDispatch");
    registry.Add<JigsawBoard>("JigsawBoard");
    registry.Add<JigsawBoardDragCtrl>("JigsawBoardDragCtrl");
    registry.Add<JigsawCell>("JigsawCell");
    registry.Add<JigsawDragCtrl>("JigsawDragCtrl");
    registry.Add<JigsawManager>("JigsawManager");
    registry.Add<JigsawPieceCell>("JigsawPieceCell");
    registry.Add<JigsawPieceInBoardIconInfo>("JigsawPieceInBoardIconInfo");
    registry.Add<PuzzleController>("PuzzleController");
    // Three types under one name. Template arguments go by position, so keep `MidScroller` last
    // when editing the list, as in the other uses of `AddWidget`.
    registry.AddWidget<Image, Mask, MidScroller>("MidScroller");
}

// The adventure's shop is apart, in `AddKeyShop`. Names that sound alike are separate keys:
// `ShopDialog` and `ActivityAdventureShopDialog` do not stand in for each other.
void AddShop(ComponentRegistry& registry) {
    registry.Add<FreeRewards>("FreeRewards");
    registry.Add<GoodsList>("GoodsList");
    registry.Add<OldPrice>("OldPrice");
    registry.Add<PackShelf>("PackShelf");
    registry.Add<ShopBoard>("ShopBoard");
    registry.Add<ShopDialog>("ShopDialog");
    registry.Add<ShopFront>("ShopFront");
    registry.Add<ShopTipsDialog>("ShopTipsDialog");
    registry.Add<SpecialGift>("SpecialGift");
    registry.Add<SuperGiftDialog>("SuperGiftDialog");
    registry.Add<VipDialog>("VipDialog");
}

// `ChestOpening` comes from the `chests` folder while the dialogs come from `shop`. A search for a
// chest class has to go beyond `AddChests`: to this group, to `AddSettlement` for `SettledChests`
// and to `AddAdventureMap` for `ChestGuide`.
void AddKeyShop(ComponentRegistry& registry) {
    registry.Add<ActivityAdventureShopDialog>("ActivityAdventureShopDialog");
    registry.Add<AdventureShopBox1Dialog>("AdventureShopBox1Dialog");
    registry.Add<AdventureShopBox3Dialog>("AdventureShopBox3Dialog");
    registry.Add<ChestOpening>("ChestOpening");
    registry.Add<OpenedChest>("OpenedChest");
}

// `PagedSection` is another class without a header under its own name above.
void AddActivityHub(ComponentRegistry& registry) {
    registry.Add<ActivityBoard>("ActivityBoard");
    registry.Add<PagedSection>("PagedSection");
}

void AddPictureActivity(ComponentRegistry& registry) {
    registry.Add<ActivityPictureCell>("ActivityPictureCell");
    registry.Add<PictureActivityReplayDialog>("PictureActivityReplayDialog");
    registry.Add<PictureMasks>("PictureMasks");
    // This class relies on where its template puts it: `OnCreate` records the local position as
    // home, and `OnDisable` sends the piece back there.
    registry.Add<PicturePuzzleItem>("PicturePuzzleItem");
}

// The classes say `Pro` where the folder says `challenge`. The strings follow the classes, so
// search by those.
void AddChallengeActivity(ComponentRegistry& registry) {
    registry.Add<ActivityProCell>("ActivityProCell");
    registry.Add<ActivityProCellTip>("ActivityProCellTip");
    registry.Add<ActivityProLevelCell>("ActivityProLevelCell");
}

void AddAdventureMap(ComponentRegistry& registry) {
    registry.Add<ActivityAdventureCell>("ActivityAdventureCell");
    // Registered for its template, and opened from code by
    // `ScreensForGame::ShowSeasonStartNotice`.
    registry.Add<ActivityAdventureStartsDialog>("ActivityAdventureStartsDialog");
    registry.Add<AdventureCellTip>("AdventureCellTip");
    registry.Add<AdventureKeyGuideDialog>("AdventureKeyGuideDialog");
    registry.Add<AdventureLevelCell>("AdventureLevelCell");
    registry.Add<AdventureLines>("AdventureLines");
    registry.Add<AdventureStartGameGuideBoard>("AdventureStartGameGuideBoard");
    registry.Add<ChestGuide>("ChestGuide");
}

// Registering makes a class known and is no promise that an object of it exists. `ScreensForGame`
// therefore checks `BoxController::Ins()` before each use.
void AddChests(ComponentRegistry& registry) {
    registry.Add<AdventureBoxRewardDialog>("AdventureBoxRewardDialog");
    registry.Add<AdventureOpenBoxDialog>("AdventureOpenBoxDialog");
    registry.Add<BoxController>("BoxController");
    registry.Add<BoxSlot>("BoxSlot");
}

// The three end dialogs are separate classes under separate names, and the choice between them is
// not made here. The underscore belongs to the string.
void AddSettlement(ComponentRegistry& registry) {
    registry.Add<ActivityAdventureEndDialog_IAP>("ActivityAdventureEndDialog_IAP");
    registry.Add<ActivityAdventureEndDialog_NoIAP>("ActivityAdventureEndDialog_NoIAP");
    registry.Add<ActivityAdventureEndDialog_NoReward>("ActivityAdventureEndDialog_NoReward");
    registry.Add<RewardAmounts>("RewardAmounts");
    registry.Add<SettledChests>("SettledChests");
}

// Runs with or without `--console`. That flag decides only whether the constructor of
// `Application` instantiates the "Console" template, which is why the console's components can be
// registered unconditionally.
void AddDesktop(ComponentRegistry& registry) {
    RegisterConsoleComponents(registry);
    RegisterHostComponents(registry);
}

}  // namespace

void RegisterComponents() {
    ComponentRegistry& registry = ComponentRegistry::Ins();
    // The framework's and the client's components go in ahead of the game's own. This call is
    // given no registry, unlike the ones after it, so it has to find the registry by itself.
    RegisterFrameworkComponents();
    RegisterClientComponents(registry);
    AddWidgets(registry);
    AddAudio(registry);
    AddCurrency(registry);
    AddPlay(registry);
    AddResults(registry);
    AddHome(registry);
    AddTasksAndSettings(registry);
    AddJigsaw(registry);
    AddShop(registry);
    AddKeyShop(registry);
    AddActivityHub(registry);
    AddPictureActivity(registry);
    AddChallengeActivity(registry);
    AddAdventureMap(registry);
    AddChests(registry);
    AddSettlement(registry);
    AddDesktop(registry);
}

}  // namespace tallygrid
