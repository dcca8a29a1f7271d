/*
 * Plays the consent flow in two steps: the info update decides whether a form is due, then the
 * form step shows it and records the player's answer. Both report through ServiceDispatch on a
 * later frame, so the update's answer must arrive before the form is asked for.
 */
#include "services/LocalConsent.h"

#include "engine/Log.h"
#include "services/ServiceDispatch.h"

namespace services {

void LocalConsent::RequestConsentInfoUpdate(const ConsentRequest& request, Done done) {
    ++updates_;
    lastRequest_ = request;
    ServiceDispatch::Deliver(
        delay_,
        [this, request, done = std::move(done)] {
            // A scripted error leaves formRequired_ as an earlier update set it.
            if (updateError_) {
                if (done) done(updateError_);
                return;
            }
            const bool eea = regionNeedsConsent_ || request.debugGeographyEea;
            formRequired_ = eea && !answered_;
            if (done) done(std::nullopt);
        },
        life_);
}

void LocalConsent::LoadAndShowConsentFormIfRequired(Done done) {
    // Before the first update, or once the player has answered, no form is due and the step still
    // reports success.
    if (!formRequired_) {
        ServiceDispatch::Deliver(delay_, [done = std::move(done)] { if (done) done(std::nullopt); }, life_);
        return;
    }
    if (formError_) {
        ServiceDispatch::Deliver(delay_, [this, done = std::move(done)] { if (done) done(formError_); }, life_);
        return;
    }
    ++formShows_;
    formOnScreen_ = true;
    engine::Log::Info("[Consent] test consent form on screen");
    ServiceDelay up = delay_;
    if (formSeconds_ > 0) up.seconds = formSeconds_;
    ServiceDispatch::Deliver(
        up,
        [this, done = std::move(done)] {
            formOnScreen_ = false;
            formRequired_ = false;
            answered_ = true;
            consentGiven_ = playerAgrees_;
            if (done) done(std::nullopt);
        },
        life_);
}

bool LocalConsent::CanRequestAds() const {
    // Reads lastRequest_, which is set during the update call itself, so a debug EEA request
    // blocks ads even before its answer arrives.
    const bool eea = regionNeedsConsent_ || lastRequest_.debugGeographyEea;
    return !eea || (answered_ && consentGiven_);
}

}  // namespace services
