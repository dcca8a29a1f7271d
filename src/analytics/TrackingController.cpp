/*
 * Turns device records into JSON and posts them to the log server, and passes gem and ad-user
 * events to the analytics service. The senders build a record and a URL from the configured base
 * address and hand both to PostData, which starts IEPostPlayerInfo; that coroutine checks the
 * address, sends the request and tells the optional callback how it went. A push token arrives
 * through the subscription made in Awake, is saved to the preferences and is then reported.
 */
#include "analytics/TrackingController.h"

#include "analytics/DeviceInfoFCMTokenTracking.h"
#include "analytics/DeviceInfoLogTracking.h"
#include "data/GamePlayResource.h"
#include "engine/AddressCheck.h"
#include "engine/Http.h"
#include "engine/JsonUtil.h"
#include "engine/Log.h"
#include "engine/Prefs.h"
#include "foundation/DeviceInfoGiftCodeAPI.h"
#include "foundation/GiftcodeSettings.h"
#include "services/Services.h"

void TrackingController::Awake() {
    SceneSingleton::Awake();
    // Clearing first keeps a repeated Awake from leaving two subscriptions, which would report a
    // token twice.
    tokenSub_.Clear();
    tokenSub_.Add(GamePlayResource::OnNewPushToken.Subscribe([this](const std::string& token) {
        // Should a second instance be alive, only the one Instance() returns reacts.
        if (Instance() == this) OnNewPushToken(token);
    }));
}

void TrackingController::OnDestroy() {
    // The subscribed lambda holds a raw this, so the subscription has to go before the object
    // does.
    tokenSub_.Clear();
    SceneSingleton::OnDestroy();
}

void TrackingController::OnNewPushToken(const std::string& token) {
    engine::Prefs::SetString(GamePlayResource::kFcmTokenKey, token);
    engine::Prefs::Save();
    TrackFCMToken(token);
}

void TrackingController::TrackFCMToken(const std::string& token, Done done) {
    PostData(engine::JsonUtil::ToText(DeviceInfoFCMTokenTracking(token)), GiftcodeSettings::LogServerBaseUrl + SaveInfoPath,
             std::move(done));
}

void TrackingController::TrackLog(const std::string& name, const std::string& log) {
    PostData(engine::JsonUtil::ToText(DeviceInfoLogTracking(name, log)), GiftcodeSettings::LogServerBaseUrl + LogPath);
}

void TrackingController::SendGiftcodeRequest(const std::string& code) {
    PostData(engine::JsonUtil::ToText(DeviceInfoGiftCodeAPI(code)), GiftcodeSettings::LogServerBaseUrl + GiftcodePath);
}

void TrackingController::PostData(const std::string& request, const std::string& url, Done done) {
    StartCoroutine(IEPostPlayerInfo(request, url, std::move(done)));
}

// The strings come by value because the coroutine outlives PostData's call, whose parameters are
// references to the caller's strings.
engine::Routine TrackingController::IEPostPlayerInfo(std::string strRequest, std::string strUrl, Done done) {
    auto finish = [&done](bool sent) {
        if (done) done(sent);
    };
    // The base is tested rather than strUrl, which still holds a path such as "/api/user/log" when
    // the base is empty.
    if (GiftcodeSettings::LogServerBaseUrl.empty()) {
        engine::Log::Info("[TrackingController] no log server address is set; nothing posted");
        finish(false);
        co_return;
    }
    if (std::string why; !engine::AddressCheck::IsAllowed(strUrl, &why)) {
        engine::Log::Error("Error : the log server address must be https (" + why + ")");
        finish(false);
        co_return;
    }
    auto request = engine::HttpRequest::Post(strUrl, std::move(strRequest), "application/json");
    request.timeoutSeconds = GiftcodeSettings::TimeoutSeconds;
    auto op = engine::Http::Send(std::move(request));
    co_await engine::WaitOperation(op);
    const engine::HttpResponse& reply = op->Response();
    if (!reply.Ok()) {
        // The client's own error text wins; without one, status 404 with reason "Not Found" is
        // logged as "HTTP/1.1 404 Not Found".
        const std::string error =
            reply.error.empty() ? "HTTP/1.1 " + std::to_string(reply.status) + " " + reply.reason : reply.error;
        engine::Log::Info("Error : " + error);
        finish(false);
        co_return;
    }
    engine::Log::Info("Form upload complete!");
    finish(true);
}

void TrackingController::LogSpendGem(const std::string& source, int amount) {
    services::Services::AnalyticsEvents().LogEvent("spend_gem", {{"source", source}, {"amount", (long long)amount}});
}

void TrackingController::LogEarnGem(const std::string& source, int amount) {
    services::Services::AnalyticsEvents().LogEvent("earn_gem", {{"source", source}, {"amount", (long long)amount}});
}

void TrackingController::LogAdUser(const std::string& userType) {
    services::Services::AnalyticsEvents().LogEvent("ad_user", {{"ad_user", userType}});
}
