#pragma once
#include <functional>
#include <string>

#include "boot/GiftcodeResponse.h"
#include "engine/Routine.h"
#include "engine/SceneSingleton.h"
#include "foundation/ComponentCore.h"

// Checks a gift code with the publisher's log server: a form post of the app id, the device id,
// the test flag and the code. Every outcome reaches the callback; failures are logged.
class Giftcode : public engine::SceneSingleton<Giftcode, ComponentCore> {
public:
    using Action = std::function<void(const GiftcodeResponse&)>;

    // For the interface to bind.
    void SendGiftcodeRequest(const std::string& code);
    engine::Routine SendPostCoroutine(std::string code, Action action);
    // Logs "Failed " + result for a failure; a success does nothing (no gift is granted yet).
    static void HandleGiftcodeResponse(const GiftcodeResponse& response);
};
