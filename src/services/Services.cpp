#include "services/Services.h"

#include "services/LocalCloudMessaging.h"
#include "services/LocalDependencyCheck.h"
#include "services/LocalRemoteConfig.h"

namespace services {

namespace {
struct Registry {
    std::shared_ptr<IRemoteConfig> remoteConfig;
    std::shared_ptr<IDependencyCheck> dependencyCheck;
    std::shared_ptr<ICloudMessaging> messaging;
};
Registry& State() {
    static Registry r;
    return r;
}
}  // namespace

IRemoteConfig& Services::RemoteConfig() {
    auto& s = State().remoteConfig;
    if (!s) s = std::make_shared<LocalRemoteConfig>();
    return *s;
}

IDependencyCheck& Services::DependencyCheck() {
    auto& s = State().dependencyCheck;
    if (!s) s = std::make_shared<LocalDependencyCheck>();
    return *s;
}

ICloudMessaging& Services::Messaging() {
    auto& s = State().messaging;
    if (!s) s = std::make_shared<LocalCloudMessaging>();
    return *s;
}

void Services::SetRemoteConfig(std::shared_ptr<IRemoteConfig> service) { State().remoteConfig = std::move(service); }
void Services::SetDependencyCheck(std::shared_ptr<IDependencyCheck> service) {
    State().dependencyCheck = std::move(service);
}
void Services::SetMessaging(std::shared_ptr<ICloudMessaging> service) { State().messaging = std::move(service); }

void Services::Reset() {
    SetRemoteConfig(nullptr);
    SetDependencyCheck(nullptr);
    SetMessaging(nullptr);
}

}  // namespace services
