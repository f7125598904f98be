#pragma once

#include "client/core/client_event.h"

namespace tallygrid {

// The client events of the progress module, reached as `GameModule::EventOn...`. They carry no arguments
// unless these are listed.
struct GameEvents {
    // [bool isPlayAni]
    static inline const ClientEvent EventOnRefreshCoin;
    // None for a plain refresh. An animated gain raises it twice: from the bag with [true, int old amount],
    // then from the stamina with [true, int old value, true].
    static inline const ClientEvent EventOnRefreshStamina;
    static inline const ClientEvent EventOnRefreshKey;
    // A chest came or went.
    static inline const ClientEvent EventOnRefreshAdventureBox;

    // After a win: the catalogue or the challenge page picks its next level, or scrolls to the next page.
    static inline const ClientEvent EventOnRefreshSelectLevel;
    static inline const ClientEvent EventOnRefreshSelectLevelPro;
    static inline const ClientEvent EventOnGuideScrollNextPuzzle;
    static inline const ClientEvent EventOnScrollToLatestPro;
    // [int puzzle ID]
    static inline const ClientEvent EventOnUnlockPuzzle;
    static inline const ClientEvent EventOnRefreshPuzzle;
    static inline const ClientEvent EventOnRefreshPro;
    static inline const ClientEvent EventOnRefreshPictureActScroll;
    // [int picture ID]
    static inline const ClientEvent EventOnRefreshPictureActFinishNum;
    static inline const ClientEvent EventOnRefreshJigsawPieceList;
    static inline const ClientEvent EventOnRefreshWeeklyTaskList;

    // [bool isVip]
    static inline const ClientEvent EventOnChangeVip;
    static inline const ClientEvent EventOnRefreshFreeDiamond;
    static inline const ClientEvent EventOnRefreshShopPrice;
    // A counter of the currency bar was tapped.
    static inline const ClientEvent EventOnBuyDiamond;
    static inline const ClientEvent EventOnBuyCoin;

    static inline const ClientEvent EventOnRefreshJigsawRedPoint;
    static inline const ClientEvent EventOnRefreshActivityRedPoint;
    static inline const ClientEvent EventOnRefreshNewActivityHintBubble;
    // [int page, a `MenuType`]
    static inline const ClientEvent EventOnChangeMainBoardPage;

    static inline const ClientEvent EventOnRefreshAdventureCountDownTime;
    static inline const ClientEvent EventOnCloseActivityAdventure;
    static inline const ClientEvent EventOnShowActivityAdventure;
    // The season has ended, and its settlement is due.
    static inline const ClientEvent EventOnAdventureSettleAccounts;
    static inline const ClientEvent EventOnAdventureKeyGuide;
    static inline const ClientEvent EventOnPauseActivityAdventure;
    static inline const ClientEvent EventOnResumeActivityAdventure;
    static inline const ClientEvent EventOnRefreshAdventureActScroll;
    static inline const ClientEvent EventOnAdventureLevelComplete;
    static inline const ClientEvent EventOnRefreshAdventureBoxGrid;
    static inline const ClientEvent EventOnUnlockAdventure;
    static inline const ClientEvent EventOnShowAdventureStartGameGuide;
    static inline const ClientEvent EventOnCompleteAdventureStartGameGuide;
    // [bool keep only the current page visible]
    static inline const ClientEvent EventOnChangeAdventureCellPage;
    static inline const ClientEvent EventOnChangeAdventurePageStart;

    // A new local day has begun.
    static inline const ClientEvent EventOnTomorrow;
    static inline const ClientEvent EventOnRefreshRemoveAds;
};

}  // namespace tallygrid
