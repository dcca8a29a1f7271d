#pragma once
#include <memory>
#include <optional>
#include <string>

#include "services/IConsent.h"
#include "services/ServiceDelay.h"

namespace services {

// In-process consent. By default the device is outside any region that needs consent: no form,
// ads may be requested. Tests script the region, the player's answer on the form, errors and
// how long the form stays up, and read what was asked.
class LocalConsent : public IConsent {
public:
    void RequestConsentInfoUpdate(const ConsentRequest& request, Done done) override;
    void LoadAndShowConsentFormIfRequired(Done done) override;
    bool CanRequestAds() const override;

    // ---- scripting
    void SetDelay(ServiceDelay d) { delay_ = d; }
    void SetRegionNeedsConsent(bool needs) { regionNeedsConsent_ = needs; }
    // What the player answers on the form (default: agrees).
    void SetPlayerAgrees(bool agrees) { playerAgrees_ = agrees; }
    void SetUpdateError(std::optional<std::string> error) { updateError_ = std::move(error); }
    void SetFormError(std::optional<std::string> error) { formError_ = std::move(error); }
    // Real seconds the form stays up (0: dismissed on the next frame).
    void SetFormSeconds(double s) { formSeconds_ = s; }

    // ---- state
    bool FormRequired() const { return formRequired_; }
    bool FormOnScreen() const { return formOnScreen_; }
    int FormShows() const { return formShows_; }
    int Updates() const { return updates_; }
    const ConsentRequest& LastRequest() const { return lastRequest_; }

private:
    ServiceDelay delay_;
    bool regionNeedsConsent_ = false;
    bool playerAgrees_ = true;
    std::optional<std::string> updateError_, formError_;
    double formSeconds_ = 0;
    bool formRequired_ = false, formOnScreen_ = false, consentGiven_ = false, answered_ = false;
    int formShows_ = 0, updates_ = 0;
    ConsentRequest lastRequest_;
    std::shared_ptr<int> life_ = std::make_shared<int>(0);
};

}  // namespace services
