/*
 * Gives analytics events named constants that carry nothing but an id, so callers pick an event
 * and add parameters at the moment of reporting. Parameters come either as a finished JSON object
 * or as a flat run of keys and values. The second form packs the run into an array, has it paired
 * into an object and passes that to the first form, so both leave by the same way. An event has no
 * state that changes, so one constant serves for repeated reports.
 */
#pragma once

#include <string_view>

#include "framework/json/json.h"

namespace tallygrid {

// The fixed vocabulary of analytics events that the game reports to the host. Without a client nothing is
// reported.
//
//     StatEvent::Level_Success.Trigger("id", level, "time", seconds);
class StatEvent {
public:
    // The event keeps a view and copies no characters, so `id` has to outlive it; a string literal
    // does. As the constructor is constexpr, an event defined from a literal is ready before
    // dynamic initialisation and can be used by other static objects.
    constexpr explicit StatEvent(std::string_view id) : _id(id) {}

    std::string_view Id() const { return _id; }

    // The default is an empty handle, so a call without arguments passes no parameters. The method
    // is const because the events below are.
    void Trigger(const JObject& parameters = nullptr) const;
    // Takes key, value, key, value and so on.
    template <class... Values>
    void Trigger(std::string_view key, const Values&... rest) const {
        // The array keeps the order of the arguments, so each value stands behind its key: ("id",
        // 7, "time", 42) becomes ["id", 7, "time", 42] and then {"id": 7, "time": 42}. The outer
        // call takes the JObject overload, an exact match, so the template does not call itself.
        // Pairing comes first, so a repeated key throws to the caller before anything is reported.
        Trigger(Param(JArray{JToken(key), JToken(rest)...}));
    }

    // Pairs keys and values. An odd last one is logged and dropped; a repeated key throws.
    static JObject Param(const JArray& list);

    // Levels.
    static const StatEvent Level_Start;
    // These are declarations only, because the class is still incomplete inside its own body. A
    // new event also needs one definition in a source file, or using it fails to link.
    static const StatEvent Level_Success;
    static const StatEvent Level_Failed;
    static const StatEvent Level_Start_soeasy;
    static const StatEvent Level_Success_soeasy;
    static const StatEvent Level_Start_easy;
    static const StatEvent Level_Success_easy;
    static const StatEvent Level_Start_medium;
    static const StatEvent Level_Success_medium;
    static const StatEvent Level_Start_hard;
    static const StatEvent Level_Success_hard;
    static const StatEvent Level_Start_veryhard;
    static const StatEvent Level_Success_veryhard;
    static const StatEvent ActivityLevel_Start;
    static const StatEvent ActivityLevel_Success;
    static const StatEvent Level_Start_new;
    static const StatEvent Level_Success_new;
    static const StatEvent Level_Start_one;
    static const StatEvent Level_Success_one;

    // Aids, holiday puzzles and offers.
    static const StatEvent Buy_Seek_Rune;
    static const StatEvent Buy_Magnet_Rune;
    static const StatEvent Use_Back_Rune;
    static const StatEvent Use_Regain_Rune;
    static const StatEvent Use_Restart_Rune;
    static const StatEvent Level_Christmas_Start;
    static const StatEvent Button_Receive_Click;
    static const StatEvent Button_Abandon_Click;
    static const StatEvent Level_Halloween_Start;

    // The adventure.
    static const StatEvent ActivityAdventureLevel_Start;
    static const StatEvent ActivityAdventureLevel_Success;
    static const StatEvent Enter_Activity_First;
    static const StatEvent Activity_Chapter2_Unclock;
    static const StatEvent Activity_Chapter3_Unclock;
    static const StatEvent Ordinary_Chest_Open;
    static const StatEvent Premium_Chest_Open;
    static const StatEvent Medium_Chest_Open;
    static const StatEvent Deluxe_Chest_Open;

    // Adverts.
    static const StatEvent Ad_Reward_Any_Click;
    // Nothing in the type ties a click to its finish: they are separate constants, and each has to
    // be triggered by itself.
    static const StatEvent Ad_Reward_Any_Finish;
    static const StatEvent Ad_Reward_GetCoin_Click;
    static const StatEvent Ad_Reward_GetCoin_Finish;
    static const StatEvent Ad_Reward_GetDiamonds_Click;
    static const StatEvent Ad_Reward_GetDiamonds_Finish;
    static const StatEvent Ad_Reward_TripleReward_Click;
    static const StatEvent Ad_Reward_TripleReward_Finish;
    static const StatEvent Ad_Reward_CD_Click;
    static const StatEvent Ad_Reward_CD_Finish;
    static const StatEvent Ad_Is_Play;
    static const StatEvent Ad_Is_Win_Play;

    // The rating prompt.
    static const StatEvent Rate_Game_Good;
    static const StatEvent Rate_Game_Bad;

    // Purchases.
    static const StatEvent Diamonds_300_Buy_Click;
    // The amount is part of the name alone. An event holds no price or quantity, so a report that
    // needs them must pass them as parameters.
    static const StatEvent Diamonds_300_Buy_Finish;
    static const StatEvent Diamonds_400_Buy_Click;
    static const StatEvent Diamonds_400_Buy_Finish;
    static const StatEvent Diamonds_1000_Buy_Click;
    static const StatEvent Diamonds_1000_Buy_Finish;
    static const StatEvent Diamonds_2200_Buy_Click;
    static const StatEvent Diamonds_2200_Buy_Finish;
    static const StatEvent Diamonds_7200_Buy_Click;
    static const StatEvent Diamonds_7200_Buy_Finish;
    static const StatEvent Coins_1000_Buy_Click;
    static const StatEvent Coins_1000_Buy_Finish;
    static const StatEvent Coins_2800_Buy_Click;
    static const StatEvent Coins_2800_Buy_Finish;
    static const StatEvent Coins_6800_Buy_Click;
    static const StatEvent Coins_6800_Buy_Finish;
    static const StatEvent Coins_15000_Buy_Click;
    static const StatEvent Coins_15000_Buy_Finish;
    static const StatEvent Coins_48000_Buy_Click;
    static const StatEvent Coins_48000_Buy_Finish;
    static const StatEvent VIP_Week_Buy_Click;
    static const StatEvent VIP_Week_Buy_Finish;
    static const StatEvent Super_Gift_Buy_Click;
    static const StatEvent Super_Gift_Buy_Finish;
    static const StatEvent Special_Gift_Buy_Click;
    static const StatEvent Special_Gift_Buy_Finish;
    static const StatEvent Key1_Buy_Click;
    static const StatEvent Key1_Buy_Finish;
    static const StatEvent Keys3_Buy_Click;
    static const StatEvent Keys3_Buy_Finish;
    static const StatEvent Keys5_Buy_Click;
    static const StatEvent Keys5_Buy_Finish;
    static const StatEvent Keys7_Buy_Click;
    static const StatEvent Keys7_Buy_Finish;
    static const StatEvent LackKey1_Buy_Click;
    static const StatEvent LackKey1_Buy_Finish;
    static const StatEvent LackKey2_Buy_Click;
    static const StatEvent LackKey2_Buy_Finish;
    static const StatEvent LackKey3_Buy_Click;
    static const StatEvent LackKey3_Buy_Finish;

private:
    std::string_view _id;
};

}  // namespace tallygrid
