#include "services/LocalCloudMessaging.h"

#include "services/ServiceDispatch.h"

namespace services {

void LocalCloudMessaging::RequestTokenAsync(std::function<void(TaskOutcome, const std::string&)> done) {
    ++tokenRequests_;
    if (!done) return;
    ServiceDispatch::Deliver(
        delay_,
        [this, done = std::move(done)] {
            if (token_.empty())
                done(TaskOutcome::Failed, std::string());
            else
                done(TaskOutcome::Completed, token_);
        },
        life_);
}

void LocalCloudMessaging::IssueToken(std::string token) {
    token_ = token;
    ServiceDispatch::Deliver(delay_, [this, token = std::move(token)] { tokenReceived_.Invoke(token); }, life_);
}

void LocalCloudMessaging::DeliverMessage(CloudMessage message) {
    ServiceDispatch::Deliver(delay_, [this, message = std::move(message)] { messageReceived_.Invoke(message); }, life_);
}

}  // namespace services
