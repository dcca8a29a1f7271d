/*
 * Sends two JSON POST requests about the app, an update check and a report of SDK versions,
 * through the registered RovaBehaviour core. Both take the same path: find a core that has a login
 * record, turn the body into text, build a request on the DomainRova host, then start SendRequest
 * as a coroutine on that core. The server's reply arrives as text in a local handler, which picks
 * the caller's callback. A request that cannot be built is reported through the same callbacks
 * before the call returns.
 */
#include "sdk/RovaApp.h"

#include "engine/JsonUtil.h"
#include "engine/Log.h"
#include "sdk/DomainHelper.h"
#include "sdk/GetUpdateAppRequest.h"
#include "sdk/JsonFormatter.h"
#include "sdk/RovaBehaviour.h"

namespace Rova::Apps {

using Core::RovaBehaviour;

namespace {
constexpr int kRequestTimeout = 2;

// The core and its login record, or nullptr (logged when the record is missing).
RovaBehaviour* CoreWithLogin() {
    RovaBehaviour* core = RovaBehaviour::GetInstance();
    if (!core) return nullptr;
    // Asked first because GetLoginInfo() would make a record on first use, which would hide that
    // none exists yet.
    if (!core->HasLoginInfo()) {
        engine::Log::Error("LoginInfo is null");
        return nullptr;
    }
    return core;
}

// Status 200 tells the caller that the server did reply and that the exception came from handling
// the reply, in decoding or in the caller's own callback.
void ReportCaught(RovaBehaviour& core, const std::exception& ex, const RovaApp::ErrorCallback& errorCallback) {
    if (core.AllowLogRuntime()) core.LogException(ex);
    if (errorCallback) errorCallback(200, ex.what());
}
}  // namespace

bool RovaApp::GetUpdate(const std::string& lang, std::function<void(const Models::UpdateInfo&)> onSuccess,
                        std::function<void()> nothingUpdateCallBack, ErrorCallback errorCallback) {
    RovaBehaviour* core = CoreWithLogin();
    if (!core) return false;
    const Models::LoginInfo& login = core->GetLoginInfo();
    Models::GetUpdateAppRequest body;
    body.appId = login.appId;
    body.os = login.os;
    body.version = login.version;
    body.lang = lang;
    body.sdkVersion = RovaBehaviour::GetRovaSDKVersion();
    std::string json = engine::JsonUtil::ToText(body);
    // An empty text counts as a failed conversion; like a missing core, it ends in false with no
    // callback.
    if (json.empty()) return false;
    auto request = RovaBehaviour::MakeRequest(Utilities::DomainHelper::DomainRova() + "/api/app/getUpdate", "POST");
    if (!request && Utilities::DomainHelper::DomainRova().empty()) {
        // Working offline (no host set): there is no update to offer, and nothing failed.
        if (nothingUpdateCallBack) nothingUpdateCallBack();
        return true;
    }
    if (!request) {
        if (errorCallback) errorCallback(502, "Connection Error");
        return true;
    }
    request->SetBodyRaw(json);
    request->SetTimeout(kRequestTimeout);
    // The handler takes a copy of errorCallback, not a move, because SendRequest below needs it
    // too for transport failures.
    auto onText = [core, onSuccess = std::move(onSuccess), nothing = std::move(nothingUpdateCallBack),
                   errorCallback](std::optional<std::string> text) {
        if (!text || text->empty()) {
            if (nothing) nothing();
            return;
        }
        try {
            // The span only views the bytes of `text`, so decoding has to finish inside this
            // handler.
            std::span<const uint8_t> bytes(reinterpret_cast<const uint8_t*>(text->data()), text->size());
            auto info = Formatters::JsonFormatter<Models::UpdateInfo>().Deserialize(bytes);
            // A reply that has text but decodes to nothing still counts as success and hands over
            // a default UpdateInfo.
            if (onSuccess) onSuccess(info.value_or(Models::UpdateInfo{}));
        } catch (const std::exception& ex) {
            ReportCaught(*core, ex, errorCallback);
        }
    };
    core->StartCoroutine(core->SendRequest<std::string>(std::move(*request), std::move(onText), errorCallback, false));
    return true;
}

void RovaApp::SetSDKVersion(const Models::SDKVersion& sdkVersion, std::function<void()> onSuccess,
                            ErrorCallback errorCallback) {
    RovaBehaviour* core = CoreWithLogin();
    if (!core) return;
    std::string json = engine::JsonUtil::ToText(sdkVersion);
    if (json.empty()) return;
    auto request = RovaBehaviour::MakeRequest(Utilities::DomainHelper::DomainRova() + "/api/app/setSDKVersion", "POST");
    if (!request) {
        if (errorCallback) errorCallback(502, "Connection Error");
        return;
    }
    request->SetBodyRaw(json);
    request->SetTimeout(kRequestTimeout);
    auto onText = [core, onSuccess = std::move(onSuccess), errorCallback](std::optional<std::string> text) {
        if (text && *text == "1") {
            // With no onSuccess, an accepted report ends silently; it must not fall through to the
            // error call below.
            if (!onSuccess) return;
            try {
                onSuccess();
            } catch (const std::exception& ex) {
                ReportCaught(*core, ex, errorCallback);
            }
            return;
        }
        if (errorCallback) errorCallback(200, "");
    };
    core->StartCoroutine(core->SendRequest<std::string>(std::move(*request), std::move(onText), errorCallback, false));
}

}  // namespace Rova::Apps
