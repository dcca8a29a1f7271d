#pragma once
#include <cstdint>
#include <exception>
#include <functional>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "engine/CallHandle.h"
#include "engine/Component.h"
#include "engine/DateTime.h"
#include "engine/Event.h"
#include "engine/HttpRequest.h"
#include "engine/HttpResponse.h"
#include "engine/Routine.h"
#include "sdk/AppInfo.h"
#include "sdk/ConfigResponse.h"
#include "sdk/EventItem.h"
#include "sdk/EventQueue.h"
#include "sdk/Environment.h"
#include "sdk/IRovaPipeline.h"
#include "sdk/LoginInfo.h"
#include "sdk/RequestContentType.h"
#include "sdk/RequestInfo.h"
#include "sdk/ResponseResolver.h"
#include "sdk/LoginResponse.h"
#include "sdk/RovaSerializer.h"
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
    // The default, for a core that the app starts itself: the loader must not wait meanwhile.
    // The app's own start that ends in the default again raises no second event.
    void AnnounceStartDefault();
    virtual void Init();
    virtual void Init(const std::string& deviceId);
    // Starts the login with this record: budget, first attempt, relogin check.
    void Init(Models::LoginInfo loginInfo);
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

    // ---- transport
    using ErrorCallback = std::function<void(int64_t, const std::string&)>;
    // Decodes a good reply's bytes and hands the result on.
    using BodyHandler = std::function<void(std::span<const uint8_t>)>;

    // The foreground routine: start it on the core. Every failure becomes (status, message):
    // 504 offline, 403 no token when one is required, 502 no reply, 401 (token cleared, login
    // again), 600 maintenance (token cleared, OnMaintain), 500 for an error while handling the
    // reply, any other status with the server's "Message". A reply that cannot be decoded
    // reaches the success callback as nullopt.
    template <class T>
    engine::Routine SendRequest(Models::RequestInfo requestInfo, std::function<void(std::optional<T>)> successCallback,
                                ErrorCallback errorCallback, bool forceAuthen) {
        return SendRequestRaw(std::move(requestInfo), Decoder<T>(std::move(successCallback)), std::move(errorCallback),
                              forceAuthen);
    }
    // A multipart form POST to the record's address; a 401 only clears the token and logs in again.
    template <class T>
    engine::Routine SendMultiPartFormData(std::vector<engine::HttpRequest::Part> formData, Models::RequestInfo requestInfo,
                                          bool forceAuthen, std::function<void(std::optional<T>)> successCallback,
                                          ErrorCallback errorCallback) {
        return SendMultiPartRaw(std::move(formData), std::move(requestInfo), forceAuthen,
                                Decoder<T>(std::move(successCallback)), std::move(errorCallback));
    }
    engine::Routine SendRequestRaw(Models::RequestInfo requestInfo, BodyHandler onSuccess, ErrorCallback errorCallback,
                                   bool forceAuthen);
    engine::Routine SendMultiPartRaw(std::vector<engine::HttpRequest::Part> formData, Models::RequestInfo requestInfo,
                                     bool forceAuthen, BodyHandler onSuccess, ErrorCallback errorCallback);
    // A request record for `url`, or nullopt with one error line when it is not an address (for
    // a host that is not set, the offline notice instead, once per run).
    static std::optional<Models::RequestInfo> MakeRequest(const std::string& url, const std::string& method);
    static constexpr const char* kOfflineNotice =
        "[Rova] no publisher host is set: the SDK works offline until hosts are set";
    // Each start of the SDK may say it once again.
    static void ResetOfflineNotice() { _offlineNoticed = false; }

    // ---- event queue and background transport
    // The process-wide queue of analytics events; producers may be on any thread.
    static EventQueue& RequestQueue();
    static void AddLogRequestToQueue(Models::EventItem eventItem);
    // Stamps the install channel last and appends the event.
    void AddToBatch(std::vector<Models::EventItem>& batch, Models::EventItem item);
    static void StampInstallChannel(Models::EventItem& item, const std::string& installChannel);
    // One background request: `done` gets (success, status) once, on the main thread: 502 offline
    // (nothing sent), 401 without a token when one is required, 500 when no reply came; a 401
    // reply raises the relogin flag at most once in five seconds. Never clears the token.
    using AsyncResult = std::function<void(bool, int)>;
    void SendRequestAsync(Models::RequestInfo requestInfo, std::function<void()> errorCallback, bool forceLogin,
                          AsyncResult done);

    // ---- login
    // One login attempt (budget, country code, MessagePack record).
    void Login();
    // Every successful login reply lands here.
    void ProcessLoginInfo(const std::optional<Models::LoginResponse>& loginResponse);
    // Sends the tester report when the server marked this device as a tester's.
    void SendAppInfo();
    // Posts a saved login record through the background transport: true once the server really answered
    // (2xx or its 500); false when no reply came.
    void SendLoginBackGround(const Models::LoginInfo& loginData, std::function<void(bool)> done);
    // Set by the background transport when a request met 401.
    void SetShouldRelogin(bool value) { _shouldRelogin = value; }
    bool ShouldRelogin() const { return _shouldRelogin; }
    void SetLoginRetry(int retry) { _loginRetry = retry; }
    int GetRetryCount() const { return _retryCount; }
    bool IsLoginPending() const { return _loginInFlight; }
    bool IsTest() const { return _isTest; }
    double GetDiffSecondWithServer() const { return _diffSecondWithServer; }
    bool IsEnableLogError() const { return _enableLogError; }
    // The country lookup's address (a setting of the build; empty: no lookup, empty code).
    void SetGeoLocationUrl(std::string url) { _geoLocationUrl = std::move(url); }
    static constexpr double LoginRetryDelay = 10;  // seconds of game time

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
    // An interval of 0 or less would spin the loop: the previous one stays.
    void SetBackgroundInterval(int ms) {
        if (ms > 0) _backgroundInterval = ms;
    }
    void SetBackgroundIntervalMax(int ms) {
        if (ms > 0) _backgroundIntervalMax = ms;
    }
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
    int GetFileLimitDay() const { return _fileLimitDay; }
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
    bool HasLoginInfo() const { return _loginInfo.has_value(); }
    // Device UTC time plus the measured offset to the server.
    engine::DateTime GetServerUtcTime() const;
    // Server clocks further off than this are refused: the device clock is used instead.
    static constexpr double kMaxServerOffsetSeconds = 5 * 366 * 86400.0;
    static bool IsPlausibleServerOffset(double seconds) {
        return seconds >= -kMaxServerOffsetSeconds && seconds <= kMaxServerOffsetSeconds;
    }
    void SetDiffSecondWithServer(double seconds) { _diffSecondWithServer = seconds; }
    void InvokeErrorCallback(const Models::RequestInfo& requestInfo, int64_t statusCode, const std::string& error,
                             const std::function<void(int64_t, const std::string&)>& errorCallback);
    void MarkAppPause();
    void OnApplicationResume();
    void SetFunctionGetAdjustId(std::function<std::string()> getter);
    void SetFunctionGetAdjustId(std::function<void(std::function<void(const std::string&)>)> getter);
    std::string GetRovaId();

protected:
    template <class T>
    BodyHandler Decoder(std::function<void(std::optional<T>)> successCallback) {
        if (!successCallback) return {};
        return [this, cb = std::move(successCallback)](std::span<const uint8_t> body) {
            const auto* resolver = GetResolver();
            cb(resolver ? RovaSerializer::Deserialize<T>(body, *resolver) : std::nullopt);
        };
    }
    void SetRequestContentType(RequestContentType mode) { _requestContentType = mode; }
    // Announces the production default: environment, event, onSuccess, current configuration.
    void DeliverDefaultConfig(const std::function<void(const Models::ConfigResponse&)>& onSuccess,
                              std::optional<std::string> data = std::nullopt);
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
    void ApplyConfig(const std::string& replyText, const std::function<void(const Models::ConfigResponse&)>& onSuccess);
    void AnnounceConfig(const Models::ConfigResponse& config,
                        const std::function<void(const Models::ConfigResponse&)>& onSuccess, bool isDefault = false);
    void SendLogin(bool afterLookup);
    // SendRequestAsync, with the status of the server's reply as well (0 when none came).
    using BackgroundResult = std::function<void(bool, int, int)>;
    void SendBackground(Models::RequestInfo requestInfo, std::function<void()> errorCallback, bool forceLogin,
                        BackgroundResult done);
    void OnLoginFailed(int64_t status, const std::string& message, bool afterLookup);
    void ScheduleLogin();
    engine::Routine IETryRelogin();
    engine::Routine GetCountryCode(std::function<void(const std::string&)> callback);
    // The checks both foreground routines make before sending; false (failure reported) when the
    // request must not go out. `refusedStatus` is what a refused address reports.
    bool ReadyToSend(Models::RequestInfo& requestInfo, bool forceAuthen, const char* notLoggedMessage,
                     int64_t refusedStatus, const ErrorCallback& errorCallback);
    void ReportFailure(const Models::RequestInfo& requestInfo, int64_t status, const std::string& message,
                       const ErrorCallback& errorCallback);
    static std::string TransportError(const engine::HttpResponse& response);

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
    engine::CallHandle _loginCall;        // the scheduled next attempt
    bool _loginInFlight = false;          // a login request is under way
    engine::RoutineHandle _reloginRoutine;
    std::string _geoLocationUrl;
    // A setting left empty is said once per core, not at every retry.
    bool _noGeoLocationLogged = false;
    bool _defaultAnnouncedAtStart = false;  // and nothing announced since

    static inline RovaBehaviour* _instance = nullptr;
    static inline bool _offlineNoticed = false;
    static inline std::optional<Models::ConfigResponse> _currentConfig;

protected:
    RovaBehaviour();
};

}  // namespace Rova::Core
