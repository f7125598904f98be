/*
 * Defines the game's named events and the way they are reported. Param turns a flat list into a
 * parameter object, and Trigger hands that object and the event's id to the analytics module,
 * which passes them on to the host. The constants are static members, so a new event needs a
 * declaration in the class as well as a definition here.
 */
#include "client/analytics/stat_event.h"

#include <stdexcept>

#include "client/analytics/analytcs_module.h"
#include "client/core/client.h"
#include "engine/platform/log.h"

namespace tallygrid {

// An event that is triggered before the client or its analytics module exists is dropped silently,
// so callers need no check of their own.
void StatEvent::Trigger(const JObject& parameters) const {
    if (Client::Ins && Client::Ins->Analytcs) Client::Ins->Analytcs->Event(std::string(_id), parameters);
}

// Reads the list as alternating keys and values: "level", 5, "mode", "easy" gives level 5 and mode
// "easy". Values go in as they are; it is AnalytcsModule::Event that later turns those other than
// numbers into text.
JObject StatEvent::Param(const JArray& list) {
    if (list.Count() % 2 != 0) log::Error("Param should be pair!");
    JObject parameters;
    // The bound i + 1 keeps a last key without a value out. Of three elements only the first two
    // are used, after the error has been logged, and an empty list gives an object without
    // members.
    for (int i = 0; i + 1 < list.Count(); i += 2) {
        const std::string key = list[i].ToString();
        // A repeated key throws instead of replacing the earlier value, so the caller gets no
        // object at all.
        if (!parameters[key].IsNone())
            throw std::invalid_argument("the parameter " + key + " is given twice");
        parameters.Add(key, list[i + 1]);
    }
    return parameters;
}

// The text in braces is the id that gets reported, not the member's name. Renaming a member
// changes nothing for the host, while editing the text reports a different event.
const StatEvent StatEvent::Level_Start{"Level_Start"};
const StatEvent StatEvent::Level_Success{"Level_Success"};
const StatEvent StatEvent::Level_Failed{"Level_Failed"};
// The difficulty is part of the id here and not a parameter. These variants have a start and a
// success each; the one id for a failure is the general Level_Failed.
const StatEvent StatEvent::Level_Start_soeasy{"Level_Start_soeasy"};
const StatEvent StatEvent::Level_Success_soeasy{"Level_Success_soeasy"};
const StatEvent StatEvent::Level_Start_easy{"Level_Start_easy"};
const StatEvent StatEvent::Level_Success_easy{"Level_Success_easy"};
const StatEvent StatEvent::Level_Start_medium{"Level_Start_medium"};
const StatEvent StatEvent::Level_Success_medium{"Level_Success_medium"};
const StatEvent StatEvent::Level_Start_hard{"Level_Start_hard"};
const StatEvent StatEvent::Level_Success_hard{"Level_Success_hard"};
const StatEvent StatEvent::Level_Start_veryhard{"Level_Start_veryhard"};
const StatEvent StatEvent::Level_Success_veryhard{"Level_Success_veryhard"};
// Activity levels have ids of their own, apart from the general Level_Start and Level_Success.
const StatEvent StatEvent::ActivityLevel_Start{"ActivityLevel_Start"};
const StatEvent StatEvent::ActivityLevel_Success{"ActivityLevel_Success"};
const StatEvent StatEvent::Level_Start_new{"Level_Start_new"};
const StatEvent StatEvent::Level_Success_new{"Level_Success_new"};
const StatEvent StatEvent::Level_Start_one{"Level_Start_one"};
const StatEvent StatEvent::Level_Success_one{"Level_Success_one"};

// Runes are split by action: Seek and Magnet have an id for buying, while Back, Regain and Restart
// have one for use.
const StatEvent StatEvent::Buy_Seek_Rune{"Buy_Seek_Rune"};
const StatEvent StatEvent::Buy_Magnet_Rune{"Buy_Magnet_Rune"};
const StatEvent StatEvent::Use_Back_Rune{"Use_Back_Rune"};
const StatEvent StatEvent::Use_Regain_Rune{"Use_Regain_Rune"};
const StatEvent StatEvent::Use_Restart_Rune{"Use_Restart_Rune"};
// The occasion stands before Start here, unlike in Level_Start_easy, and there is no matching
// success id. The Halloween event below follows the same pattern.
const StatEvent StatEvent::Level_Christmas_Start{"Level_Christmas_Start"};
const StatEvent StatEvent::Button_Receive_Click{"Button_Receive_Click"};
const StatEvent StatEvent::Button_Abandon_Click{"Button_Abandon_Click"};
const StatEvent StatEvent::Level_Halloween_Start{"Level_Halloween_Start"};

const StatEvent StatEvent::ActivityAdventureLevel_Start{"ActivityAdventureLevel_Start"};
const StatEvent StatEvent::ActivityAdventureLevel_Success{"ActivityAdventureLevel_Success"};
const StatEvent StatEvent::Enter_Activity_First{"Enter_Activity_First"};
// Chapters 2 and 3 have an id each, and there is none for chapter 1.
const StatEvent StatEvent::Activity_Chapter2_Unclock{"Activity_Chapter2_Unclock"};
const StatEvent StatEvent::Activity_Chapter3_Unclock{"Activity_Chapter3_Unclock"};
// The kind of chest is told by the id, so each kind needs its own constant.
const StatEvent StatEvent::Ordinary_Chest_Open{"Ordinary_Chest_Open"};
const StatEvent StatEvent::Premium_Chest_Open{"Premium_Chest_Open"};
const StatEvent StatEvent::Medium_Chest_Open{"Medium_Chest_Open"};
const StatEvent StatEvent::Deluxe_Chest_Open{"Deluxe_Chest_Open"};

// Rewarded adverts come in pairs of a click and a finish. Trigger sends one event for each call,
// so the Any pair is not reported by triggering a specific one; a caller that wants both has to
// trigger both.
const StatEvent StatEvent::Ad_Reward_Any_Click{"Ad_Reward_Any_Click"};
const StatEvent StatEvent::Ad_Reward_Any_Finish{"Ad_Reward_Any_Finish"};
const StatEvent StatEvent::Ad_Reward_GetCoin_Click{"Ad_Reward_GetCoin_Click"};
const StatEvent StatEvent::Ad_Reward_GetCoin_Finish{"Ad_Reward_GetCoin_Finish"};
const StatEvent StatEvent::Ad_Reward_GetDiamonds_Click{"Ad_Reward_GetDiamonds_Click"};
const StatEvent StatEvent::Ad_Reward_GetDiamonds_Finish{"Ad_Reward_GetDiamonds_Finish"};
const StatEvent StatEvent::Ad_Reward_TripleReward_Click{"Ad_Reward_TripleReward_Click"};
const StatEvent StatEvent::Ad_Reward_TripleReward_Finish{"Ad_Reward_TripleReward_Finish"};
const StatEvent StatEvent::Ad_Reward_CD_Click{"Ad_Reward_CD_Click"};
const StatEvent StatEvent::Ad_Reward_CD_Finish{"Ad_Reward_CD_Finish"};
// These two stand alone, without a click and finish pair.
const StatEvent StatEvent::Ad_Is_Play{"Ad_Is_Play"};
const StatEvent StatEvent::Ad_Is_Win_Play{"Ad_Is_Win_Play"};

const StatEvent StatEvent::Rate_Game_Good{"Rate_Game_Good"};
const StatEvent StatEvent::Rate_Game_Bad{"Rate_Game_Bad"};

// A C++ name cannot begin with a digit, so member and id differ in word order:
// Diamonds_300_Buy_Click reports "300_Diamonds_Buy_Click". A search for the reported id finds this
// definition but not the places that use the member.
const StatEvent StatEvent::Diamonds_300_Buy_Click{"300_Diamonds_Buy_Click"};
const StatEvent StatEvent::Diamonds_300_Buy_Finish{"300_Diamonds_Buy_Finish"};
const StatEvent StatEvent::Diamonds_400_Buy_Click{"400_Diamonds_Buy_Click"};
const StatEvent StatEvent::Diamonds_400_Buy_Finish{"400_Diamonds_Buy_Finish"};
const StatEvent StatEvent::Diamonds_1000_Buy_Click{"1000_Diamonds_Buy_Click"};
const StatEvent StatEvent::Diamonds_1000_Buy_Finish{"1000_Diamonds_Buy_Finish"};
const StatEvent StatEvent::Diamonds_2200_Buy_Click{"2200_Diamonds_Buy_Click"};
const StatEvent StatEvent::Diamonds_2200_Buy_Finish{"2200_Diamonds_Buy_Finish"};
const StatEvent StatEvent::Diamonds_7200_Buy_Click{"7200_Diamonds_Buy_Click"};
const StatEvent StatEvent::Diamonds_7200_Buy_Finish{"7200_Diamonds_Buy_Finish"};
// The coin packs swap the amount and the word in the same way, up to Coins_48000.
const StatEvent StatEvent::Coins_1000_Buy_Click{"1000_Coins_Buy_Click"};
const StatEvent StatEvent::Coins_1000_Buy_Finish{"1000_Coins_Buy_Finish"};
const StatEvent StatEvent::Coins_2800_Buy_Click{"2800_Coins_Buy_Click"};
const StatEvent StatEvent::Coins_2800_Buy_Finish{"2800_Coins_Buy_Finish"};
const StatEvent StatEvent::Coins_6800_Buy_Click{"6800_Coins_Buy_Click"};
const StatEvent StatEvent::Coins_6800_Buy_Finish{"6800_Coins_Buy_Finish"};
const StatEvent StatEvent::Coins_15000_Buy_Click{"15000_Coins_Buy_Click"};
const StatEvent StatEvent::Coins_15000_Buy_Finish{"15000_Coins_Buy_Finish"};
const StatEvent StatEvent::Coins_48000_Buy_Click{"48000_Coins_Buy_Click"};
const StatEvent StatEvent::Coins_48000_Buy_Finish{"48000_Coins_Buy_Finish"};
// From here on, member and id are the same text again.
const StatEvent StatEvent::VIP_Week_Buy_Click{"VIP_Week_Buy_Click"};
const StatEvent StatEvent::VIP_Week_Buy_Finish{"VIP_Week_Buy_Finish"};
const StatEvent StatEvent::Super_Gift_Buy_Click{"Super_Gift_Buy_Click"};
const StatEvent StatEvent::Super_Gift_Buy_Finish{"Super_Gift_Buy_Finish"};
const StatEvent StatEvent::Special_Gift_Buy_Click{"Special_Gift_Buy_Click"};
const StatEvent StatEvent::Special_Gift_Buy_Finish{"Special_Gift_Buy_Finish"};
// The number follows the word in these ids, so no swap is needed. One key is written Key1, while
// the larger packs use the plural, as in Keys3.
const StatEvent StatEvent::Key1_Buy_Click{"Key1_Buy_Click"};
const StatEvent StatEvent::Key1_Buy_Finish{"Key1_Buy_Finish"};
const StatEvent StatEvent::Keys3_Buy_Click{"Keys3_Buy_Click"};
const StatEvent StatEvent::Keys3_Buy_Finish{"Keys3_Buy_Finish"};
const StatEvent StatEvent::Keys5_Buy_Click{"Keys5_Buy_Click"};
const StatEvent StatEvent::Keys5_Buy_Finish{"Keys5_Buy_Finish"};
const StatEvent StatEvent::Keys7_Buy_Click{"Keys7_Buy_Click"};
const StatEvent StatEvent::Keys7_Buy_Finish{"Keys7_Buy_Finish"};
// A separate family from the key packs above: it covers 1, 2 and 3, and keeps the singular
// throughout, so LackKey3 stands beside Keys3.
const StatEvent StatEvent::LackKey1_Buy_Click{"LackKey1_Buy_Click"};
const StatEvent StatEvent::LackKey1_Buy_Finish{"LackKey1_Buy_Finish"};
const StatEvent StatEvent::LackKey2_Buy_Click{"LackKey2_Buy_Click"};
const StatEvent StatEvent::LackKey2_Buy_Finish{"LackKey2_Buy_Finish"};
const StatEvent StatEvent::LackKey3_Buy_Click{"LackKey3_Buy_Click"};
const StatEvent StatEvent::LackKey3_Buy_Finish{"LackKey3_Buy_Finish"};

}  // namespace tallygrid
