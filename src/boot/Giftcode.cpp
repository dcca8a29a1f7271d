/*
 * Sends a gift code as a form post and turns each way the exchange can end into one
 * GiftcodeResponse for the callback. The checks run in order: address, network, transport result,
 * reply body. Each failing step logs, answers and ends the coroutine, so the callback runs at most
 * once per request.
 */
#include "boot/Giftcode.h"

#include "foundation/DeviceInfoGiftCodeAPI.h"
#include "foundation/GiftcodeSettings.h"
#include "engine/AddressCheck.h"
#include "engine/Device.h"
#include "engine/Http.h"
#include "engine/Log.h"

using engine::Log;

namespace {

// Shared by the refused address, offline and transport failures; the log line tells them apart.
constexpr const char* kInternetProblem = "Internet problem";

GiftcodeResponse Failure(std::string why) { return {GiftcodeResponseType::Fail, std::move(why)}; }

}  // namespace

// The handler is static, so the callback holds no pointer to this component.
void Giftcode::SendGiftcodeRequest(const std::string& code) {
    StartCoroutine(SendPostCoroutine(code, &Giftcode::HandleGiftcodeResponse));
}

engine::Routine Giftcode::SendPostCoroutine(std::string code, Action action) {
    // Capturing by reference works because `action` is a by-value parameter and lives in the
    // coroutine frame across the wait. An empty callback is skipped.
    auto answer = [&action](const GiftcodeResponse& r) {
        if (action) action(r);
    };
    const std::string url = GiftcodeSettings::Url();
    // The form carries the device id: it goes out over https only.
    if (std::string why; !engine::AddressCheck::IsAllowed(url, &why)) {
        Log::Error("Gift code check refused: the log server address must be https (" + why + ")");
        answer(Failure(kInternetProblem));
        co_return;
    }
    // Checked before the form is built, so an offline device answers at once instead of waiting
    // for the timeout.
    if (!engine::Device::IsOnline()) {
        Log::Error("Gift code check: no network");
        answer(Failure(kInternetProblem));
        co_return;
    }

    DeviceInfoGiftCodeAPI info(code);
    auto request = engine::HttpRequest::PostForm(url, {{"appId", info.appId},
                                                       {"deviceId", info.deviceId},
                                                       {"isTest", std::to_string(info.isTest)},
                                                       {"code", info.code}});
    request.timeoutSeconds = GiftcodeSettings::TimeoutSeconds;
    auto op = engine::Http::Send(std::move(request));
    co_await engine::WaitOperation(op);

    // The reference points into the operation, which `op` keeps reachable until the coroutine
    // ends.
    const engine::HttpResponse& reply = op->Response();
    if (reply.kind == engine::HttpResponse::Kind::ConnectionError ||
        reply.kind == engine::HttpResponse::Kind::ProtocolError) {
        // Falls back to the status line when there is no error text: status 503 with reason
        // "Service Unavailable" gives "HTTP 503 Service Unavailable".
        std::string error = reply.error.empty() ? "HTTP " + std::to_string(reply.status) + " " + reply.reason
                                                : reply.error;
        Log::Error("Gift code check failed: " + error);
        answer(Failure(kInternetProblem));
        co_return;
    }
    GiftcodeResponse response;
    if (!reply.Ok() || !GiftcodeResponse::FromJson(reply.body, response)) {
        // An unreadable reply is a failure the caller must hear about, not silence.
        Log::Error("Gift code check: unreadable reply from the log server");
        answer(Failure("Unreadable reply"));
        co_return;
    }
    // A well-formed refusal (code 1) also arrives here, as Fail with the server's own text.
    answer(response);
}

void Giftcode::HandleGiftcodeResponse(const GiftcodeResponse& response) {
    if (response.code == GiftcodeResponseType::Fail) Log::Warning("Failed " + response.result);
}
