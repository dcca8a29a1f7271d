#pragma once
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "engine/Event.h"
#include "engine/Routine.h"
#include "engine/SceneSingleton.h"
#include "foundation/ComponentCore.h"

// Device records to the publisher's log server, and the gem economy's analytics events.
class TrackingController : public engine::SceneSingleton<TrackingController, ComponentCore> {
public:
    static constexpr const char* SaveInfoPath = "/api/user/saveinfo";
    static constexpr const char* LogPath = "/api/user/log";
    static constexpr const char* GiftcodePath = "/api/giftcode/check";
    using Done = std::function<void(bool sent)>;

    // Listens for new push tokens while it is the live tracker.
    void Awake() override;
    void OnDestroy() override;

    // The push token's report; `done` hears whether the server took it.
    void TrackFCMToken(const std::string& token, Done done = {});
    void TrackLog(const std::string& name, const std::string& log);
    void SendGiftcodeRequest(const std::string& code);
    // Posts `request` (JSON text) to `url`.
    void PostData(const std::string& request, const std::string& url, Done done = {});
    void TrackEvent(const std::string&, const std::string&) {}

    // Analytics events "spend_gem" and "earn_gem" ("source", then "amount" as a number) and
    // "ad_user".
    void LogSpendGem(const std::string& source, int amount);
    void LogEarnGem(const std::string& source, int amount);
    void LogAdUser(const std::string& userType);

private:
    // Logs "Error : ..." or "Form upload complete!". The device's facts go out over https only
    // (plain http to this machine in tests), with a time-out.
    engine::Routine IEPostPlayerInfo(std::string strRequest, std::string strUrl, Done done);
    // Stored before the report: a failed report is not repeated until the token changes.
    void OnNewPushToken(const std::string& token);

    engine::Subscriptions tokenSub_;
};
