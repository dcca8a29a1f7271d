#pragma once
#include <memory>

#include "services/ICloudMessaging.h"
#include "services/IDependencyCheck.h"
#include "services/INotificationScheduler.h"
#include "services/IPermissionPrompt.h"
#include "services/IRemoteConfig.h"
// ads and attribution
#include "services/IAdMediation.h"
#include "services/IAnalyticsEvents.h"
#include "services/IAttribution.h"
#include "services/IMobileAds.h"
// consent
#include "services/IConsent.h"

namespace services {

// Where game code finds the outside services. Each starts as its in-process stand-in; tests put
// scripted ones in place before the code under test asks for them.
class Services {
public:
    static IRemoteConfig& RemoteConfig();
    static IDependencyCheck& DependencyCheck();
    static ICloudMessaging& Messaging();

    // nullptr puts a fresh in-process stand-in back. Answers still on their way from the
    // replaced service are dropped.
    static void SetRemoteConfig(std::shared_ptr<IRemoteConfig> service);
    static void SetDependencyCheck(std::shared_ptr<IDependencyCheck> service);
    static void SetMessaging(std::shared_ptr<ICloudMessaging> service);
    // Every service back to a fresh stand-in.
    static void Reset();

    // ---- ads, analytics events and attribution
    static IAdMediation& AdMediation();
    static IMobileAds& MobileAds();
    static IAnalyticsEvents& AnalyticsEvents();
    static IAttribution& Attribution();
    static void SetAdMediation(std::shared_ptr<IAdMediation> service);
    static void SetMobileAds(std::shared_ptr<IMobileAds> service);
    static void SetAnalyticsEvents(std::shared_ptr<IAnalyticsEvents> service);
    static void SetAttribution(std::shared_ptr<IAttribution> service);
    static void ResetAds();
    // ---- local notifications and the permission prompt
    static INotificationScheduler& NotificationScheduler();
    static IPermissionPrompt& PermissionPrompt();
    static void SetNotificationScheduler(std::shared_ptr<INotificationScheduler> service);
    static void SetPermissionPrompt(std::shared_ptr<IPermissionPrompt> service);

    // ---- consent
    static IConsent& Consent();
    static void SetConsent(std::shared_ptr<IConsent> service);
};

}  // namespace services
