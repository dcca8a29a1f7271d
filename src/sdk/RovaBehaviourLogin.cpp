// The core's server configuration, login, relogin and country lookup.
#include <climits>
#include <stdexcept>

#include "engine/AddressCheck.h"
#include "engine/DateTime.h"
#include "engine/Device.h"
#include "engine/Engine.h"
#include "engine/Http.h"
#include "engine/HttpEncoding.h"
#include "engine/JsonUtil.h"
#include "engine/Log.h"
#include "engine/Prefs.h"
#include "engine/WallClock.h"
#include "sdk/Constants.h"
#include "sdk/DomainHelper.h"
#include "sdk/GeoInfo.h"
#include "sdk/JsonFormatter.h"
#include "sdk/RovaApp.h"
#include "sdk/IRovaRequestResolver.h"
#include "sdk/RovaBehaviour.h"
#include "sdk/RovaTester.h"
#include "sdk/SaveLoginService.h"
#include "sdk/Utils.h"

namespace Rova::Core {

namespace {
constexpr const char* kCountryCodeKey = "CountryCode";

bool IsWeb() { return engine::Device::CurrentPlatform() == engine::Device::Platform::Web; }

std::string EnvironmentName(Models::Environment e) {
    switch (e) {
        case Models::Environment::Production: return "Production";
        case Models::Environment::Development: return "Development";
    }
    return std::to_string(int(e));
}

std::string Encode(const Models::NullableText& value) { return engine::HttpEncoding::EncodeQueryValue(value.value_or("")); }
}  // namespace

// ---------------------------------------------------------------- configuration

void RovaBehaviour::SetEnvironment(Models::Environment environment) {
    _environment = environment;
    Utilities::DomainHelper::SetDomain(environment);
}

void RovaBehaviour::GetConfig(std::function<void(const Models::ConfigResponse&)> onSuccess,
                              const std::optional<std::string>& deviceId) {
    _loginInfo = GetLoginInfo(_appId);
    if (deviceId && !deviceId->empty()) _loginInfo->deviceId = *deviceId;
    const Models::LoginInfo& login = *_loginInfo;
    std::string url = Utilities::DomainHelper::GetConfigUrl() + "?appId=" + Encode(login.appId) +
                      "&deviceId=" + Encode(login.deviceId) + "&platform=" + std::to_string(login.os);
    auto request = MakeRequest(url, "GET");
    if (!request || !engine::Device::IsOnline() || !ObjectPtr() || !ObjectPtr()->ActiveInHierarchy()) {
        DeliverDefaultConfig(onSuccess);
        return;
    }
    request->SetTimeout(5);
    StartCoroutine(SendRequest<std::string>(
        std::move(*request),
        [this, onSuccess](std::optional<std::string> text) { ApplyConfig(text.value_or(""), onSuccess); },
        [this, onSuccess](int64_t, const std::string&) { DeliverDefaultConfig(onSuccess); }, false));
}

void RovaBehaviour::ApplyConfig(const std::string& replyText,
                                const std::function<void(const Models::ConfigResponse&)>& onSuccess) {
    Models::ConfigResponse reply;
    try {
        std::span<const uint8_t> bytes(reinterpret_cast<const uint8_t*>(replyText.data()), replyText.size());
        auto read = Formatters::JsonFormatter<Models::ConfigResponse>().Deserialize(bytes);
        if (!read) throw std::runtime_error("empty configuration reply");
        reply = std::move(*read);
        SetEnvironment(reply.environment);
        _enableLogError = reply.enableLogError;
        // Only hosts the reply names with an allowed address move; a reply without domains keeps them all.
        Utilities::DomainHelper::SetDomain(reply.domains);
        SetBackgroundInterval(reply.backgroundInterval);
        SetBackgroundIntervalMax(reply.backgroundIntervalMax);
        if (!IsWeb()) Pipeline().SetBackgroundDelay(_backgroundInterval);
    } catch (const std::exception& ex) {
        LogError(std::string("GetConfig Error2: ") + ex.what());
        DeliverDefaultConfig(onSuccess, std::string());
        return;
    }
    AnnounceConfig(reply, onSuccess);
}

// Subscribers and onSuccess are guarded one by one: one that throws is logged and the rest still
// run; the configuration that was taken stays.
void RovaBehaviour::AnnounceConfig(const Models::ConfigResponse& config,
                                   const std::function<void(const Models::ConfigResponse&)>& onSuccess, bool isDefault) {
    auto logError = [this](const char* what) { LogError(std::string("GetConfig Error2: ") + what); };
    // Listeners that heard the default at start (the update check among them) do not hear it
    // again when the app then starts the SDK itself and gets the default too.
    if (!isDefault || !_defaultAnnouncedAtStart) OnGetConfig.InvokeGuarded(logError, config.Clone());
    _defaultAnnouncedAtStart = false;
    if (onSuccess) {
        try {
            onSuccess(config);
        } catch (const std::exception& ex) {
            logError(ex.what());
        } catch (...) {
            logError("unknown error");
        }
    }
    _currentConfig = config;
}

void RovaBehaviour::DeliverDefaultConfig(const std::function<void(const Models::ConfigResponse&)>& onSuccess,
                                         std::optional<std::string> data) {
    Models::ConfigResponse config;
    config.data = std::move(data);
    SetEnvironment(Models::Environment::Production);
    AnnounceConfig(config, onSuccess, true);
}

void RovaBehaviour::AnnounceStartDefault() {
    DeliverDefaultConfig({});
    _defaultAnnouncedAtStart = true;
}

// ---------------------------------------------------------------- login

void RovaBehaviour::Init() {
    _sdkVersion.rovaSdk = GetRovaSDKVersion();
    Init(Models::LoginInfo(GetLoginInfo()));
}

void RovaBehaviour::Init(const std::string& deviceId) {
    _loginInfo = GetLoginInfo(_appId);
    _loginInfo->deviceId = deviceId;
    Init();
}

void RovaBehaviour::Init(Models::LoginInfo loginInfo) {
    engine::Log::Info("Rova Environment: " + EnvironmentName(_environment));
    loginInfo.installChannel = GetInstallChannel();
    _loginInfo = std::move(loginInfo);
    Utilities::DomainHelper::SetDomain(_environment);
    _rovaToken.clear();
    _retryCount = _loginRetry > 0 ? _loginRetry : INT_MAX;
    _loginCall.Kill();  // a new chain replaces the old one
    Login();
    // One relogin check per core.
    if (_reloginRoutine.IsRunning()) StopCoroutine(_reloginRoutine);
    _reloginRoutine = StartCoroutine(IETryRelogin());
}

void RovaBehaviour::Login() {
    if (!_loginInfo) return;
    if (_loginInFlight) return;  // one login at a time: its own outcome decides what follows
    _loginInfo->appId = Utilities::Utils::Trim(_loginInfo->appId.value_or(""));
    if (!_loginInfo->IsValid()) return;
    if (_retryCount <= 0) return;
    --_retryCount;
    _loginCall.Kill();
    _loginInfo->countryCode = engine::Prefs::GetString(kCountryCodeKey, "");
    if (!_loginInfo->countryCode->empty()) {
        SendLogin(false);
        return;
    }
    _loginInFlight = true;
    auto life = std::weak_ptr<const void>(LifeToken());
    auto started = StartCoroutine(GetCountryCode([this, life](const std::string& code) {
        if (life.expired()) return;
        _loginInFlight = false;
        if (!_loginInfo) return;
        _loginInfo->countryCode = code;
        engine::Prefs::SetString(kCountryCodeKey, code);
        engine::Prefs::Save();  // a kill before the next save must not cost another lookup
        SendLogin(true);
    }));
    if (!started.IsSet()) _loginInFlight = false;
}

void RovaBehaviour::SendLogin(bool afterLookup) {
    auto request = MakeRequest(Utilities::DomainHelper::GetLoginUrl(), "POST");
    if (!request) {
        OnLoginFailed(502, "Connection Error", afterLookup);
        return;
    }
    try {
        GetRequestResolver().Resolve(*request, *_loginInfo);
    } catch (const std::exception& ex) {
        if (_logRuntime) LogException(ex);
        ScheduleLogin();
        return;
    }
    _loginInFlight = true;
    auto started = StartCoroutine(SendRequest<Models::LoginResponse>(
        std::move(*request),
        [this](std::optional<Models::LoginResponse> reply) {
            _loginInFlight = false;
            ProcessLoginInfo(reply);
        },
        [this, afterLookup](int64_t status, const std::string& message) {
            _loginInFlight = false;
            OnLoginFailed(status, message, afterLookup);
        },
        false));
    if (!started.IsSet()) _loginInFlight = false;
}

void RovaBehaviour::OnLoginFailed(int64_t status, const std::string& message, bool afterLookup) {
    if (!IsWeb() && _loginInfo) Services::SaveLoginService::WriteFileSync(_applicationFolder, *_loginInfo);
    if (afterLookup) {
        // The first attempt after a lookup keeps trying even on 500.
        if (_logRuntime) LogError("Fail to login: " + std::to_string(status) + " " + message);
    } else if (status == 500) {
        _retryCount = 0;
    }
    ScheduleLogin();
}

void RovaBehaviour::ScheduleLogin() {
    auto* eng = engine::Engine::TryGet();
    if (!eng) return;
    _loginCall.Kill();
    _loginCall = eng->DelayCall(LoginRetryDelay, [this] { Login(); }, engine::TimeKind::Game, ObjectPtr());
}

void RovaBehaviour::ProcessLoginInfo(const std::optional<Models::LoginResponse>& loginResponse) {
    try {
        if (!loginResponse) throw std::runtime_error("the login reply could not be read");
        const Models::LoginResponse& r = *loginResponse;
        std::string token = r.accessToken.value_or("");
        std::erase(token, ' ');
        if (token.empty()) {
            ScheduleLogin();
            return;
        }
        _rovaToken = std::move(token);
        const double offset =
            engine::DateTime(r.utcTime).SecondsSince(engine::DateTime(engine::WallClock::Current().UtcNow().Ticks()));
        if (IsPlausibleServerOffset(offset)) {
            _diffSecondWithServer = offset;
        } else {
            // A clock this far off is a broken reply, not a real server: event stamps keep the device's time.
            engine::Log::Warning("[Rova] the server's time is " + std::to_string(int64_t(offset)) +
                                 " s off the device clock: ignored, the device clock is used");
            _diffSecondWithServer = 0;
        }
        _isTest = r.isTest;
        _shouldRelogin = false;
        _isAllowTracking = r.allowTracking;
        _userId = r.userId;
        _isNewUser = r.isNew;
        if (r.createdAt > 0) _installDate = engine::DateTime(r.createdAt, engine::DateTime::Kind::Utc);
        if (r.logBatchSize > 0) Utilities::Constants::SetLogBatchSize(r.logBatchSize);
        if (r.delayTimeSendScore > 0) Utilities::Constants::SetDelayTimeSendScore(r.delayTimeSendScore);
        if (r.delaySendTimePlay > 0) Utilities::Constants::SetDelaySendTimePlay(r.delaySendTimePlay);
        OnLoginSuccess.InvokeGuarded([](const char*) {});
        if (_isTest) Apps::RovaTester::SendAppInfo(_appInfo);
        Apps::RovaApp::SetSDKVersion(_sdkVersion, {}, {});
        if (_logRuntime) Log("Rova login succeeded");
    } catch (const std::exception& ex) {
        ScheduleLogin();
        if (_logRuntime) LogException(ex);
    }
}

void RovaBehaviour::SendAppInfo() {
    if (_isTest) Apps::RovaTester::SendAppInfo(_appInfo);
}

engine::Routine RovaBehaviour::IETryRelogin() {
    for (;;) {
        if (!_loginInfo || !_loginInfo->IsValid()) co_return;
        if (!_shouldRelogin || _loginInFlight) {
            co_await engine::WaitRealSeconds(0.1);
            continue;
        }
        auto loggedIn = std::make_shared<bool>(false);
        auto request = MakeRequest(Utilities::DomainHelper::GetLoginUrl(), "POST");
        if (request) {
            try {
                GetRequestResolver().Resolve(*request, *_loginInfo);
                _loginInFlight = true;
                auto sent = StartCoroutine(SendRequest<Models::LoginResponse>(
                    std::move(*request),
                    [this, loggedIn](std::optional<Models::LoginResponse> reply) {
                        _loginInFlight = false;
                        ProcessLoginInfo(reply);
                        *loggedIn = IsLoggedIn() && !_shouldRelogin;
                    },
                    [this](int64_t, const std::string&) { _loginInFlight = false; }, false));
                if (!sent.IsSet()) _loginInFlight = false;
                co_await engine::WaitRoutine(sent);
            } catch (const std::exception& ex) {
                _loginInFlight = false;
                if (_logRuntime) LogException(ex);
            }
        }
        // A failing relogin waits as long as a failed login before the next one.
        if (!*loggedIn) co_await engine::WaitGameSeconds(LoginRetryDelay);
        co_await engine::WaitRealSeconds(0.1);
    }
}

engine::Routine RovaBehaviour::GetCountryCode(std::function<void(const std::string&)> callback) {
    std::string result;
    std::string why;
    if (_geoLocationUrl.empty()) {
        // Without a login host no login goes out: the offline notice says it all.
        if (!_noGeoLocationLogged && !Utilities::DomainHelper::DomainSSO().empty()) {
            engine::Log::Error("GetCountryCode Error: no geolocation address is set");
            _noGeoLocationLogged = true;
        }
    } else if (!engine::AddressCheck::IsAllowed(_geoLocationUrl, &why)) {
        engine::Log::Error("GetCountryCode Error: " + why);
    } else {
        engine::HttpRequest request = engine::HttpRequest::Get(_geoLocationUrl);
        request.timeoutSeconds = _requestTimeOut;
        auto op = engine::Http::Send(std::move(request));
        co_await engine::WaitOperation(op);
        const engine::HttpResponse& reply = op->Response();
        if (reply.Ok()) {
            Models::GeoInfo geo;
            if (engine::JsonUtil::FromText(reply.body, geo, "GeoInfo")) result = geo.country;
        } else {
            engine::Log::Error("GetCountryCode Error: " + TransportError(reply));
        }
    }
    if (callback) callback(result);
}

void RovaBehaviour::SendLoginBackGround(const Models::LoginInfo& loginData, std::function<void(bool)> done) {
    auto answer = [&done](bool ok) {
        if (done) done(ok);
    };
    auto request = MakeRequest(Utilities::DomainHelper::GetLoginUrl(), "POST");
    if (!request) {
        answer(false);
        return;
    }
    try {
        GetRequestResolver().Resolve(*request, loginData);
    } catch (const std::exception& ex) {
        if (_logRuntime) LogException(ex);
        answer(false);
        return;
    }
    // Only a real reply lets the file go: a good one, or the server's 500 (it will never take it).
    SendBackground(std::move(*request), {}, false, [done](bool ok, int, int replyStatus) {
        if (done) done(ok || replyStatus == 500);
    });
}

}  // namespace Rova::Core
