#pragma once
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "services/IAdMediation.h"
#include "services/ServiceDelay.h"

namespace services {

// In-process ad mediation. Every load fills after `delay` unless told otherwise; a full-screen
// test ad shows as a placeholder for `showSeconds` of real time, grants its reward and closes,
// so the game plays without any network. Tests can hold the ad on screen (showSeconds 0) and
// end it themselves, make loads or displays fail, and read the call log.
class LocalAdMediation : public IAdMediation {
public:
    struct Call {
        std::string op;  // "Initialize", "Load", "Show", "Hide", "Destroy"
        AdKind kind = AdKind::Rewarded;
        std::string unit;
        float x = 0, y = 0;
    };

    void Initialize(const std::string& sdkKey, std::function<void()> onInitialized) override;
    void SetEvents(AdMediationEvents events) override { events_ = std::move(events); }
    void Load(AdKind kind, const std::string& unit) override;
    bool IsReady(AdKind kind, const std::string& unit) const override;
    void Show(AdKind kind, const std::string& unit, float x = 0, float y = 0) override;
    void Hide(AdKind kind, const std::string& unit) override;
    void Destroy(AdKind kind, const std::string& unit) override;
    void SetVerboseLogging(bool on) override { verbose_ = on; }
    void SetTestDeviceAdvertisingIdentifiers(const std::vector<std::string>& ids) override { testDevices_ = ids; }
    bool VerboseLogging() const { return verbose_; }
    const std::vector<std::string>& TestDevices() const { return testDevices_; }

    // ---- scripting
    void SetDelay(ServiceDelay d) { delay_ = d; }
    // Whether loads of this kind fill (default: yes).
    void SetFill(AdKind kind, bool fill) { fill_[int(kind)] = fill; }
    // Seconds of real time a full-screen test ad stays up; 0 holds it until FinishShow.
    void SetShowSeconds(double s) { showSeconds_ = s; }
    double ShowSeconds() const { return showSeconds_; }
    // The next shows of this kind fail to display (the ad is used up all the same).
    void SetDisplayFails(AdKind kind, bool fails) { displayFails_[int(kind)] = fails; }
    // Whether a rewarded ad that runs its full time grants the reward (default: yes).
    void SetGrantsReward(bool grants) { grantsReward_ = grants; }
    void SetRevenue(double usd) { revenue_ = usd; }
    // Makes an ad of `kind` loaded for `unit` at once, or drops every loaded one of that kind.
    void SetLoaded(AdKind kind, const std::string& unit, bool loaded);
    void DropLoaded(AdKind kind);
    // The full-screen ad on screen ends: the reward when `rewarded` (rewarded ads only), the
    // revenue, then the hide, each on a later frame. False when nothing is on screen.
    bool FinishShow(bool rewarded = true);

    // ---- state and call log
    // The kind of the full-screen ad on screen, if any.
    std::optional<AdKind> OnScreen() const { return onScreen_; }
    bool BannerVisible() const { return bannerVisible_; }
    bool MrecVisible() const { return mrecVisible_; }
    bool Initialized() const { return initialized_; }
    const std::vector<Call>& Calls() const { return calls_; }
    int Count(const std::string& op, AdKind kind) const;
    void ClearCalls() { calls_.clear(); }

private:
    struct Key {
        int kind;
        std::string unit;
        auto operator<=>(const Key&) const = default;
    };
    void Deliver(std::function<void()> fn, ServiceDelay delay);
    void Deliver(std::function<void()> fn) { Deliver(std::move(fn), delay_); }

    AdMediationEvents events_;
    std::map<Key, bool> loaded_;
    ServiceDelay delay_;
    bool fill_[4] = {true, true, true, true};
    bool displayFails_[4] = {false, false, false, false};
    bool grantsReward_ = true;
    double showSeconds_ = 3;
    double revenue_ = 0.0125;
    bool initialized_ = false;
    bool bannerVisible_ = false, mrecVisible_ = false;
    std::optional<AdKind> onScreen_;
    std::string onScreenUnit_;
    int showSerial_ = 0;
    std::vector<Call> calls_;
    bool verbose_ = false;
    std::vector<std::string> testDevices_;
    std::shared_ptr<int> life_ = std::make_shared<int>(0);
};

}  // namespace services
