/*
 * Shows and hides the update prompt and opens its store link. Show stops game time and stores the
 * link that OnUpdate opens later. OnClose restarts time and raises RovaController's flag at once,
 * while the object is switched off only after CloseSeconds.
 */
#include "analytics/ForceUpdatePanel.h"

#include "analytics/RovaController.h"
#include "engine/Animator.h"
#include "engine/Device.h"
#include "engine/Engine.h"
#include "engine/Log.h"
#include "engine/Object.h"
#include "engine/Text.h"

void ForceUpdatePanel::Show(bool isForce, const std::string& message, const std::string& URL) {
    GetObject().SetActive(true);
    if (auto* b = closeBtn.Get()) b->SetActive(!isForce);
    if (auto* t = detailTxt.Get()) t->SetText(message);
    link = URL;
    if (auto* a = animator.Get()) a->Play("Panel Popup");
    SetTimeScale(0);
}

void ForceUpdatePanel::OnClose() {
    if (auto* a = animator.Get()) a->Play("Panel Popdown");
    // The delayed call holds a handle because the panel may be destroyed before it runs.
    engine::Handle<engine::Object> self(&GetObject());
    engine::Engine::Get().DelayCall(
        CloseSeconds,
        [self] {
            if (auto* o = self.Get()) o->SetActive(false);
        },
        engine::TimeKind::Real);
    SetTimeScale(1);
    if (auto* rova = RovaController::Instance()) rova->completeCkeckUpdate = true;
}

// The prefix test is case-sensitive and also refuses an empty link. Opening the link neither
// closes the panel nor restarts game time.
void ForceUpdatePanel::OnUpdate() {
    // Store pages are https addresses; the opener would also take plain http.
    if (link.rfind("https://", 0) != 0) {
        engine::Log::Warning("[ForceUpdatePanel] update link is not an https address; not opened");
        return;
    }
    engine::Device::OpenURL(link);
}
