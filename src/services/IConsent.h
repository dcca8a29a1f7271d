#pragma once
#include <functional>
#include <optional>
#include <string>

#include "services/ConsentRequest.h"

namespace services {

// The user-messaging consent SDK. Answers come back on a later frame, on the main thread; an
// empty error means the step succeeded. The SDK keeps the player's choice itself.
class IConsent {
public:
    using Done = std::function<void(const std::optional<std::string>& error)>;
    virtual ~IConsent() = default;
    virtual void RequestConsentInfoUpdate(const ConsentRequest& request, Done done) = 0;
    // Shows the consent form when the last update said one is required; `done` runs when it is
    // dismissed, or at once (on a later frame) when no form is needed.
    virtual void LoadAndShowConsentFormIfRequired(Done done) = 0;
    virtual bool CanRequestAds() const = 0;
};

}  // namespace services
