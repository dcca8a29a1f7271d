#include "services/LocalPermissionPrompt.h"

#include "engine/Log.h"
#include "services/ServiceDispatch.h"

namespace services {

void LocalPermissionPrompt::RequestPermissionAsync(const std::string& permission,
                                                   std::function<void(PermissionAnswer)> done) {
    shown_.push_back(permission);
    engine::Log::Info("[Permissions] asking for " + permission);
    ServiceDispatch::Deliver(
        delay_,
        [this, permission, done = std::move(done)] {
            // The player's choice is read when the prompt closes, so a test may change it meanwhile.
            if (answer_ == PermissionAnswer::Granted) granted_.insert(permission);
            engine::Log::Info("[Permissions] " + permission + ": " + PermissionAnswerName(answer_));
            if (done) done(answer_);
        },
        life_);
}

}  // namespace services
