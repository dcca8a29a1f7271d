#pragma once
#include <cstdint>
#include <exception>
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "engine/CallHandle.h"
#include "engine/Component.h"
#include "engine/DateTime.h"
#include "engine/Event.h"
#include "sdk/AppInfo.h"
#include "sdk/ConfigResponse.h"
#include "sdk/Environment.h"
#include "sdk/IRovaPipeline.h"
#include "sdk/LoginInfo.h"
#include "sdk/RequestContentType.h"
#include "sdk/RequestInfo.h"
#include "sdk/ResponseResolver.h"
#include "sdk/SDKVersion.h"

namespace engine {
class Scene;
}

namespace Rova::Core {

class IRovaRequestResolver;
class IRovaResponseResolver;

// The publisher SDK's central component: one per process, on an object that survives scene
// loads. Holds the session state (settings, environment, token and login results, timers,
// mediation report), counts seconds, and drives the trackers and the event pipeline on its
// first frame, at physics steps, on pause, resume and quit.
class RovaBehaviour : public engine::Component {
public:
    ~RovaBehaviour() override;

    // ---- events of the SDK (static: subscribers come and go at any time)
    static inline engine::Event<> OnLoginSuccess;
    static inline engine::Event<const std::string&> OnMaintain;
    static inline engine::Event<const std::string&, int64_t, const std::string&> OnApiError;
    static inline engine::Event<const Models::ConfigResponse&> OnGetConfig;

    // ---- virtual operations
    virtual Models::LoginInfo GetLoginInfo(const std::string& appId) = 0;
    void Awake() override;  // creation handler
    void Start() override;  // first frame
    void FixedUpdate() override;
    // The server configuration; onSuccess runs whatever happens, with the reply or the default.
    virtual void GetConfig(std::function<void(const Models::ConfigResponse&)> onSuccess,
                           const std::optional<std::string>& deviceId);
    virtual void Init();
    virtual void Init(const std::string& deviceId);
    virtual void Log(const std::string& message);
    virtual void LogError(const std::string& errorMessage);
    virtual void LogWarning(const std::string& errorMessage);
    virtual void LogException(const std::exception& exception);

protected:
    virtual void LogRequestInfo(const Models::RequestInfo& requestInfo, int64_t responseCode);

public:
    virtual const IRovaRequestResolver& GetRequestResolver() const = 0;
    virtual const IRovaResponseResolver& GetResponseResolver() const = 0;
    void OnApplicationPause(bool pause) override;
    void OnApplicationQuit() override;
    void OnDestroy() override;

    // ---- the registered core
    static RovaBehaviour* GetInstance() { return _instance; }
    static void SetInstance(RovaBehaviour* core) { _instance = core; }

    // ---- the rest of the SDK's hooks into the core's lifecycle (process-wide; nullptr: none)
    static void SetPipeline(std::shared_ptr<IRovaPipeline> pipeline);
    static IRovaPipeline& Pipeline();

    // ---- accessors and plain setters
    bool IsLoggedIn() const { return !_rovaToken.empty(); }
    const std::optional<std::string>& UserId() const { return _userId; }
    int TimeCount() const { return _timeCount; }
    bool IsAllowTracking() const { return _isAllowTracking; }
    bool IsNewUser() const { return _isNewUser; }
    void SetAppId(std::string appId) { _appId = std::move(appId); }
    void SetLogRuntime(bool on) { _logRuntime = on; }
    void SetRequestTimeOut(int seconds) { _requestTimeOut = seconds; }
    void SetBackgroundInterval(int ms) { _backgroundInterval = ms; }
    void SetBackgroundIntervalMax(int ms) { _backgroundIntervalMax = ms; }
    bool AllowLogRuntime() const { return _logRuntime; }
    const std::string& GetAppId() const { return _appId; }
    const std::string& GetAccessToken() const { return _rovaToken; }
    // Written by login; the token lives in memory only and never reaches a log.
    void SetAccessToken(std::string token) { _rovaToken = std::move(token); }
    Models::Environment GetEnvironment() const { return _environment; }
    void SetEnvironment(Models::Environment environment);
    const std::string& GetApplicationFolder() const { return _applicationFolder; }
    const std::optional<engine::DateTime>& GetInstallDate() const { return _installDate; }
    RequestContentType GetRequestContentType() const { return _requestContentType; }
    static const std::optional<Models::ConfigResponse>& GetCurrentConfig() { return _currentConfig; }
    const Resolvers::ResponseResolver* GetResolver() const { return _responseResolver.get(); }
    int GetRequestTimeOut() const { return _requestTimeOut; }
    int GetBackgroundInterval() const { return _backgroundInterval; }
    int GetBackgroundIntervalMax() const { return _backgroundIntervalMax; }
    int GetTotalTimePlay();
    bool IsAllowSendScore() const;
    void ResetTimeSendScore() { _timeSendScore = 0; }
    static std::string GetRovaSDKVersion();
    void SetAdjustInfo(Models::AdjustInfo info);
    void SetIronSourceInfo(Models::Mediations::IronSourceInfo info);
    void SetMAXInfo(Models::Mediations::MAXInfo info);
    void SetAdmobInfo(Models::Mediations::AdmobInfo info, std::string versionSdk);
    void SetFacebookInfo(Models::FacebookInfo info, std::string versionSdk);
    void SetFirebaseInfo(std::string versionSdk) { _sdkVersion.firebaseSdk = std::move(versionSdk); }
    const Models::AppInfo& GetAppInfo() const { return _appInfo; }
    const Models::SDKVersion& GetSDKVersion() const { return _sdkVersion; }

    // ---- operations with behaviour
    // Only the first non-empty value is kept.
    void SetUserClassify(const std::string& userClassify);
    const std::string& GetUserClassify() const { return _userClassify; }
    void SetInstallChannel(const std::string& installChannel);
    std::string GetInstallChannel();
    // The core's login record, made on first use, with the current user class.
    Models::LoginInfo& GetLoginInfo();
    // Device UTC time plus the measured offset to the server.
    engine::DateTime GetServerUtcTime() const;
    void SetDiffSecondWithServer(double seconds) { _diffSecondWithServer = seconds; }
    void InvokeErrorCallback(const Models::RequestInfo& requestInfo, int64_t statusCode, const std::string& error,
                             const std::function<void(int64_t, const std::string&)>& errorCallback);
    void MarkAppPause();
    void OnApplicationResume();
    void SetFunctionGetAdjustId(std::function<std::string()> getter);
    void SetFunctionGetAdjustId(std::function<void(std::function<void(const std::string&)>)> getter);
    std::string GetRovaId();

protected:
    void SetRequestContentType(RequestContentType mode) { _requestContentType = mode; }
    // Announces the production default: environment, event, onSuccess, current configuration.
    void DeliverDefaultConfig(const std::function<void(const Models::ConfigResponse&)>& onSuccess);
    // A request body with the secrets blanked out, for the log.
    static std::string RedactedBody(const std::string& body);

private:
    engine::Routine CountTime();
    engine::Routine DrainQueueOnMainThread(int periodSeconds);
    void OnSceneLoaded(engine::Scene& scene);
    void OnResume();
    void InvokeGetAdjustId();
    void CountAdjustAttempt();
    std::string GetAdjustId();
    void SendRovaIdProperty(const std::string& id);

    std::unique_ptr<Resolvers::ResponseResolver> _responseResolver;
    std::string _appId;
    int _loginRetry = 10;
    bool _logRuntime = false;
    int _requestTimeOut = 2;
    int _backgroundInterval = 5000;
    int _backgroundIntervalMax = 10000;
    int _fileLimitDay = 15;
    Models::Environment _environment = Models::Environment::Production;
    std::optional<Models::LoginInfo> _loginInfo;
    std::string _rovaToken;
    std::string _userClassify;
    int _retryCount = 0;
    bool _shouldRelogin = false;
    engine::DateTime _loginTimestamp;
    RequestContentType _requestContentType = RequestContentType::Json;
    double _diffSecondWithServer = 0;
    float _timeSendScore = 0;
    float _timePlay = 0;
    bool _isTest = false;
    bool _isAllowTracking = false;
    bool _isNewUser = false;
    std::optional<std::string> _userId;
    bool _enableLogError = false;
    std::function<std::string()> _getAdjustIdFunc;
    std::function<void(std::function<void(const std::string&)>)> _getAdjustIdFunc2;
    int _retryAdjustNum = 5;
    int _retryAdjustCount = 0;
    int _adjustInvokeTime = 30;
    std::string _installChannel;
    Models::AppInfo _appInfo;
    Models::SDKVersion _sdkVersion;
    std::string _rovaId;
    std::string _applicationFolder;
    int _timeCount = 0;
    std::optional<engine::DateTime> _installDate;
    engine::Subscription _sceneLoaded;
    bool _running = false;  // the creation handler ran: a core that gave way does nothing
    engine::CallHandle _adjustCall;

    static inline RovaBehaviour* _instance = nullptr;
    static inline std::optional<Models::ConfigResponse> _currentConfig;

protected:
    RovaBehaviour();
};

}  // namespace Rova::Core
