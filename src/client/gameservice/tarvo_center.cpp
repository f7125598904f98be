/*
 * Keeps play sessions in an event log and talks to the game service from the frame update, which
 * does nothing before Init. The session file is rewritten every few seconds with the current time,
 * and ResumeSession compares that time with the clock to tell a short absence from an ended
 * session. SendLogs takes a batch from the log, and OnUploadReply keeps or drops it and passes on
 * the settings that came with the answer, which can change the heartbeat and the configuration.
 */
#include "client/gameservice/tarvo_center.h"

#include <algorithm>

#include "client/core/service_addresses.h"
#include "client/gameservice/tarvo_files.h"
#include "client/gameservice/tarvo_migration.h"
#include "engine/platform/device.h"
#include "engine/platform/frame_time.h"
#include "engine/platform/log.h"
#include "engine/platform/preferences.h"
#include "engine/platform/random.h"
#include "engine/platform/wall_clock.h"
#include "engine/platform/web_form.h"

namespace tallygrid {
namespace {

constexpr float CheckSendLogPeriod = 1;
constexpr float SetAlivePeriod = 5;

// Moves the timer on by this frame. True, and the timer starts again, when its period is over.
bool Elapses(float& timer, float period) {
    timer += frame_time::UnscaledDelta();
    if (timer < period) return false;
    // The excess is not carried over, so a timer that starts at Overdue, or one after a very long
    // frame, fires once and not several times in a row.
    timer = 0;
    return true;
}

bool OpensSession(const JToken& entry) {
    return entry.Get("type").OptString() == "open";
}

void NoteAlive() {
    preferences::SetString(TarvoAliveKey, std::to_string(wall_clock::UnixSeconds()));
}

}  // namespace

Signal<const JObject&> TarvoCenter::OnConfigInited;

void TarvoCenter::Init(TarvoConfig config) {
    TarvoCenter& center = Ins();
    center._appConfig = std::move(config);
    center.ResumeSession();
    // Returning from a pause runs Init again, so listeners must cope with hearing the same
    // configuration more than once.
    OnConfigInited.Emit(center._config);
}

void TarvoCenter::SetAccount(const std::string& uid, const std::string& name) {
    TarvoCenter& center = Ins();
    if (uid == center._curUid) return;
    const std::int64_t now = wall_clock::UnixSeconds();
    // The first account joins the session that is already running; only a change from an account
    // that was set closes it.
    if (!center._curUid.empty()) {
        center.CloseSession(now);
        center.StartSession();
    }
    center._curUid = uid;
    center._log.AddLog(
        {{"type", "login"}, {"time", now}, {"sid", center._sessionID}, {"uid", uid}, {"name", name}});
}

void TarvoCenter::RequestAPI(const std::string& action, const JObject& parameters, TarvoCallback callback) {
    // The center runs the task, so the callback may come after the screen that asked has closed.
    Ins().StartTask(tarvo_api::Request(action, parameters, std::move(callback)));
}

void TarvoCenter::CheckFeedbackRedPoint(std::function<void(bool)> callback) {
    const TarvoConfig app = AppConfig().value_or(TarvoConfig());
    // A failed call leaves Result a JNone, which reads as false, so the errors need no look here.
    // Before the first Init the request goes out with empty app and device ids.
    RequestAPI(
        "Feedback.RedPoint", {{"appId", app.AppID}, {"udid", app.UDID}, {"uid", CurUid()}},
        [callback = std::move(callback)](const TarvoReply& reply) { callback(reply.Result.OptBool()); });
}

std::optional<TarvoConfig> TarvoCenter::AppConfig() {
    // Asking through Existing does not create the center, which would read its files in OnCreate.
    return Existing() ? Existing()->_appConfig : std::nullopt;
}

std::string TarvoCenter::CurUid() {
    return Existing() ? Existing()->_curUid : std::string();
}

JObject TarvoCenter::Config() {
    // Until something has created the center this is empty, even when a configuration is stored.
    return Existing() ? Existing()->_config : JObject();
}

std::string TarvoCenter::CheckUpdateURL() {
    return tarvo_api::IsConfigured() ? ServiceAddresses::Ins().Game + "/api/update/check" : std::string();
}

std::string TarvoCenter::FeedBackURL() {
    if (!tarvo_api::IsConfigured()) return {};
    std::string url = ServiceAddresses::Ins().Game + "/feedback?";
    // Each part ends in "&", so that "uid=" fits on whether or not Init has supplied the ids.
    if (const auto app = AppConfig())
        url += fmt::format("appId={}&udid={}&", EscapeUrl(app->AppID), EscapeUrl(app->UDID));
    return url + "uid=" + EscapeUrl(CurUid());
}

void TarvoCenter::OnCreate() {
    Singleton::OnCreate();
    MigrateTarvoPreferences();
    // The stored values let heartbeats and Config() work before the service has answered in this
    // run.
    _hbInterval = tarvo_files::ReadObject(tarvo_files::Param)["hbInterval"].OptInt();
    _config = tarvo_files::ReadObject(tarvo_files::Config);
    _log.Open();
}

void TarvoCenter::OnUpdate() {
    // SendLogs reads _appConfig without a test of its own and relies on this one.
    if (!_appConfig) return;
    if (tarvo_api::IsConfigured() && device::IsNetworkReachable()) UpdateReports();
    // Goes on without a network or a service, since resuming the session depends on it.
    if (Elapses(_setAliveTimer, SetAlivePeriod)) WriteSession();
}

void TarvoCenter::OnApplicationPause(bool paused) {
    if (paused) {
        NoteAlive();
    } else if (_appConfig) {
        // Init decides anew whether the absence was short enough to go on with the session.
        Init(*_appConfig);
    }
}

void TarvoCenter::OnApplicationQuit() {
    NoteAlive();
}

void TarvoCenter::OnDestroy() {
    Singleton::OnDestroy();
    NoteAlive();
}

void TarvoCenter::ResumeSession() {
    const JObject stored = tarvo_files::ReadObject(tarvo_files::Session);
    _sessionID = stored["se"].OptString();
    _sessionStart = stored["start"].OptLong();
    const std::int64_t lastAlive = stored["last"].OptLong();
    const std::int64_t now = wall_clock::UnixSeconds();

    // With a start of 1000 and a last sign of life at 1500, the session goes on at 1520, as 1500
    // is not below 1490. At 1600 it is closed and a new one starts. At 1400 the clock has been set
    // back, so the stored times mean nothing and a new session starts without a close entry.
    const bool isCredible = !_sessionID.empty() && _sessionStart <= lastAlive && lastAlive <= now;
    if (isCredible && lastAlive >= now - SESSION_INTERVAL) return;
    // Closed at the last sign of life and not now, so the absence does not count as play.
    if (isCredible) CloseSession(lastAlive);
    StartSession();
}

void TarvoCenter::StartSession() {
    _sessionID = random::Guid();
    _sessionStart = wall_clock::UnixSeconds();
    // Written at once, so that a run that ends before the next periodic write still leaves the new
    // session to resume.
    WriteSession();
    JObject entry{{"type", "open"}, {"sid", _sessionID}, {"time", _sessionStart}};
    if (!_curUid.empty()) entry["uid"] = _curUid;
    _log.AddLog(entry);
}

// Leaves _sessionID as it is, so it must run before StartSession replaces the id.
void TarvoCenter::CloseSession(std::int64_t time) {
    _log.AddLog({{"type", "close"}, {"sid", _sessionID}, {"time", time}});
}

void TarvoCenter::WriteSession() const {
    // Replaces the time by which ResumeSession judges the absence, so it must not run before that
    // has read the file.
    tarvo_files::Write(
        tarvo_files::Session,
        JObject{{"se", _sessionID}, {"start", _sessionStart}, {"last", wall_clock::UnixSeconds()}});
}

void TarvoCenter::UpdateReports() {
    if (Elapses(_checkSendLogTimer, CheckSendLogPeriod)) {
        const std::int64_t now = wall_clock::UnixSeconds();
        // The time is noted when an upload starts, whatever its outcome, so a failed one is
        // repeated after the same interval. When there was nothing to send it stays, and the log
        // is looked at again a second later.
        if (now - _lastSendLog > LOG_SEND_INTERVAL && SendLogs()) _lastSendLog = now;
    }
    // Without the first test an interval of 0 would send a heartbeat in every frame.
    if (_hbInterval > 0 && Elapses(_heartbeatTimer, static_cast<float>(_hbInterval))) {
        RequestAPI("Report.Alive", {{"sessionId", _sessionID}}, nullptr);
    }
}

bool TarvoCenter::SendLogs() {
    const JArray batch = _log.TakeBatch();
    if (!batch) return false;

    JObject parameters{{"logs", batch}, {"time", wall_clock::UnixSeconds()}};
    // The details of the app and device go along only when the batch opens a session; the other
    // entries are tied to theirs by "sid".
    if (std::any_of(batch.begin(), batch.end(), OpensSession)) {
        if (_appConfig->AppID.empty()) {
            log::Error("[TarvoCenter] Report failed: AppID is null");
            // Returning false leaves _lastSendLog alone, so the batch is tried again at the next
            // look.
            _log.KeepBatch();
            return false;
        }
        parameters["appId"] = _appConfig->AppID;
        parameters["pkgType"] = _appConfig->PkgType;
        parameters["pkgVersion"] = _appConfig->PkgVersion;
        parameters["udid"] = _appConfig->UDID;
        parameters["info"] = _appConfig->DeviceInfo;
    }
    RequestAPI("Report.Upload", parameters, std::bind_front(&TarvoCenter::OnUploadReply, this));
    return true;
}

void TarvoCenter::OnUploadReply(const TarvoReply& reply) {
    if (reply.NetworkError) log::Error("[TarvoCenter] Report failed: {}", *reply.NetworkError);
    if (reply.ServiceError) log::Error("[TarvoCenter] Report error: {}", *reply.ServiceError);

    // A batch that the service itself refused would only be refused again.
    const bool reachedService = !reply.NetworkError && !reply.IsMalformed;
    // A malformed answer also has a ServiceError, but it does not show that the service has seen
    // the batch, so the batch is kept as after a network error.
    if (!reachedService) {
        _log.KeepBatch();
        return;
    }
    _log.DropBatch();
    if (reply.Result.IsObject()) TakeSettings(reply.Result.AsObject());
}

void TarvoCenter::TakeSettings(const JObject& result) {
    // The running timer is not reset: if it stands at 40 when the interval falls from 60 to 30,
    // the next heartbeat goes out at the next update. The file is written only on a change, not
    // after every upload.
    if (const int interval = result["hbTime"].OptInt(); interval != _hbInterval) {
        _hbInterval = interval;
        tarvo_files::Write(tarvo_files::Param, JObject{{"hbInterval", interval}});
    }
    if (const JObject config = result["config"].GetObject()) {
        // Stored before the signal, so that listeners who call Config() get the new one. An answer
        // without a "config" object leaves the old one in use.
        _config = config;
        tarvo_files::Write(tarvo_files::Config, config);
        OnConfigInited.Emit(config);
    }
}

}  // namespace tallygrid
