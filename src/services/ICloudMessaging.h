#pragma once
#include <functional>
#include <string>

#include "engine/Event.h"
#include "services/CloudMessage.h"
#include "services/TaskOutcome.h"

namespace services {

// Push messaging of the outside analytics service. Answers and notices come on the main thread.
class ICloudMessaging {
public:
    virtual ~ICloudMessaging() = default;

    // Asks for the device's push token; `token` is "" unless the outcome is Completed.
    virtual void RequestTokenAsync(std::function<void(TaskOutcome outcome, const std::string& token)> done) = 0;
    // A new token was issued (first start, or the old one was rotated).
    virtual engine::Event<const std::string&>& TokenReceived() = 0;
    virtual engine::Event<const CloudMessage&>& MessageReceived() = 0;
};

}  // namespace services
