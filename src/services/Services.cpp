/*
 * Holds the process's current implementation of each outside service and hands it out by
 * interface. A getter fills an empty slot with the in-process Local version, so code works without
 * any setup. A setter swaps in another implementation, and passing null empties the slot, so the
 * next getter starts with a fresh default. The resets are built from these setters.
 */
#include "services/Services.h"

#include "services/LocalCloudMessaging.h"
#include "services/LocalDependencyCheck.h"
#include "services/LocalNotificationScheduler.h"
#include "services/LocalPermissionPrompt.h"
#include "services/LocalRemoteConfig.h"
// ads and attribution
#include "services/LocalAdMediation.h"
#include "services/LocalAnalyticsEvents.h"
#include "services/LocalAttribution.h"
#include "services/LocalMobileAds.h"
// consent
#include "services/LocalConsent.h"

namespace services {

namespace {
// The shared pointers let a test keep its own reference to a service it installs, script it
// through the concrete type and read its log, while the game sees the same object through the
// interface.
struct Registry {
    std::shared_ptr<IRemoteConfig> remoteConfig;
    std::shared_ptr<IDependencyCheck> dependencyCheck;
    std::shared_ptr<ICloudMessaging> messaging;
    // ads and attribution
    std::shared_ptr<IAdMediation> adMediation;
    std::shared_ptr<IMobileAds> mobileAds;
    std::shared_ptr<IAnalyticsEvents> analyticsEvents;
    std::shared_ptr<IAttribution> attribution;
    std::shared_ptr<INotificationScheduler> notificationScheduler;
    std::shared_ptr<IPermissionPrompt> permissionPrompt;
    // consent
    std::shared_ptr<IConsent> consent;
};
Registry& State() {
    // Built on the first call, so the registry is ready even if a service is asked for during
    // static initialisation elsewhere.
    static Registry r;
    return r;
}
}  // namespace

IRemoteConfig& Services::RemoteConfig() {
    // s is a reference to the slot itself, so the assignment below stores the new service for
    // later calls.
    auto& s = State().remoteConfig;
    if (!s) s = std::make_shared<LocalRemoteConfig>();
    // The caller gets a plain reference that does not keep the service alive. After a setter or
    // reset replaces the service, fetch it again instead of using a stored reference.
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

// Dropping the last reference to the old Local service also expires its life_, so answers still
// pending from it are not delivered.
void Services::SetRemoteConfig(std::shared_ptr<IRemoteConfig> service) { State().remoteConfig = std::move(service); }
void Services::SetDependencyCheck(std::shared_ptr<IDependencyCheck> service) {
    State().dependencyCheck = std::move(service);
}
void Services::SetMessaging(std::shared_ptr<ICloudMessaging> service) { State().messaging = std::move(service); }

// Builds nothing itself: defaults appear again only when next asked for, without earlier
// scripting, counts or logs.
void Services::Reset() {
    SetRemoteConfig(nullptr);
    SetDependencyCheck(nullptr);
    SetMessaging(nullptr);
    SetNotificationScheduler(nullptr);
    SetPermissionPrompt(nullptr);
    // Empties the remaining slots. A new service must be added here or in ResetAds, or it would
    // carry over from one test to the next.
    ResetAds();
}

// ---- ads, analytics events and attribution

IAdMediation& Services::AdMediation() {
    auto& s = State().adMediation;
    if (!s) s = std::make_shared<LocalAdMediation>();
    return *s;
}

IMobileAds& Services::MobileAds() {
    auto& s = State().mobileAds;
    if (!s) s = std::make_shared<LocalMobileAds>();
    return *s;
}

IAnalyticsEvents& Services::AnalyticsEvents() {
    auto& s = State().analyticsEvents;
    if (!s) s = std::make_shared<LocalAnalyticsEvents>();
    return *s;
}

IAttribution& Services::Attribution() {
    auto& s = State().attribution;
    if (!s) s = std::make_shared<LocalAttribution>();
    return *s;
}

void Services::SetAdMediation(std::shared_ptr<IAdMediation> service) { State().adMediation = std::move(service); }
void Services::SetMobileAds(std::shared_ptr<IMobileAds> service) { State().mobileAds = std::move(service); }
void Services::SetAnalyticsEvents(std::shared_ptr<IAnalyticsEvents> service) {
    State().analyticsEvents = std::move(service);
}
void Services::SetAttribution(std::shared_ptr<IAttribution> service) { State().attribution = std::move(service); }

void Services::ResetAds() {
    SetAdMediation(nullptr);
    SetMobileAds(nullptr);
    SetAnalyticsEvents(nullptr);
    SetAttribution(nullptr);
    // Consent is cleared along with the ads, so a player's earlier answer does not decide whether
    // ads may be requested after the reset.
    SetConsent(nullptr);
}

// ---- local notifications and the permission prompt

INotificationScheduler& Services::NotificationScheduler() {
    auto& s = State().notificationScheduler;
    if (!s) s = std::make_shared<LocalNotificationScheduler>();
    return *s;
}

IPermissionPrompt& Services::PermissionPrompt() {
    auto& s = State().permissionPrompt;
    if (!s) s = std::make_shared<LocalPermissionPrompt>();
    return *s;
}

void Services::SetNotificationScheduler(std::shared_ptr<INotificationScheduler> service) {
    // Replacing the scheduler drops the slot's hold on its channels too, so they must be
    // registered again before sending on the new one.
    State().notificationScheduler = std::move(service);
}
void Services::SetPermissionPrompt(std::shared_ptr<IPermissionPrompt> service) {
    State().permissionPrompt = std::move(service);
}
// ---- consent

IConsent& Services::Consent() {
    auto& s = State().consent;
    if (!s) s = std::make_shared<LocalConsent>();
    return *s;
}

void Services::SetConsent(std::shared_ptr<IConsent> service) { State().consent = std::move(service); }

}  // namespace services
