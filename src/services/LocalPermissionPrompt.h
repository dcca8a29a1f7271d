#pragma once
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "services/IPermissionPrompt.h"
#include "services/ServiceDelay.h"

namespace services {

// In-process permission prompt. Tests script what the player answers and which permissions
// the device already grants; the prompts the player was shown are kept in order.
class LocalPermissionPrompt : public IPermissionPrompt {
public:
    bool HasPermission(const std::string& permission) const override { return granted_.count(permission) > 0; }
    void RequestPermissionAsync(const std::string& permission, std::function<void(PermissionAnswer)> done) override;

    // ---- scripting
    void SetAnswer(PermissionAnswer a) { answer_ = a; }
    void SetDelay(ServiceDelay d) { delay_ = d; }
    void Grant(const std::string& permission) { granted_.insert(permission); }
    void Revoke(const std::string& permission) { granted_.erase(permission); }

    // Permissions the player was asked for, in order.
    const std::vector<std::string>& PromptsShown() const { return shown_; }

private:
    std::set<std::string> granted_;
    std::vector<std::string> shown_;
    PermissionAnswer answer_ = PermissionAnswer::Denied;
    ServiceDelay delay_;
    std::shared_ptr<int> life_ = std::make_shared<int>(0);
};

}  // namespace services
