#pragma once

namespace tallygrid {

// Names and numbers that several modules agree on.
struct Defines {
    // Keys of encrypted preferences.
    static constexpr const char* SettingUDID = "UDID";
    static constexpr const char* SettingVibration = "SettingVibration";

    // Events of the host application.
    static constexpr const char* LogoutEvent = "User.Logout";
    static constexpr const char* IAPUpdateEvent = "IAP.Update";
    static constexpr const char* IAPResultEvent = "IAP.Result";
    static constexpr const char* ConfigUpdateEvent = "Config.Update";

    static constexpr int MaxStrength = 30;
    static constexpr int StrengthInterval = 180;
    static constexpr int FullStrengthCost = 100;
    static constexpr int LevelStrengthCost = 5;
    static constexpr int DailyCoinAward = 30;
    static constexpr int TipsCoinCost = 50;
};

}  // namespace tallygrid
