#pragma once
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "services/IMobileAds.h"
#include "services/ServiceDelay.h"

namespace services {

// In-process mobile ads. Loads fill after `delay` unless told otherwise; an app-open test ad
// shows as a placeholder for `showSeconds` of real time and closes (0 holds it until
// FinishShow); every shown ad pays
// `paidMicros` in USD. Tests script fill, display failure, the source name and read the log.
class LocalMobileAds : public IMobileAds {
public:
    struct Call {
        std::string op;  // "Initialize", "Load", "Show"
        MobileAdFormat format = MobileAdFormat::AppOpen;
        std::string unit;
    };

    void Initialize(std::function<void()> onInitialized) override;
    void Load(MobileAdFormat format, const std::string& unit, LoadDone done) override;
    void Show(const std::shared_ptr<MobileAd>& ad) override;

    // ---- scripting
    void SetDelay(ServiceDelay d) { delay_ = d; }
    void SetFill(MobileAdFormat f, bool fill) { fill_[int(f)] = fill; }
    // The error an unfilled load reports ("No fill." unless told); none: neither ad nor error.
    void SetLoadError(std::optional<std::string> error) { loadError_ = std::move(error); }
    void SetShowSeconds(double s) { showSeconds_ = s; }
    void SetDisplayFails(bool fails) { displayFails_ = fails; }
    void SetPaidMicros(int64_t micros) { paidMicros_ = micros; }
    // What the next native ads show; without an icon they carry none.
    void SetNativeContent(std::string headline, std::string body, std::string callToAction, bool icon) {
        headline_ = std::move(headline);
        body_ = std::move(body);
        callToAction_ = std::move(callToAction);
        nativeIcon_ = icon;
    }
    void SetAdSource(std::string name, bool unreadable = false) {
        adSource_ = std::move(name);
        sourceUnreadable_ = unreadable;
    }

    // The app-open ad on screen closes (on a later frame). False when none is up.
    bool FinishShow();
    bool AppOpenOnScreen() const { return !onScreen_.expired(); }

    // ---- call log
    const std::vector<Call>& Calls() const { return calls_; }
    int Count(const std::string& op, MobileAdFormat f) const;

private:
    ServiceDelay delay_;
    bool fill_[2] = {true, true};
    std::optional<std::string> loadError_ = std::string("No fill.");
    double showSeconds_ = 3;
    bool displayFails_ = false;
    int64_t paidMicros_ = 1500;
    std::string adSource_ = "LocalTest";
    bool sourceUnreadable_ = false;
    std::string headline_ = "Garden Friends", body_ = "A test native ad", callToAction_ = "INSTALL";
    bool nativeIcon_ = true;
    std::vector<Call> calls_;
    std::weak_ptr<MobileAd> onScreen_;
    std::shared_ptr<int> life_ = std::make_shared<int>(0);
};

}  // namespace services
