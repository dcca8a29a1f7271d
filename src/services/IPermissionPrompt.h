#pragma once
#include <functional>
#include <string>

#include "services/PermissionAnswer.h"

namespace services {

// The platform's runtime permissions ("android.permission.POST_NOTIFICATIONS", ...). The answer
// comes on the main thread once the player has chosen.
class IPermissionPrompt {
public:
    virtual ~IPermissionPrompt() = default;

    virtual bool HasPermission(const std::string& permission) const = 0;
    // Shows the platform's prompt for `permission`; `done` may be empty.
    virtual void RequestPermissionAsync(const std::string& permission,
                                        std::function<void(PermissionAnswer answer)> done) = 0;
};

}  // namespace services
