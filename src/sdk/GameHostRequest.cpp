/*
 * Builds a request to the game host and hands it to the core's coroutine, adapting the optional
 * reply text to a plain string. TakesOne makes a reply handler that can be passed to Send as
 * onText.
 */
#include "sdk/GameHostRequest.h"

#include "sdk/DomainHelper.h"
#include "sdk/RovaBehaviour.h"

namespace Rova::Events {

using Core::RovaBehaviour;

bool GameHostRequest::Send(const std::string& api, const std::string& method, const std::optional<std::string>& body,
                           std::function<void(const std::string&)> onText, ErrorCallback errorCallback) {
    RovaBehaviour* core = RovaBehaviour::GetInstance();
    if (!core) return false;
    auto request = RovaBehaviour::MakeRequest(Utilities::DomainHelper::DomainGame() + api, method);
    if (!request) {
        if (errorCallback) errorCallback(502, "Connection Error");
        return false;
    }
    if (body) request->SetBodyRaw(*body);
    std::function<void(std::optional<std::string>)> onReply;
    // An absent reply reaches onText as an empty string; without onText the reply callback stays
    // empty.
    if (onText) onReply = [onText = std::move(onText)](std::optional<std::string> text) { onText(text.value_or("")); };
    core->StartCoroutine(core->SendRequest<std::string>(std::move(*request), std::move(onReply), std::move(errorCallback), true));
    return true;
}

std::function<void(const std::string&)> GameHostRequest::TakesOne(std::function<void()> onSuccess, ErrorCallback errorCallback) {
    return [onSuccess = std::move(onSuccess), errorCallback = std::move(errorCallback)](const std::string& text) {
        // The match is exact: "1" succeeds, while "1 " or an empty reply goes to errorCallback.
        if (text == "1") {
            if (onSuccess) onSuccess();
        } else if (errorCallback) {
            errorCallback(200, "");
        }
    };
}

}  // namespace Rova::Events
