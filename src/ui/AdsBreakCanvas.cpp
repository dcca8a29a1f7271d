/*
 * Runs the curtain's timing: Init fades the panel in and starts ISequence, which plays the intro,
 * calls the action 2 s after Init and lets a tap close the curtain 3.5 s after it. OnAdsClose ends
 * both the routine and the fade, so it can be called at any point of the sequence.
 */
#include "ui/AdsBreakCanvas.h"

#include "engine/CanvasGroup.h"
#include "engine/Engine.h"
#include "engine/Log.h"
#include "engine/Object.h"
#include "engine/SkeletonGraphic.h"
#include "engine/TweenManager.h"

void AdsBreakCanvas::Init(std::function<void()> action) {
    // Ends an earlier run first, so that its action cannot fire in the middle of the new one.
    StopOneCoroutine(sequence_);
    fade_.Kill();
    canClickClose = false;
    if (AdsBreakPanel) {
        AdsBreakPanel->SetAlpha(0);
        AdsBreakPanel->GetObject().SetActive(true);
        // The fade callback holds this raw pointer, so the tween is linked to the panel's object
        // and ends when that is disabled.
        engine::CanvasGroup* group = AdsBreakPanel.Get();
        fade_ = engine::TweenManager::Current()
                    .Value(0, 1, FadeSeconds, [group](float a) { group->SetAlpha(a); })
                    .SetRealTime()
                    .LinkTo(&group->GetObject(), engine::LinkMode::KillOnDisable);
    } else {
        engine::Log::Warning("AdsBreakCanvas has no panel");
    }
    if (skeletonGraphic) {
        skeletonGraphic->GetObject().SetActive(true);
        skeletonGraphic->SetAnimation(0, "income", false);
    }
    if (!IsActiveAndEnabled()) {
        // The curtain cannot run its timing; the ad must still be shown.
        engine::Log::Warning("AdsBreakCanvas is inactive; showing the ad at once");
        if (action) action();
        return;
    }
    sequence_ = StartCoroutine(ISequence(std::move(action)));
}

engine::Routine AdsBreakCanvas::ISequence(std::function<void()> action) {
    co_await engine::WaitRealSeconds(IntroSeconds);
    if (skeletonGraphic) skeletonGraphic->SetAnimation(0, "idleL", true);
    co_await engine::WaitRealSeconds(HoldSeconds);
    if (action) action();
    co_await engine::WaitRealSeconds(CloseLockSeconds);
    canClickClose = true;
}

void AdsBreakCanvas::OnAdsClose() {
    // Stopping the routine before its action step drops the action.
    StopOneCoroutine(sequence_);
    fade_.Kill();
    if (AdsBreakPanel) {
        AdsBreakPanel->SetAlpha(0);
        AdsBreakPanel->GetObject().SetActive(false);
    }
    if (skeletonGraphic) skeletonGraphic->GetObject().SetActive(false);
    canClickClose = false;
}

void AdsBreakCanvas::OnCLickClose() {
    if (canClickClose) OnAdsClose();
}
