/*
 * Turns player properties into requests to the main host and hands them to coroutines on the core.
 * A set goes straight to Send when the core is logged in and the device online; otherwise it is
 * parked in shared static state, which a single waiting routine reads once both conditions hold.
 * Both routes build their body in ToRequestInfo, so the same entries are filtered either way. The
 * reads share one raw text request, and the typed overload parses its result. Without a core the
 * public calls that send do nothing and invoke no callback.
 */
#include "sdk/RovaUser.h"

#include <algorithm>
#include <span>

#include "engine/Device.h"
#include "engine/HttpEncoding.h"
#include "engine/JsonUtil.h"
#include "engine/Log.h"
#include "sdk/DomainHelper.h"
#include "sdk/JsonFormatter.h"
#include "sdk/RovaBehaviour.h"

namespace Rova::Users {

using Core::RovaBehaviour;

namespace {
struct UserState {
    // Read only after the wait has ended, so a set stored during the wait is the one that goes
    // out.
    PropertyMap queueParams;              // the latest deferred set
    engine::RoutineHandle delayRequestRoutine;  // the waiting send, while it runs
};
UserState& State() {
    static UserState s;
    return s;
}

bool CanSendNow(const RovaBehaviour& core) { return core.IsLoggedIn() && engine::Device::IsOnline(); }

// Strings come back without JSON quotes and other values as their JSON text, so a '|' inside an
// array or object is found too.
std::string ValueText(const nlohmann::json& v) { return v.is_string() ? v.get<std::string>() : v.dump(); }

// A view, not a copy: the text must outlive the span.
std::span<const uint8_t> Bytes(const std::string& text) {
    return {reinterpret_cast<const uint8_t*>(text.data()), text.size()};
}

std::optional<Models::RequestInfo> MainHostRequest(const std::string& api, const std::string& method) {
    return RovaBehaviour::MakeRequest(Utilities::DomainHelper::DomainRova() + api, method);
}
}  // namespace

void RovaUser::SetUserProperties(const std::vector<Models::Property>& properties) {
    PropertyMap parameters;
    for (const auto& p : properties) {
        std::string key(Models::PropertyPresetName(p.name));
        // A linear search keeps the caller's order, which a sorted map would lose. The entries
        // name=A, avatar=B, name=C become name=C, avatar=B.
        auto same = std::find_if(parameters.begin(), parameters.end(), [&](auto& e) { return e.first == key; });
        if (same != parameters.end()) same->second = p.value;
        else parameters.emplace_back(std::move(key), p.value);
    }
    SetUserProperties(parameters);
}

void RovaUser::SetUserProperties(const PropertyMap& parameters) {
    RovaBehaviour* core = RovaBehaviour::GetInstance();
    if (!core) return;
    if (CanSendNow(*core)) {
        Send(parameters);
        return;
    }
    auto& s = State();
    // Stored before the routine is started, because the routine takes its entries from here and
    // not from an argument. If one is already waiting, replacing the set is enough.
    s.queueParams = parameters;
    if (!s.delayRequestRoutine.IsRunning()) s.delayRequestRoutine = core->StartCoroutine(IEDelaySetProperty());
}

void RovaUser::Send(const PropertyMap& parameters) {
    RovaBehaviour* core = RovaBehaviour::GetInstance();
    if (!core) return;
    auto request = ToRequestInfo(parameters);
    if (!request) return;
    core->StartCoroutine(core->SendRequestRaw(std::move(*request), {}, {}, true));
}

engine::Routine RovaUser::IEDelaySetProperty() {
    RovaBehaviour* core = RovaBehaviour::GetInstance();
    if (!core) co_return;
    // The routine lives on this core: when the core goes, so does the routine.
    while (!CanSendNow(*core)) co_await engine::NextFrame();
    // Offline sets {name: A} and then {avatar: B} send only {avatar: B}, as the queue holds a
    // single set. Without a request there is nothing to wait for, and the handle is cleared all
    // the same.
    if (auto request = ToRequestInfo(State().queueParams)) {
        engine::RoutineHandle send = core->StartCoroutine(core->SendRequestRaw(std::move(*request), {}, {}, true));
        co_await engine::WaitRoutine(send);
    }
    State().delayRequestRoutine = {};
}

std::optional<Models::RequestInfo> RovaUser::ToRequestInfo(const PropertyMap& parameters) {
    engine::JsonUtil::Json body = engine::JsonUtil::Json::object();
    for (const auto& [key, value] : parameters) {
        if (key.empty()) {
            engine::Log::Error("Property name is null or empty!!");
            continue;
        }
        // An absent value has no text that could hold '|': it is sent as it is.
        if ((key == "name" || key == "avatar") && !value.is_null() && ValueText(value).find('|') != std::string::npos) {
            engine::Log::Error("Invalid character in " + ValueText(value));
            continue;
        }
        // Assigning by key means that a repeated key ends with its last accepted value; a later
        // entry rejected above leaves the earlier one standing. If all entries are skipped, the
        // body is an empty object and the request is still built.
        body[key] = engine::JsonUtil::Json(value);
    }
    auto request = MainHostRequest("/api/user/set", "POST");
    if (!request) return std::nullopt;
    request->SetBodyRaw(engine::JsonUtil::Dump(body));
    return request;
}

void RovaUser::GetProperties(const std::optional<std::vector<Models::PropertyPreset>>& fields,
                             std::function<void(const std::string&)> onSuccess, ErrorCallback errorCallBack) {
    RovaBehaviour* core = RovaBehaviour::GetInstance();
    if (!core) return;
    // Names are joined with commas and no trailing one. An absent list and an empty one give the
    // same query, "fields=" with nothing after it.
    std::string list;
    if (fields)
        for (size_t i = 0; i < fields->size(); ++i) {
            if (i) list += ",";
            list += Models::PropertyPresetName((*fields)[i]);
        }
    auto request = MainHostRequest("/api/user/properties?fields=" + list, "GET");
    if (!request) {
        // This 502 is made here and not by a server: no request could be built, so nothing was
        // sent.
        if (errorCallBack) errorCallBack(502, "Connection Error");
        return;
    }
    // Absent text reaches the caller as an empty string, which the typed overload relies on to
    // detect a reply without data.
    auto onText = [onSuccess = std::move(onSuccess)](std::optional<std::string> text) {
        if (onSuccess) onSuccess(text.value_or(""));
    };
    core->StartCoroutine(core->SendRequest<std::string>(std::move(*request), std::move(onText), std::move(errorCallBack), true));
}

void RovaUser::GetProperties(std::function<void(const Models::UserProperties&)> onSuccess, ErrorCallback errorCallBack) {
    // The error callback is copied into the lambda and also passed on, since it serves two stages:
    // the raw request reports its own failures, and the lambda reports replies that arrived but
    // were empty or could not be parsed, both with code 200.
    GetProperties(
        std::nullopt,
        [onSuccess = std::move(onSuccess), errorCallBack](const std::string& text) {
            if (text.empty()) {
                if (errorCallBack) errorCallBack(200, "Not Found Data");
                return;
            }
            try {
                auto properties = Formatters::JsonFormatter<Models::UserProperties>().Deserialize(Bytes(text));
                // A parse that gives no record without throwing yields a default one. The callback
                // runs inside the try, so a standard exception it throws is also reported through
                // the error callback.
                if (onSuccess) onSuccess(properties.value_or(Models::UserProperties{}));
            } catch (const std::exception& ex) {
                if (errorCallBack) errorCallBack(200, ex.what());
            }
        },
        errorCallBack);
}

void RovaUser::UpdateInstallChannel(const std::string& installChannel, const std::string& userClassify,
                                    ErrorCallback errorCallBack) {
    RovaBehaviour* core = RovaBehaviour::GetInstance();
    if (!core) return;
    // Both values are encoded, so that a '&' or '=' inside one cannot split the query. The reply
    // text is dropped: the caller hears only of failures.
    auto request = MainHostRequest("/api/user/update/install-channel?installChannel=" +
                                       engine::HttpEncoding::EncodeQueryValue(installChannel) +
                                       "&userClassify=" + engine::HttpEncoding::EncodeQueryValue(userClassify),
                                   "GET");
    if (!request) {
        if (errorCallBack) errorCallBack(502, "Connection Error");
        return;
    }
    core->StartCoroutine(core->SendRequest<std::string>(std::move(*request), [](std::optional<std::string>) {},
                                                        std::move(errorCallBack), true));
}

}  // namespace Rova::Users
