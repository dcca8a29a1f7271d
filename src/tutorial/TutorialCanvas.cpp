#include "tutorial/TutorialCanvas.h"

#include "engine/CloneMap.h"
#include "engine/Engine.h"
#include "engine/Text.h"
#include "localization/Localization.h"

void TutorialCanvas::OnEnable() {
    reset_.Kill();  // a reset left over from before would hide a fresh notice early
    canClick = true;
    if (auto* notice = anounceTxt.Get()) notice->SetActive(false);
}

void TutorialCanvas::OnClick() {
    if (!canClick) return;
    canClick = false;
    if (auto* notice = anounceTxt.Get()) {
        // Read at every show: the language may have changed since the scene was built.
        if (!anounceKey.empty())
            if (auto* text = notice->GetComponent<engine::Text>()) text->SetText(Localization::Translate(anounceKey));
        notice->SetActive(true);
    }
    engine::Handle<TutorialCanvas> self(this);
    reset_ = engine::Engine::Get().DelayCall(NoticeSeconds, [self] {
        if (!self) return;
        self->canClick = true;
        if (auto* notice = self->anounceTxt.Get()) notice->SetActive(false);
    }, engine::TimeKind::Real, &GetObject());
}

void TutorialCanvas::RemapReferences(const engine::CloneMap& map) {
    if (auto* o = anounceTxt.Get()) anounceTxt = map.Remap(o);
}
