#pragma once

#include <cstdint>
#include <optional>

#include "client/core/base_module.h"
#include "client/core/client_event.h"
#include "engine/core/color.h"
#include "game/player/strength.h"

namespace tallygrid {

// What belongs to the player but is not progress, saved as "ModPlayer": the stamina, the VIP flag, the free
// diamonds of the day and the counters of the shop's offers. The stamina is the bag's diamonds seen through a
// value that refills; a change of either is written to the other.
class PlayerModule : public Tracked, public BaseModule {
public:
    static inline const ClientEvent CoinChanged;

    void Init(const JsonLiteDB& db, const JObject& json, Action cb) override;
    std::string ToJsonKey() override { return "ModPlayer"; }
    JObject ToJsonValue() override;

    int GetStamina() const;
    // Negative to spend. Test `GetStamina` first: a cost that it does not cover is not taken.
    void ChangeStamina(int value);
    // For the bag, when its diamonds have changed.
    void SetStamina(int value, bool isPlayAni);
    // Seconds until the next point, or 0 when it is not refilling.
    int GetStaminaRestoreNextTime() const;

    bool IsUnlimitStaminaState() const { return UnlimitStaminaLeftTime() > 0; }
    std::int64_t UnlimitStaminaLeftTime() const;
    // Starts or extends the period of unlimited stamina. The second also fills the stamina.
    void GetUnlimitStaminaTime(std::int64_t seconds);
    void AddUnlimitStaminaTime(int hours);

    int LeftGetFreeDiamondTimes() const { return _leftGetFreeDiamondTimes; }
    // Kept between 0 and the configured daily limit.
    void SetLeftGetFreeDiamondTimes(int times);

    // Makes the player a VIP.
    void GetWeekLyVip();

    // Asks the host to vibrate, unless the player has switched that off.
    static void Vibration(int duration, int amplitude);

    // Tint the scene object tagged "Plane", and take the tint off again.
    static void ChangeGameBackGroundColor(Color color);
    static void ChangeGameBackGroundToNormal();
    // The number of jigsaw boards: the children of the scene object tagged "JigSawContent".
    static int JigsawLoopNums();

    // The stamina refills up to this.
    int StrengthMax = 0;
    // A `DateTimeExt` stamp.
    std::int64_t UnlimitStaminaFinishTimeStamp = 0;
    bool IsVip = false;
    int SpecialGiftBuyTimes = 0;
    bool IsSupperGiftBought = false;
    int SupperGiftShowTimes = 0;
    bool hasArrow_PuzzleBoard = false;
    bool hasArrow_JigsawBoard = false;
    // `SUtility` stamps, not saved.
    std::int64_t LastShowInterAdsTime = 0;
    std::int64_t RunAppTime = 0;

private:
    void InitStrength(const SavedPart& saved);
    void RenewFreeDiamonds();

    std::optional<Strength> _strength;
    int _leftGetFreeDiamondTimes = 0;
};

}  // namespace tallygrid
