// The core's event queue and its background transport (event pages, saved login records).
#include <memory>
#include <stdexcept>

#include "engine/AddressCheck.h"
#include "engine/Device.h"
#include "engine/Http.h"
#include "engine/Log.h"
#include "engine/WallClock.h"
#include "sdk/RovaBehaviour.h"

namespace Rova::Core {

EventQueue& RovaBehaviour::RequestQueue() {
    static EventQueue queue;
    return queue;
}

void RovaBehaviour::AddLogRequestToQueue(Models::EventItem eventItem) { RequestQueue().Enqueue(std::move(eventItem)); }

void RovaBehaviour::AddToBatch(std::vector<Models::EventItem>& batch, Models::EventItem item) {
    StampInstallChannel(item, GetInstallChannel());
    batch.push_back(std::move(item));
}

void RovaBehaviour::StampInstallChannel(Models::EventItem& item, const std::string& installChannel) {
    item.AddParameter(Models::Parameter("installChannel", installChannel));
}

void RovaBehaviour::SendRequestAsync(Models::RequestInfo requestInfo, std::function<void()> errorCallback, bool forceLogin,
                                     AsyncResult done) {
    SendBackground(std::move(requestInfo), std::move(errorCallback), forceLogin, [done](bool ok, int status, int) {
        if (done) done(ok, status);
    });
}

void RovaBehaviour::SendBackground(Models::RequestInfo requestInfo, std::function<void()> errorCallback, bool forceLogin,
                                   BackgroundResult done) {
    // `replyStatus` is 0 unless the server answered: a 500 of the transport is not the server's.
    auto finish = [done](bool ok, int status, int replyStatus = 0) {
        if (done) done(ok, status, replyStatus);
    };
    if (!engine::Device::IsOnline()) {
        if (errorCallback) errorCallback();
        finish(false, 502);
        return;
    }
    if (forceLogin && _rovaToken.empty()) {
        if (errorCallback) errorCallback();
        finish(false, 401);
        return;
    }
    std::string why;
    if (!engine::AddressCheck::IsAllowed(requestInfo.uri(), &why)) {
        // Nothing leaves the device for a refused address: as if it were offline.
        engine::Log::Error("[Rova] request refused: " + why);
        if (errorCallback) errorCallback();
        finish(false, 502);
        return;
    }
    requestInfo.SetTimeout(_requestTimeOut);
    engine::HttpRequest message;
    try {
        message = requestInfo.ToHttpRequestMessage(_rovaToken);
    } catch (const std::exception& ex) {
        if (_logRuntime) LogException(ex);
        if (errorCallback) errorCallback();
        finish(false, 500);
        return;
    }
    // Bounded by the SDK's own time-out, so a stalled server cannot hold the loop for minutes.
    message.timeoutSeconds = _requestTimeOut;
    auto life = std::weak_ptr<const void>(LifeToken());
    auto info = std::make_shared<Models::RequestInfo>(std::move(requestInfo));
    engine::Http::Send(std::move(message), [this, life, info, errorCallback, finish](const engine::HttpResponse& reply) {
        if (life.expired()) {
            finish(false, 500);
            return;
        }
        const bool noReply = reply.kind == engine::HttpResponse::Kind::ConnectionError || reply.status <= 0;
        try {
            if (noReply) throw std::runtime_error(reply.error.empty() ? std::string("no reply") : reply.error);
            LogRequestInfo(*info, reply.status);
            if (reply.status >= 200 && reply.status <= 299 && reply.kind == engine::HttpResponse::Kind::Success) {
                if (info->callback()) info->callback()(reply.body);
                finish(true, reply.status, reply.status);
                return;
            }
            if (reply.status == 401) {
                auto now = engine::WallClock::Current().Now();
                if (now.SecondsSince(_loginTimestamp) > 5) {
                    _loginTimestamp = now;
                    _shouldRelogin = true;
                }
            } else {
                engine::Log::Error(reply.reason.empty() ? TransportError(reply) : reply.reason);
            }
            if (errorCallback) errorCallback();
            finish(false, reply.status, reply.status);
        } catch (const std::exception& ex) {
            LogRequestInfo(*info, 0);
            try {
                if (errorCallback) errorCallback();
            } catch (...) {
                // The caller's own failure must not hide the result.
            }
            if (_logRuntime) LogException(ex);
            finish(false, 500);
        }
    });
}

}  // namespace Rova::Core
