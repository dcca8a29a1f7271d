// The core's foreground transport: the request routine and the multipart upload.
#include <stdexcept>

#include "engine/AddressCheck.h"
#include "engine/Device.h"
#include "engine/Http.h"
#include "engine/Log.h"
#include "sdk/ErrorMessage.h"
#include "sdk/DomainHelper.h"
#include "sdk/RovaBehaviour.h"

namespace Rova::Core {

namespace {
// A 3xx reply is an answer too: redirects are never followed, so it is taken as it is.
bool IsGoodReply(const engine::HttpResponse& r) {
    using K = engine::HttpResponse::Kind;
    return (r.kind == K::Success || r.kind == K::ProtocolError) && r.status > 0 && r.status < 400;
}

std::span<const uint8_t> Bytes(const std::string& body) {
    return {reinterpret_cast<const uint8_t*>(body.data()), body.size()};
}
}  // namespace

std::string RovaBehaviour::TransportError(const engine::HttpResponse& response) {
    if (!response.error.empty()) return response.error;
    std::string text = "HTTP/1.1 " + std::to_string(response.status);
    if (!response.reason.empty()) text += " " + response.reason;
    return text;
}

std::optional<Models::RequestInfo> RovaBehaviour::MakeRequest(const std::string& url, const std::string& method) {
    try {
        return Models::RequestInfo(url, method);
    } catch (const std::exception& ex) {
        // An address without a host means the publisher's hosts are not set in this build: the
        // SDK then works offline, which is no fault. Said once, as information.
        const bool noHost = !url.empty() && url.front() == '/';
        if (noHost) {
            if (!_offlineNoticed) engine::Log::Info(kOfflineNotice);
            _offlineNoticed = true;
        } else {
            // The query carries the device id: the log names the path only.
            engine::Log::Error(std::string("[Rova] no request to \"") + url.substr(0, url.find('?')) + "\": " + ex.what());
        }
        return std::nullopt;
    }
}

void RovaBehaviour::ReportFailure(const Models::RequestInfo& requestInfo, int64_t status, const std::string& message,
                                  const ErrorCallback& errorCallback) {
    InvokeErrorCallback(requestInfo, status, message, errorCallback);
}

bool RovaBehaviour::ReadyToSend(Models::RequestInfo& requestInfo, bool forceAuthen, const char* notLoggedMessage,
                                int64_t refusedStatus, const ErrorCallback& errorCallback) {
    if (!engine::Device::IsOnline()) {
        ReportFailure(requestInfo, 504, "Network is not available", errorCallback);
        return false;
    }
    if (forceAuthen && !IsLoggedIn()) {
        ReportFailure(requestInfo, 403, notLoggedMessage, errorCallback);
        return false;
    }
    requestInfo.SetTimeout(_requestTimeOut);
    std::string why;
    if (!engine::AddressCheck::IsAllowed(requestInfo.uri(), &why)) {
        engine::Log::Error("[Rova] request refused: " + why);
        ReportFailure(requestInfo, refusedStatus, refusedStatus == 502 ? std::string("Connection Error") : why,
                      errorCallback);
        return false;
    }
    return true;
}

engine::Routine RovaBehaviour::SendRequestRaw(Models::RequestInfo requestInfo, BodyHandler onSuccess,
                                              ErrorCallback errorCallback, bool forceAuthen) {
    // Nothing leaves the device for an address the check refuses: as if no reply came.
    if (!ReadyToSend(requestInfo, forceAuthen, "Rova is not Init", 502, errorCallback)) co_return;
    auto op = engine::Http::Send(requestInfo.ToWebRequest(_rovaToken));
    co_await engine::WaitOperation(op);
    const engine::HttpResponse& reply = op->Response();
    try {
        LogRequestInfo(requestInfo, reply.status);
        if (IsGoodReply(reply)) {
            if (onSuccess) onSuccess(Bytes(reply.body));
        } else if (reply.status <= 0) {
            // No HTTP reply at all. A reply cut off after its status line has one: its status decides.
            ReportFailure(requestInfo, 502, "Connection Error", errorCallback);
        } else {
            std::optional<Models::ErrorMessage> error;
            if (!reply.body.empty() && GetResolver()) error = RovaSerializer::Deserialize<Models::ErrorMessage>(reply.body, *GetResolver());
            if (reply.status == 401) {
                ReportFailure(requestInfo, 401, "Unauthorized", errorCallback);
                _rovaToken.clear();
                // A 401 of the login itself already has its next attempt scheduled.
                if (requestInfo.uri() != Models::RequestInfo::Canonical(Utilities::DomainHelper::GetLoginUrl())) Login();
            } else if (reply.status == 600) {
                _rovaToken.clear();
                std::string message = error ? error->Message : std::string();
                if (!OnMaintain.Empty()) OnMaintain.Invoke(message);
                ReportFailure(requestInfo, 600, message, errorCallback);
            } else {
                std::string message = error ? error->Message : TransportError(reply);
                try {
                    ReportFailure(requestInfo, reply.status, message, errorCallback);
                    engine::Log::Error(message);
                } catch (const std::exception& ex) {
                    ReportFailure(requestInfo, reply.status, ex.what(), errorCallback);
                    engine::Log::Error(TransportError(reply));
                }
            }
        }
    } catch (const std::exception& ex) {
        if (_logRuntime) LogException(ex);
        ReportFailure(requestInfo, 500, ex.what(), errorCallback);
    }
}

engine::Routine RovaBehaviour::SendMultiPartRaw(std::vector<engine::HttpRequest::Part> formData,
                                                Models::RequestInfo requestInfo, bool forceAuthen, BodyHandler onSuccess,
                                                ErrorCallback errorCallback) {
    if (!ReadyToSend(requestInfo, forceAuthen, "Not Logged", 0, errorCallback)) co_return;
    auto op = engine::Http::Send(requestInfo.ToMultiPartRequest(std::move(formData), _rovaToken));
    co_await engine::WaitOperation(op);
    const engine::HttpResponse& reply = op->Response();
    try {
        LogRequestInfo(requestInfo, reply.status);
        if (IsGoodReply(reply)) {
            if (onSuccess) onSuccess(Bytes(reply.body));
        } else if (reply.status == 401) {
            _rovaToken.clear();
            Login();
        } else {
            // No row of its own for a missing reply: the status is what the transport says (0).
            try {
                std::optional<Models::ErrorMessage> error;
                if (!reply.body.empty() && GetResolver())
                    error = RovaSerializer::Deserialize<Models::ErrorMessage>(reply.body, *GetResolver());
                std::string message = error ? error->Message : TransportError(reply);
                ReportFailure(requestInfo, reply.status, message, errorCallback);
                engine::Log::Error(message);
            } catch (const std::exception&) {
                ReportFailure(requestInfo, reply.status, TransportError(reply), errorCallback);
                engine::Log::Error(TransportError(reply));
            }
        }
    } catch (const std::exception& ex) {
        if (_logRuntime) LogException(ex);
        ReportFailure(requestInfo, 500, ex.what(), errorCallback);
    }
}

}  // namespace Rova::Core
