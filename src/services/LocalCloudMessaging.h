#pragma once
#include <memory>
#include <string>

#include "services/ICloudMessaging.h"
#include "services/ServiceDelay.h"

namespace services {

// In-process push messaging. Tests set the token a request answers with, and issue tokens and
// messages, which are raised on a later frame like the real service's notices.
class LocalCloudMessaging : public ICloudMessaging {
public:
    void RequestTokenAsync(std::function<void(TaskOutcome, const std::string&)> done) override;
    engine::Event<const std::string&>& TokenReceived() override { return tokenReceived_; }
    engine::Event<const CloudMessage&>& MessageReceived() override { return messageReceived_; }

    // The token a request answers with; "" makes requests fail (no token on this device).
    void SetToken(std::string token) { token_ = std::move(token); }
    void SetDelay(ServiceDelay d) { delay_ = d; }
    // Sets the token and raises TokenReceived with it on a later frame.
    void IssueToken(std::string token);
    // Raises MessageReceived with the message on a later frame.
    void DeliverMessage(CloudMessage message);
    int TokenRequestCount() const { return tokenRequests_; }

private:
    engine::Event<const std::string&> tokenReceived_;
    engine::Event<const CloudMessage&> messageReceived_;
    std::string token_;
    ServiceDelay delay_;
    int tokenRequests_ = 0;
    std::shared_ptr<int> life_ = std::make_shared<int>(0);
};

}  // namespace services
