/*
 * Sends the ad server's requests through the SDK core and turns its text replies into records, a
 * source choice or a bare completion call. Each server call first fetches the core and gives up
 * silently without one, then builds the request, then starts a coroutine on the core that later
 * runs a reply or an error callback. When no request can be built, the failure answer is given at
 * once, inside the call itself, so a caller must be ready for its callback before the call
 * returns.
 */
#include "sdk/RovaAds.h"

#include <charconv>
#include <stdexcept>

#include "engine/JsonUtil.h"
#include "engine/Log.h"
#include "sdk/DomainHelper.h"
#include "sdk/RovaBehaviour.h"
#include "sdk/RovaRequestResolver.h"

namespace Rova::Ads {

using Core::RovaBehaviour;

namespace {
// The ad server's requests all need a login and speak JSON.
constexpr bool kForceAuthen = true;

// Empty when the core makes no request; callers must test the result before they move it into
// Send.
std::optional<Models::RequestInfo> Request(const std::string& path, const char* method) {
    return RovaBehaviour::MakeRequest(Utilities::DomainHelper::DomainAds() + path, method);
}

// The reply is asked for as plain text, so parsing is left to onText. Request and callbacks are
// moved in because the coroutine outlives this call.
void Send(RovaBehaviour& core, Models::RequestInfo request, std::function<void(std::optional<std::string>)> onText,
          RovaBehaviour::ErrorCallback onError) {
    core.StartCoroutine(core.SendRequest<std::string>(std::move(request), std::move(onText), std::move(onError), kForceAuthen));
}
}  // namespace

void RovaAds::GetConfig(std::function<void(const AdsConfig&)> callBack) {
    RovaBehaviour* core = RovaBehaviour::GetInstance();
    // A missing callback ends the call here, since fetching the config has no other effect; the
    // other calls send without one.
    if (!core || !callBack) return;
    auto request = Request("/api/ads/config", "GET");
    if (!request) {
        callBack(AdsConfig{});
        return;
    }
    auto onText = [callBack](std::optional<std::string> text) {
        AdsConfig config;
        // Without text the record keeps its defaults, a limit of 60 files and first-request ads
        // on.
        if (text) engine::JsonUtil::FromText(*text, config, "ads config");
        try {
            callBack(config);
        } catch (const std::exception&) {
            callBack(AdsConfig{});
        }
    };
    Send(*core, std::move(*request), std::move(onText), [callBack](int64_t, const std::string&) { callBack(AdsConfig{}); });
}

void RovaAds::LoadAds(RovaAdsType type, std::function<void(const Models::Campaign&)> onComplete,
                      ErrorCallback errorCallback) {
    RovaBehaviour* core = RovaBehaviour::GetInstance();
    if (!core) return;
    auto request = Request("/api/ads/load?type=" + std::to_string(int(type)), "GET");
    if (!request) {
        // Nothing was sent: this 502 is made here, not by the server.
        if (errorCallback) errorCallback(502, "Connection Error");
        return;
    }
    auto onText = [onComplete = std::move(onComplete)](std::optional<std::string> text) {
        Models::Campaign campaign;
        if (text) engine::JsonUtil::FromText(*text, campaign, "campaign");
        // A reply without text still completes, with a default-built campaign, so onComplete alone
        // does not prove there is an ad.
        if (onComplete) onComplete(campaign);
    };
    Send(*core, std::move(*request), std::move(onText), std::move(errorCallback));
}

void RovaAds::ActionAds(Models::ActionAdsData::AdsActionType act, RovaAdsType type, const std::string& campId,
                        std::function<void()> onComplete, ErrorCallback errorCallback) {
    RovaBehaviour* core = RovaBehaviour::GetInstance();
    if (!core) return;
    auto request = Request("/api/ads/interact", "POST");
    if (!request) {
        if (errorCallback) errorCallback(502, "Connection Error");
        return;
    }
    Models::ActionAdsData body;
    body.campId = campId;
    body.act = int32_t(act);
    body.type = int32_t(type);
    // Must come before Send, which moves the request away.
    core->GetRequestResolver().Resolve(*request, static_cast<const Models::ISerializableObject&>(body));
    auto onText = [onComplete = std::move(onComplete)](std::optional<std::string>) {
        if (onComplete) onComplete();
    };
    Send(*core, std::move(*request), std::move(onText), std::move(errorCallback));
}

// Reads " +7\r\n" as 7, while "", "7a", "+-7" and "3000000000" (too big for 32 bits) give
// OutHouse. The number is cast without a check against the listed sources.
AdSourceType RovaAds::ParseAdSource(const std::string& text) {
    // As a number reader would: blanks around it and one sign allowed.
    size_t begin = text.find_first_not_of(" \t\r\n");
    size_t end = text.find_last_not_of(" \t\r\n");
    if (begin == std::string::npos) return AdSourceType::OutHouse;
    const char* first = text.data() + begin;
    const char* last = text.data() + end + 1;
    // from_chars takes a minus but no plus, so the plus is skipped by hand; the next test then
    // keeps "+-7" from being read as -7.
    if (*first == '+') {
        ++first;
        if (first != last && *first == '-') return AdSourceType::OutHouse;
    }
    int32_t value = 0;
    auto [ptr, ec] = std::from_chars(first, last, value);
    if (ec != std::errc() || ptr != last || first == last) return AdSourceType::OutHouse;
    return AdSourceType(value);
}

void RovaAds::GetAdSource(RovaAdsType type, std::function<void(AdSourceType)> onComplete) {
    RovaBehaviour* core = RovaBehaviour::GetInstance();
    if (!core) return;
    auto request = Request("/api/ads/getAdSource?type=" + std::to_string(int(type)), "GET");
    if (!request) {
        if (onComplete) onComplete(AdSourceType::OutHouse);
        return;
    }
    // Set on this request alone; the other calls keep the timeout MakeRequest gave them.
    request->SetTimeout(1);
    auto onText = [onComplete](std::optional<std::string> text) {
        if (onComplete) onComplete(text ? ParseAdSource(*text) : AdSourceType::OutHouse);
    };
    auto onError = [onComplete](int64_t, const std::string&) {
        if (onComplete) onComplete(AdSourceType::OutHouse);
    };
    Send(*core, std::move(*request), std::move(onText), std::move(onError));
}

}  // namespace Rova::Ads
