/*
 * Loads, saves and changes the player's own state, and keeps the stamina and the bag's diamonds in
 * step. Init needs the configuration, the bag and the progress module ready, because it reads the
 * diamonds and the parked chest rewards. The stamina exists only once InitStrength has run; before
 * that, the methods that use it throw std::bad_optional_access. ChangeStamina writes to the bag
 * and saves, while SetStamina does neither, as it serves the bag.
 */
#include "game/player/player_module.h"

#include <algorithm>

#include "client/core/client.h"
#include "client/core/client_config.h"
#include "client/core/defines.h"
#include "client/native/native_module.h"
#include "engine/graphics/graphic.h"
#include "engine/platform/wall_clock.h"
#include "engine/scene/scene.h"
#include "framework/security/player_prefs_aes.h"
#include "framework/util/date_time_ext.h"
#include "game/items/bag_module.h"
#include "game/loading/load_error.h"
#include "game/loading/saved_fields.h"
#include "game/progress/game_module.h"
#include "game/time/s_utility.h"

namespace tallygrid {
namespace {

constexpr int DefaultStrengthMax = 50;
constexpr std::int64_t SecondsPerHour = 3600;

int FreeDiamondLimit() {
    // A negative setting counts as 0, since std::clamp needs a lower bound that is not above the
    // upper one.
    return std::max(Client::Ins->Config->diamonds_reward_limit, 0);
}

// Loading and saving run through the same list, so a name changed here no longer finds what
// earlier saves hold. The free diamond count is a separate argument because it is private to the
// module.
void Fields(PlayerModule& player, int& freeDiamondTimes, auto&& field) {
    field("UnlimitStaminaFinishTimeStamp", player.UnlimitStaminaFinishTimeStamp, 0);
    field("IsVip", player.IsVip, false);
    field("LeftGetFreeDiamondTimes", Amount{freeDiamondTimes}, FreeDiamondLimit());
    field("SpecialGiftBuyTimes", Amount{player.SpecialGiftBuyTimes}, 0);
    field("IsSupperGiftBought", player.IsSupperGiftBought, false);
    field("SupperGiftShowTimes", Amount{player.SupperGiftShowTimes}, 0);
    field("hasArrow_PuzzleBoard", player.hasArrow_PuzzleBoard, false);
    field("hasArrow_JigsawBoard", player.hasArrow_JigsawBoard, false);
}

BagItemInfo& BagEntry(ItemType type) {
    BagItemInfo* entry = Client::Ins->Bag->AcquireItemInfo(type);
    if (!entry) throw LoadError(fmt::format("table Item: no item is of type {}", static_cast<int>(type)));
    return *entry;
}

// The last run ended between showing what bought chests hold and paying it.
void PayParked(ItemType type, int& parked) {
    // std::exchange clears the parked amount before ChangeAmount runs, so a save made during the
    // payment cannot hold it a second time.
    if (parked != 0) BagEntry(type).ChangeAmount(std::exchange(parked, 0), false);
}

}  // namespace

void PlayerModule::Init(const JsonLiteDB&, const JObject& json, Action cb) {
    RunAppTime = SUtility::Stamp_NowDateTime();
    LastShowInterAdsTime = RunAppTime;

    const SavedPart saved = Client::Ins->SavedPartOf(json, ToJsonKey());
    InitStrength(saved.Object("Strength"));
    // Read into a local so that the setter clamps it: 5 saved under a limit since lowered to 3
    // becomes 3.
    int freeDiamondTimes = 0;
    Fields(*this, freeDiamondTimes, FieldReader(saved));
    SetLeftGetFreeDiamondTimes(freeDiamondTimes);
    GameModule::EventOnTomorrow.Register(this, &PlayerModule::RenewFreeDiamonds);

    // Paid after InitStrength, since a change of the bag's diamonds may come back through
    // SetStamina, which needs the stamina.
    PayParked(ItemType::Gold, Client::Ins->Game->AdventureBoxTempGold);
    PayParked(ItemType::Diamond, Client::Ins->Game->AdventureBoxTempDiamond);
    if (cb) cb();
}

// A stamina that cannot be read is seeded from the bag, as one that was never saved.
void PlayerModule::InitStrength(const SavedPart& saved) {
    const ClientConfig& config = *Client::Ins->Config;
    StrengthMax = config["Life_max"].OptInt(DefaultStrengthMax);
    // get_diamonds_count serves as the seconds for one point, and the constructor throws unless it
    // is above 0.
    _strength.emplace(true, StrengthMax, config.get_diamonds_count);

    const int diamonds = BagEntry(ItemType::Diamond).Amount;
    // The test for an empty save comes first, so that a first start is not noted as unreadable.
    if (saved.Names().empty() || !_strength->Init(saved)) _strength->SetValue(diamonds, 0, true);
}

JObject PlayerModule::ToJsonValue() {
    JObject saved{{"Strength", _strength.value().ToJson()}};
    Fields(*this, _leftGetFreeDiamondTimes, FieldWriter(saved));
    return saved;
}

int PlayerModule::GetStamina() const {
    return _strength.value().NowValue();
}

void PlayerModule::ChangeStamina(int value) {
    _strength.value().ChangeValue(value);
    // Taken from the value itself and not from the requested change, so points refilled since the
    // last write reach the bag too, even when the cost was refused.
    BagEntry(ItemType::Diamond).Amount = GetStamina();
    GameModule::EventOnRefreshStamina.Trigger();
    Client::Ins->Save();
}

void PlayerModule::SetStamina(int value, bool isPlayAni) {
    _strength.value().SetValue(value, isPlayAni);
}

int PlayerModule::GetStaminaRestoreNextTime() const {
    return _strength.value().RestoreNextTime();
}

std::int64_t PlayerModule::UnlimitStaminaLeftTime() const {
    return std::max<std::int64_t>(UnlimitStaminaFinishTimeStamp - DateTimeExt::ToTimeStamp(wall_clock::Now()),
                                  0);
}

void PlayerModule::GetUnlimitStaminaTime(std::int64_t seconds) {
    const std::int64_t now = DateTimeExt::ToTimeStamp(wall_clock::Now());
    // Time left is extended, and an expired stamp counts from now: with 100 seconds left, 3600
    // more give 3700.
    UnlimitStaminaFinishTimeStamp = std::max(UnlimitStaminaFinishTimeStamp, now) + seconds;
}

void PlayerModule::AddUnlimitStaminaTime(int hours) {
    if (hours <= 0) return;
    GetUnlimitStaminaTime(hours * SecondsPerHour);
    // What the player holds above the maximum was earned or bought, and stays.
    ChangeStamina(std::max(StrengthMax - GetStamina(), 0));
}

void PlayerModule::SetLeftGetFreeDiamondTimes(int times) {
    _leftGetFreeDiamondTimes = std::clamp(times, 0, FreeDiamondLimit());
    GameModule::EventOnRefreshFreeDiamond.Trigger();
}

void PlayerModule::RenewFreeDiamonds() {
    SetLeftGetFreeDiamondTimes(FreeDiamondLimit());
}

void PlayerModule::GetWeekLyVip() {
    // Listeners hear only the change to VIP, not a repeated call.
    if (IsVip) return;
    IsVip = true;
    GameModule::EventOnChangeVip.Trigger(true);
}

void PlayerModule::Vibration(int duration, int amplitude) {
    if (!PlayerPrefsAES::GetBool(Defines::SettingVibration, true)) return;
    Client::Ins->Native->Vibrator(duration, amplitude);
}

void PlayerModule::ChangeGameBackGroundColor(Color color) {
    const SceneObject* plane = scene::FindWithTag("Plane");
    Graphic* graphic = plane ? plane->GetComponent<Graphic>() : nullptr;
    if (graphic) graphic->SetColor(color);
}

void PlayerModule::ChangeGameBackGroundToNormal() {
    ChangeGameBackGroundColor(Color::White());
}

int PlayerModule::JigsawLoopNums() {
    const SceneObject* content = scene::FindWithTag("JigSawContent");
    return content ? content->ChildCount() : 0;
}

}  // namespace tallygrid
