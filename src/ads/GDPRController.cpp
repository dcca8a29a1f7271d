#include "ads/GDPRController.h"

#include "ads/AdsScreen.h"
#include "engine/Handle.h"
#include "engine/Log.h"
#include "services/Services.h"

using engine::Log;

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
            if (auto* s = self.Get()) s->SetTimeScale(0);
        },
        [self] {
            // Back to play unless a popup still holds the game.
            auto* s = self.Get();
            if (!s) return;
            auto* screen = AdsScreen::Current();
            s->SetTimeScale(screen && !screen->FirstOpenPopup().empty() ? 0 : 1);
        });
}

void GDPRController::InitUMP(std::function<void()> cb, std::function<void()> pause, std::function<void()> resume) {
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
    if (isDone) return;
    isDone = true;
    canRequestAds = services::Services::Consent().CanRequestAds();
    Log::Info(std::string("[Consent] done; ads may ") + (canRequestAds ? "" : "not ") + "be requested");
    if (auto cb = callback) cb();
}
