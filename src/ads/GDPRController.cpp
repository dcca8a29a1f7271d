/*
 * Runs the consent flow as a chain of callbacks: Start hands ShowUMP a callback, ShowUMP adds the
 * pause and resume actions, and Init asks the consent service for an update and then for the form.
 * A failed update and a finished form both end in Complete, which stores the answer before it
 * calls back. The lambdas hold a handle instead of `this` and do nothing once the handle yields
 * null.
 */
#include "ads/GDPRController.h"

#include "ads/AdsScreen.h"
#include "engine/Engine.h"
#include "engine/Handle.h"
#include "engine/Log.h"
#include "services/Services.h"

using engine::Log;

bool GDPRController::AdsMayBeRequested() {
    auto* consent = Instance();
    return !consent || (consent->isDone && consent->canRequestAds);
}

void GDPRController::OnDestroy() {
    // The frame hook sits in the engine, not in this object, so it has to be removed here or it
    // would go on setting the time scale to 0.
    HoldPause(false);
    SceneSingleton::OnDestroy();
}

// Loading steps set the time scale back to 1 as they start; while the form is up the pause is
// set again at the end of every frame, so game time does not run under it.
void GDPRController::HoldPause(bool hold) {
    auto* eng = engine::Engine::TryGet();
    if (!hold) {
        if (holdHook_ >= 0 && eng) eng->RemoveFrameHook(holdHook_);
        holdHook_ = -1;
        return;
    }
    // At most one hook is held; a second id would overwrite the first, which could then no longer
    // be removed.
    if (holdHook_ >= 0 || !eng) return;
    holdHook_ = eng->AddFrameHook([] {
        if (auto* e = engine::Engine::TryGet()) e->SetTimeScale(0);
    });
}

void GDPRController::Start() {
    engine::Handle<GDPRController> self(this);
    ShowUMP([self] {
        if (auto* s = self.Get()) s->complete.Invoke();
    });
}

void GDPRController::ShowUMP(std::function<void()> cb) {
    engine::Handle<GDPRController> self(this);
    InitUMP(
        std::move(cb),
        [self] {
            auto* s = self.Get();
            if (!s) return;
            s->SetTimeScale(0);
            s->HoldPause(true);
        },
        [self] {
            // Back to play unless a popup still holds the game.
            auto* s = self.Get();
            if (!s) return;
            // The hook goes first, otherwise the end of the frame would set the scale back to 0.
            s->HoldPause(false);
            auto* screen = AdsScreen::Current();
            s->SetTimeScale(screen && !screen->FirstOpenPopup().empty() ? 0 : 1);
        });
}

void GDPRController::InitUMP(std::function<void()> cb, std::function<void()> pause, std::function<void()> resume) {
    // The callbacks are stored before Init sends the request, so they are in place however soon
    // the service answers.
    callback = std::move(cb);
    pauseFunc = std::move(pause);
    resumeFunc = std::move(resume);
    Init();
}

void GDPRController::Init() {
    services::ConsentRequest request;
    request.tagForUnderAgeOfConsent = false;
    if (isDebug) {
        request.debugGeographyEea = true;
        request.testDeviceHashedIds = testDeviceIds;
    }
    engine::Handle<GDPRController> self(this);
    services::Services::Consent().RequestConsentInfoUpdate(request, [self](const std::optional<std::string>& error) {
        auto* s = self.Get();
        if (!s) return;
        if (error) {
            Log::Warning("[Consent] consent information update failed: " + *error);
            s->Complete();
            return;
        }
        // Pausing comes before the call that may show a form, so play is also held while the form
        // loads or when none turns out to be required.
        s->PauseGame();
        services::Services::Consent().LoadAndShowConsentFormIfRequired(
            [self](const std::optional<std::string>& formError) {
                auto* s2 = self.Get();
                if (!s2) return;
                s2->ResumeGame();
                if (formError) Log::Warning("[Consent] consent form failed: " + *formError);
                s2->Complete();
            });
    });
}

void GDPRController::Complete() {
    // Later calls stop here, so the callback runs once even if the flow is started again.
    if (isDone) return;
    isDone = true;
    canRequestAds = services::Services::Consent().CanRequestAds();
    Log::Info(std::string("[Consent] done; ads may ") + (canRequestAds ? "" : "not ") + "be requested");
    // Both result fields are set by now, so the callback can already read them. It is called
    // through a copy, which stays valid if the callback replaces the member.
    if (auto cb = callback) cb();
}
