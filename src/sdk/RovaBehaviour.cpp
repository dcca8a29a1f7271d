/*
 * Runs the core's lifecycle and passes its moments on to the event pipeline, with the user,
 * channel, clock and Adjust id state that the rest of the SDK reads. Awake prepares the core and
 * registers it, Start loads the trackers and begins sending queued events, and FixedUpdate adds up
 * play time. Pause and quit first let the pipeline record the session, then send or save what is
 * queued. Every pipeline call goes through Pipeline(), so a replacement set with SetPipeline takes
 * effect at the next call. The Adjust id is fetched by delayed attempts that repeat a limited
 * number of times.
 */
#include "sdk/RovaBehaviour.h"

#include <array>
#include <set>

#include "engine/DataFolder.h"
#include "engine/Device.h"
#include "engine/Engine.h"
#include "engine/JsonUtil.h"
#include "engine/Log.h"
#include "engine/Prefs.h"
#include "engine/Scene.h"
#include "engine/SceneManager.h"
#include "engine/WallClock.h"
#include "sdk/Constants.h"
#include "sdk/Property.h"
#include "sdk/RovaPipeline.h"
#include "sdk/RovaUser.h"

namespace Rova::Core {

namespace {
constexpr const char* kInstallChannelKey = "rova_install_channel";

// Returns a reference to the one shared slot, so SetPipeline can assign through it. The static
// inside the function is built at first use and so does not depend on the start order of other
// globals.
std::shared_ptr<IRovaPipeline>& PipelineSlot() {
    static std::shared_ptr<IRovaPipeline> pipeline;
    return pipeline;
}

bool IsWeb() { return engine::Device::CurrentPlatform() == engine::Device::Platform::Web; }

// Keys whose values are secrets: SDK keys and tokens of the tester report, the push token, and
// any login token.
const std::set<std::string>& SecretKeys() {
    static const std::set<std::string> keys{"sdkKey", "appTokenKey", "clientToken", "appKey", "fcmToken",
                                            "accessToken", "token", "rovaToken"};
    return keys;
}

// Walks objects and arrays to any depth and changes the document in place. A secret key loses its
// whole value, even an object, while a null stays null so the log still shows that it was missing.
// For example {"token":"abc","user":{"fcmToken":null}} becomes
// {"token":"***","user":{"fcmToken":null}}. Keys must match exactly, including case.
void Redact(engine::JsonUtil::Json& json) {
    if (json.is_object()) {
        for (auto it = json.begin(); it != json.end(); ++it) {
            if (SecretKeys().count(it.key()) && !it.value().is_null()) it.value() = "***";
            else Redact(it.value());
        }
    } else if (json.is_array()) {
        for (auto& e : json) Redact(e);
    }
}
}  // namespace

RovaBehaviour::RovaBehaviour()
    : _loginTimestamp(engine::WallClock::Current().Now().AddDays(-1)) {
    _sdkVersion.rovaSdk = std::string(Utilities::Constants::RovaSdkVersion);
}

RovaBehaviour::~RovaBehaviour() {
    // A core that is not the registered one must leave the registration alone when it goes.
    if (_instance == this) _instance = nullptr;
}

void RovaBehaviour::SetPipeline(std::shared_ptr<IRovaPipeline> pipeline) { PipelineSlot() = std::move(pipeline); }

// An empty slot falls back to the shared RovaPipeline, so SetPipeline(nullptr) restores the
// default. The reference carries no ownership: fetch it again for each use and do not keep it
// across a SetPipeline call.
IRovaPipeline& RovaBehaviour::Pipeline() {
    auto& p = PipelineSlot();
    return p ? *p : RovaPipeline::Shared();
}

// ---------------------------------------------------------------- lifecycle

void RovaBehaviour::Awake() {
    _running = true;
    StartCoroutine(CountTime());
    if (auto* eng = engine::Engine::TryGet())
        _sceneLoaded = eng->Scenes().sceneLoaded.Subscribe([this](engine::Scene& s, engine::LoadMode) { OnSceneLoaded(s); });
    // The first core stays registered; a later one does not replace it here.
    if (!_instance) _instance = this;
    // Cannot move to the constructor, since GetResponseResolver is pure virtual there. Until this
    // line has run GetResolver() is null, and Decoder hands nullopt to the success callbacks.
    _responseResolver = std::make_unique<Resolvers::ResponseResolver>(GetResponseResolver());
    SetEnvironment(_environment);
    _applicationFolder = engine::DataFolder::Path();
}

// Counts real seconds, not game time, so a changed game speed does not affect TimeCount().
engine::Routine RovaBehaviour::CountTime() {
    for (;;) {
        co_await engine::WaitRealSeconds(1);
        ++_timeCount;
    }
}

void RovaBehaviour::Start() {
    if (!_running) return;
    auto& p = Pipeline();
    // The trackers load before any sending starts below.
    for (RovaTracker t : {RovaTracker::TotalTimePlay, RovaTracker::TaskQuestDuration, RovaTracker::LevelDuration,
                          RovaTracker::LevelMiniGameDuration, RovaTracker::SessionTime, RovaTracker::DurationWatcher,
                          RovaTracker::SingleDurationWatcher})
        p.OnLoadGame(t);
    if (IsWeb()) {
        // No worker thread on the web: the queue is drained from the main loop, first at once.
        StartCoroutine(DrainQueueOnMainThread(_backgroundInterval / 1000));
    } else {
        p.StartBackgroundLoop(*this, _backgroundInterval);
    }
}

// The period is the interval in whole seconds: 5000 ms gives 5, while anything under 1000 ms gives
// 0 by integer division and drains once per frame. Both branches must await, or the endless loop
// would never give the main thread back.
engine::Routine RovaBehaviour::DrainQueueOnMainThread(int periodSeconds) {
    for (;;) {
        Pipeline().SendAllEventQueueMainThread(*this);
        if (periodSeconds > 0)
            co_await engine::WaitGameSeconds(periodSeconds);
        else
            co_await engine::NextFrame();
    }
}

void RovaBehaviour::FixedUpdate() {
    if (!_running) return;
    float step = engine::Engine::Get().FixedDeltaTime();
    // Advanced before the period check, so the score delay keeps running even when play time
    // reports are switched off by a period below 1.
    _timeSendScore += step;
    int period = Utilities::Constants::DelaySendTimePlay();
    if (period < 1) return;
    _timePlay += step;
    if (_timePlay >= float(period)) {
        // Reports the time really gathered, not the nominal period, so the overshoot of the last
        // step is included and the reset to 0 loses nothing. With a period of 10 and steps of
        // 0.25, the report comes at the 40th step.
        Pipeline().TimePlayRealTimeLog(_timePlay);
        _timePlay = 0;
    }
}

void RovaBehaviour::OnSceneLoaded(engine::Scene& scene) {
    try {
        Pipeline().CounterLog({Models::CounterItem(scene.Name(), 1)}, "scene_active", "", "", "", "");
    } catch (...) {
        // A failing report must not stop a scene load.
    }
}

void RovaBehaviour::OnApplicationPause(bool pause) {
    if (!_running) return;
    auto& p = Pipeline();
    if (pause) {
        // Comes before the queue is sent or saved, so that anything it adds to the queue goes
        // along.
        p.SessionTimeLog(_isNewUser);
        if (IsWeb())
            p.SendAllEventQueueMainThread(*this);
        else
            p.SaveEventQueueToFileSync(*this);
    }
    for (RovaTracker t : {RovaTracker::LevelDuration, RovaTracker::LevelMiniGameDuration, RovaTracker::TaskQuestDuration,
                          RovaTracker::SessionTime, RovaTracker::DurationWatcher, RovaTracker::SingleDurationWatcher,
                          RovaTracker::TotalTimePlay})
        p.OnAppPause(t, pause);
    // The trackers have already been told of the resume when the session restarts.
    if (!pause) OnResume();
}

void RovaBehaviour::OnResume() { Pipeline().RestartSession(); }

// The order matters: trackers close first, then the session time is logged, then the background
// loop is asked to stop, and the save comes last so that it covers what the earlier steps queued.
// On the web no background loop was started, so there is none to stop.
void RovaBehaviour::OnApplicationQuit() {
    if (!_running) return;
    auto& p = Pipeline();
    for (RovaTracker t : {RovaTracker::LevelDuration, RovaTracker::LevelMiniGameDuration, RovaTracker::TaskQuestDuration,
                          RovaTracker::SessionTime, RovaTracker::DurationWatcher, RovaTracker::TotalTimePlay,
                          RovaTracker::SingleDurationWatcher})
        p.OnAppQuit(t);
    p.SessionTimeLog(_isNewUser);
    if (!IsWeb()) {
        p.RequestStopBackgroundLoop();
        // Teardown drops open transfers without callbacks: what is queued or in flight goes to files.
        p.SaveEventsOnQuit(*this);
    }
}

void RovaBehaviour::OnDestroy() {
    // The scene subscription and the delayed Adjust call both hold a bare `this`, so they must be
    // released before the core goes away.
    _sceneLoaded.Reset();
    _adjustCall.Kill();
    if (_instance == this) _instance = nullptr;
}

// ---------------------------------------------------------------- logging

void RovaBehaviour::Log(const std::string& message) { engine::Log::Info(message); }
void RovaBehaviour::LogError(const std::string& errorMessage) { engine::Log::Error(errorMessage); }
void RovaBehaviour::LogWarning(const std::string& errorMessage) { engine::Log::Warning(errorMessage); }
void RovaBehaviour::LogException(const std::exception& exception) { engine::Log::Exception(exception.what()); }

std::string RovaBehaviour::RedactedBody(const std::string& body) {
    if (body.empty()) return body;
    // The last argument turns parse exceptions off; bad input comes back as a discarded value.
    // Such text is replaced by a fixed note, because secrets cannot be located in it.
    auto json = engine::JsonUtil::Json::parse(body, nullptr, false);
    if (json.is_discarded()) return "(unreadable JSON body)";
    Redact(json);
    return engine::JsonUtil::Dump(json);
}

void RovaBehaviour::LogRequestInfo(const Models::RequestInfo& requestInfo, int64_t responseCode) {
    if (!_logRuntime) return;
    // Headers carry the token and are never written; secrets inside the body are blanked.
    Log(requestInfo.uri() + ": " + std::to_string(responseCode) + " send " + std::to_string(requestInfo.bodyRaw().size()) +
        " bytes \n" + RedactedBody(requestInfo.GetDataString()));
}

// ---------------------------------------------------------------- accessors with behaviour

int RovaBehaviour::GetTotalTimePlay() { return Pipeline().GetTotalTimePlay(); }

bool RovaBehaviour::IsAllowSendScore() const { return _timeSendScore >= float(Utilities::Constants::DelayTimeSendScore()); }

std::string RovaBehaviour::GetRovaSDKVersion() { return std::string(Utilities::Constants::RovaSdkVersion); }

void RovaBehaviour::SetAdjustInfo(Models::AdjustInfo info) {
    // The version is copied before `info` is moved into the app record; the other way round it
    // would be read from a moved-from object. The IronSource and MAX setters follow the same
    // order.
    _sdkVersion.adjustSdk = info.sdkVersion;
    _appInfo.SetAdjustInfo(std::move(info));
}
void RovaBehaviour::SetIronSourceInfo(Models::Mediations::IronSourceInfo info) {
    _sdkVersion.ironSourceSdk = info.sdkVersion;
    _appInfo.SetIronSourceInfo(std::move(info));
}
void RovaBehaviour::SetMAXInfo(Models::Mediations::MAXInfo info) {
    _sdkVersion.maxSdk = info.sdkVersion;
    _appInfo.SetMAXInfo(std::move(info));
}
void RovaBehaviour::SetAdmobInfo(Models::Mediations::AdmobInfo info, std::string versionSdk) {
    _appInfo.SetAdmobInfo(std::move(info));
    _sdkVersion.admobSdk = std::move(versionSdk);
}
void RovaBehaviour::SetFacebookInfo(Models::FacebookInfo info, std::string versionSdk) {
    _appInfo.SetFacebookInfo(std::move(info));
    _sdkVersion.facebookSdk = std::move(versionSdk);
}

void RovaBehaviour::SetUserClassify(const std::string& userClassify) {
    // An empty value passes while nothing is set and leaves the class open. After "", "A", "B" the
    // class is "A" and the last call logs an error; so does setting "A" twice.
    if (!_userClassify.empty()) {
        LogError("UserClassify is set only once");
        return;
    }
    _userClassify = userClassify;
}

// The channel is kept in memory and in the preferences, so a later run finds it. The server hears
// of it here only when a token is present. An empty argument is ignored and cannot erase a stored
// channel.
void RovaBehaviour::SetInstallChannel(const std::string& installChannel) {
    if (installChannel.empty()) return;
    _installChannel = installChannel;
    engine::Prefs::SetString(kInstallChannelKey, installChannel);
    if (IsLoggedIn()) Users::RovaUser::UpdateInstallChannel(installChannel, _userClassify, nullptr);
}

std::string RovaBehaviour::GetInstallChannel() {
    if (!_installChannel.empty()) return _installChannel;
    // The stored value is cached after the first read; while none is stored, each call looks
    // again.
    _installChannel = engine::Prefs::GetString(kInstallChannelKey, "");
    return _installChannel;
}

// The record is built once from the app id of that moment, so SetAppId has to come before the
// first call. The user class is copied in on every call, because it may be set after the record
// was made.
Models::LoginInfo& RovaBehaviour::GetLoginInfo() {
    if (!_loginInfo) _loginInfo = GetLoginInfo(_appId);
    _loginInfo->userClassify = _userClassify;
    return *_loginInfo;
}

engine::DateTime RovaBehaviour::GetServerUtcTime() const {
    const engine::DateTime now = engine::WallClock::Current().UtcNow();
    // The offset can also be set from outside; one beyond reason never moves the stamps.
    return IsPlausibleServerOffset(_diffSecondWithServer) ? now.AddSeconds(_diffSecondWithServer) : now;
}

// Subscribers of OnApiError hear of the failure before the caller's own callback, and also when
// there is no such callback.
void RovaBehaviour::InvokeErrorCallback(const Models::RequestInfo& requestInfo, int64_t statusCode, const std::string& error,
                                        const std::function<void(int64_t, const std::string&)>& errorCallback) {
    OnApiError.Invoke(requestInfo.uri(), statusCode, error);
    if (errorCallback) errorCallback(statusCode, error);
}

void RovaBehaviour::MarkAppPause() {
    // The session clock learns of the pause from the same report as the total play time.
    Pipeline().MarkAppPause();
}

void RovaBehaviour::OnApplicationResume() { Pipeline().OnApplicationResume(); }

// ---------------------------------------------------------------- Adjust id

void RovaBehaviour::SetFunctionGetAdjustId(std::function<std::string()> getter) {
    _getAdjustIdFunc = std::move(getter);
    // Dropping the pending call first keeps a single chain of attempts, whichever kind of getter
    // was set before. The attempt count is left as it was.
    _adjustCall.Kill();
    _adjustCall = engine::Engine::Get().DelayCall(_adjustInvokeTime, [this] { InvokeGetAdjustId(); },
                                                  engine::TimeKind::Game, ObjectPtr());
}

void RovaBehaviour::SetFunctionGetAdjustId(std::function<void(std::function<void(const std::string&)>)> getter) {
    _getAdjustIdFunc2 = std::move(getter);
    _adjustCall.Kill();
    _adjustCall = engine::Engine::Get().DelayCall(_adjustInvokeTime, [this] { InvokeGetAdjustId(); },
                                                  engine::TimeKind::Game, ObjectPtr());
}

// The getter is the app's own code; an exception from it is treated like an id that is not known
// yet.
std::string RovaBehaviour::GetAdjustId() {
    if (!_getAdjustIdFunc) return {};
    try {
        return _getAdjustIdFunc();
    } catch (...) {
        return {};
    }
}

// An id delivered through the callback getter is remembered in _rovaId and wins. One from the
// plain getter is not stored, so the getter is asked again each time.
std::string RovaBehaviour::GetRovaId() {
    if (!_rovaId.empty()) return _rovaId;
    return GetAdjustId();
}

void RovaBehaviour::SendRovaIdProperty(const std::string& id) {
    Users::RovaUser::SetUserProperties({Models::Property(Models::PropertyPreset::rovaid, id)});
}

// The remembered id and the plain getter are tried first; only when both give nothing is the
// callback getter asked, whose answer may arrive later. With neither source the attempt counts as
// failed.
void RovaBehaviour::InvokeGetAdjustId() {
    std::string id = GetRovaId();
    if (!id.empty()) {
        if (IsLoggedIn()) SendRovaIdProperty(id);
        return;
    }
    if (_getAdjustIdFunc2) {
        // The answer may come after the core is destroyed, so the token is checked before any
        // member is touched.
        auto life = std::weak_ptr<const void>(LifeToken());
        _getAdjustIdFunc2([this, life](const std::string& adid) {
            if (life.expired()) return;
            _rovaId = adid;
            if (!adid.empty() && IsLoggedIn())
                SendRovaIdProperty(adid);
            else
                CountAdjustAttempt();
        });
        return;
    }
    CountAdjustAttempt();
}

// Counts a failed attempt and plans the next one after _adjustInvokeTime seconds of game time.
// With _retryAdjustNum at 5, failures 1 to 5 each plan another and the sixth gives 5 >= 6, which
// is false, so there are six attempts in all, 30 seconds apart.
void RovaBehaviour::CountAdjustAttempt() {
    ++_retryAdjustCount;
    if (_retryAdjustNum >= _retryAdjustCount)
        _adjustCall = engine::Engine::Get().DelayCall(_adjustInvokeTime, [this] { InvokeGetAdjustId(); },
                                                      engine::TimeKind::Game, ObjectPtr());
}

}  // namespace Rova::Core
