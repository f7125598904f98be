#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "client/gameservice/tarvo_api.h"
#include "client/gameservice/tarvo_event_log.h"
#include "engine/core/signal.h"
#include "framework/util/singleton.h"

namespace tallygrid {

// How this installation introduces itself to the game service.
struct TarvoConfig {
    std::string AppID;
    std::string UDID;
    std::string PkgType;
    std::string PkgVersion;
    JObject DeviceInfo;
};

// The client of the game service. It follows play sessions in an event log, uploads that in batches, sends
// heartbeats, and keeps the configuration with which the service answers. It makes its own object, which
// outlives a restart of the game.
class TarvoCenter : public AutoSingleton<TarvoCenter> {
public:
    static constexpr const char* ObjectName = "TarvoCenter";
    // A play session survives an absence of up to so many seconds.
    static constexpr int SESSION_INTERVAL = 30;
    // Uploads lie more than so many seconds apart.
    static constexpr int LOG_SEND_INTERVAL = 5;

    // Goes on with the last play session or starts a new one, then raises `OnConfigInited`.
    static void Init(TarvoConfig config);
    // A change from one account to another starts a new play session.
    static void SetAccount(const std::string& uid, const std::string& name);
    // The service trusts every account that it is given, so there is nothing to validate.
    static void SetValid() {}

    static void RequestAPI(const std::string& action, const JObject& parameters, TarvoCallback callback);
    // Whether an answer to the player's feedback waits; false on any failure.
    static void CheckFeedbackRedPoint(std::function<void(bool)> callback);

    // Nothing before the first `Init`.
    static std::optional<TarvoConfig> AppConfig();
    static std::string CurUid();
    // The service's configuration, as last received in any run.
    static JObject Config();
    // Both are empty while no game service is configured.
    static std::string CheckUpdateURL();
    static std::string FeedBackURL();

    static Signal<const JObject&> OnConfigInited;

protected:
    void OnCreate() override;
    void OnUpdate() override;
    void OnApplicationPause(bool paused) override;
    void OnApplicationQuit() override;
    void OnDestroy() override;

private:
    // Unlike `Ins`, it makes none.
    static Ref<TarvoCenter> Existing() { return Singleton::Ins(); }

    void ResumeSession();
    void StartSession();
    void CloseSession(std::int64_t time);
    void WriteSession() const;
    void UpdateReports();
    bool SendLogs();
    void OnUploadReply(const TarvoReply& reply);
    void TakeSettings(const JObject& result);

    // More than any period, so that a timer fires in the first frame.
    static constexpr float Overdue = 100;

    std::optional<TarvoConfig> _appConfig;
    std::string _curUid;
    JObject _config;
    std::string _sessionID;
    std::int64_t _sessionStart = 0;
    // In seconds; 0 for no heartbeat.
    int _hbInterval = 0;
    TarvoEventLog _log;
    float _heartbeatTimer = 0;
    float _checkSendLogTimer = Overdue;
    float _setAliveTimer = Overdue;
    std::int64_t _lastSendLog = 0;
};

}  // namespace tallygrid
