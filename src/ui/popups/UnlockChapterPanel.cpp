/*
 * Shows the chapter's map and plays the unlock in timed steps: the particles at EffectAt, the
 * chapter change and onClose at UnlockAt, and the hiding at HideAt, followed by CheckAchie on
 * ClaimWinPanel. The last step is scheduled from within the second, so the popup cannot hide
 * before the chapter change was tried.
 */
#include "ui/popups/UnlockChapterPanel.h"

#include "data/DataManager.h"
#include "engine/Engine.h"
#include "engine/Image.h"
#include "engine/Log.h"
#include "engine/Object.h"
#include "engine/ParticleSystem.h"
#include "gameplay/GameplayController.h"
#include "ui/UIController.h"
#include "ui/popups/ClaimWinPanel.h"

void UnlockChapterPanel::SetupData(std::function<void()> onClose) {
    auto* dm = DataManager::Instance();
    const int chapter = dm ? dm->Chapter() : 0;
    if (auto* img = ImgMapUnlock.Get()) {
        const int i = chapter - 1;
        // Chapters count from 1 here: chapter 1 takes iconMap[0], while 0, also the value without
        // a DataManager, gets the warning.
        if (i >= 0 && i < int(iconMap.size())) {
            img->SetSprite(iconMap[size_t(i)]);
        } else {
            engine::Log::Warning("[UnlockChapterPanel] no map sprite for chapter " + std::to_string(chapter) +
                                 "; the image keeps its sprite");
        }
        img->GetObject().SetActive(true);
    }
    // An inactive parent would keep the popup from showing, so it is switched on too.
    if (auto* parent = GetObject().Parent()) parent->SetActive(true);
    GetObject().SetActive(true);

    // Real time: the stage-won popup holds game time at 0.
    auto& eng = engine::Engine::Get();
    eng.DelayCall(
        EffectAt,
        [this] {
            if (auto* ps = PSEffect.Get()) ps->Play();
        },
        engine::TimeKind::Real, &GetObject());
    eng.DelayCall(
        UnlockAt,
        [this, onClose = std::move(onClose)] {
            if (auto* gpc = GameplayController::Instance()) gpc->UnlockChapter();
            else engine::Log::Warning("[UnlockChapterPanel] no match controller: no chapter change");
            // This delay counts from UnlockAt, hence the difference; onClose below runs before the
            // popup hides.
            engine::Engine::Get().DelayCall(
                HideAt - UnlockAt,
                [this] {
                    GetObject().SetActive(false);
                    auto* ui = UIController::Instance();
                    if (ui && ui->ClaimWinPanel) ui->ClaimWinPanel->CheckAchie();
                },
                engine::TimeKind::Real, &GetObject());
            if (onClose) onClose();
        },
        engine::TimeKind::Real, &GetObject());
}
