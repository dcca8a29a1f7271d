/*
 * Shows two sets of progress side by side and applies one choice. SetupData stops game time, fills
 * both columns and keeps the cloud record in FUD; the first button pressed locks both. Choosing
 * the saved side backs up the device file, brings a copy of FUD into range, writes it over the
 * game state, saves and reloads the active scene. Choosing the current side changes no saved data
 * and only shows the loading screen briefly. Game time resumes when the scene has loaded or when
 * the timer ends.
 */
#include "ui/popups/ChooseProgressPanel.h"

#include <string>

#include "data/DataFactory.h"
#include "data/DataManager.h"
#include "data/GamePlayResource.h"
#include "engine/Button.h"
#include "engine/Engine.h"
#include "engine/FileUtil.h"
#include "engine/Image.h"
#include "engine/Log.h"
#include "engine/Object.h"
#include "engine/SceneManager.h"
#include "engine/Text.h"
#include "foundation/Constants.h"
#include "foundation/ToolHelper.h"
#include "localization/Localization.h"
#include "ui/LoadingController.h"
#include "ui/ScaleButton.h"
#include "ui/UIController.h"

namespace {

constexpr const char* kTag = "[ChooseProgressPanel] ";

void Put(const engine::Handle<engine::Text>& t, const std::string& s) {
    if (auto* text = t.Get()) text->SetText(s);
}

void Interactable(const engine::Handle<ScaleButton>& b, bool on) {
    if (auto* sb = b.Get())
        if (auto* btn = sb->GetObject().GetComponent<engine::Button>()) btn->SetInteractable(on);
}

// Both inputs count from 0, and the text places the chapter first although it is the second
// argument: stage 4 in chapter 0 reads "Chapter 1 - Stage 5".
std::string StageText(int stage, int chapter) {
    return Localization::FormatText("Chapter {1} - Stage {0}", {stage + 1, chapter + 1});
}

std::string PlantText(int level) { return Localization::FormatText("Plant level {0}", {level + 1}); }

}  // namespace

void ChooseProgressPanel::SetupData(const FirebaseUserData& fud) {
    SetTimeScale(0);
    OnOpen();
    CloseCallback = [] {};
    Interactable(BtnCurrentProgress, true);
    Interactable(BtnSavedProgress, true);
    FUD = fud;
    ChoosedProgress = false;

    auto* dm = DataManager::Instance();
    auto* res = GamePlayResource::Instance();
    if (dm) {
        if (auto* img = ImgPlantCurrent.Get(); img && res) img->SetSprite(res->GetPlantIcon(dm->HighestPlantLevel()));
        Put(TxtGemCurrent, Constants::FormatNum(dm->Gem()));
        Put(TxtGoldCurrent, Tallwick::Tools::ToolHelper::FormatDouble(dm->Gold()));
        Put(TxtStageCurrent, StageText(dm->CurrentStage(), dm->Chapter()));
        Put(TxtPlantCurrent, PlantText(dm->HighestPlantLevel()));
        Put(TxtABCurrent, Constants::FormatNum(dm->BoostAngry()));
        Put(TxtFGCurrent, Constants::FormatNum(dm->BoostFastGen()));
        Put(TxtAMCurrent, Constants::FormatNum(dm->BoostAutoMerge()));
    }
    if (auto* img = ImgPlantSaved.Get(); img && res) img->SetSprite(res->GetPlantIcon(FUD.HighestPlantLevel));
    Put(TxtGemSaved, Constants::FormatNum(FUD.Gem));
    Put(TxtGoldSaved, Tallwick::Tools::ToolHelper::FormatDouble(FUD.Gold));
    // The cloud side's chapter is worked out from its stage; without the game state it falls back
    // to chapter 0, shown as 1.
    Put(TxtStageSaved, StageText(FUD.Stage, dm ? dm->ChapterByStage(FUD.Stage) : 0));
    Put(TxtPlantSaved, PlantText(FUD.HighestPlantLevel));
    Put(TxtABSaved, Constants::FormatNum(FUD.Angry));
    Put(TxtFGSaved, Constants::FormatNum(FUD.FastGen));
    Put(TxtAMSaved, Constants::FormatNum(FUD.AutoMerge));
}

void ChooseProgressPanel::LockButtons() {
    // The flag stops a second press in the handlers themselves, even if a button reference is
    // missing and cannot be disabled.
    ChoosedProgress = true;
    Interactable(BtnCurrentProgress, false);
    Interactable(BtnSavedProgress, false);
}

void ChooseProgressPanel::OnChooseSavedProgress() {
    if (ChoosedProgress) return;
    LockButtons();
    auto* dm = DataManager::Instance();
    auto* factory = DataFactory::Instance();
    if (!dm || !factory) {
        engine::Log::Warning(std::string(kTag) + "no game state; the cloud copy is not applied");
        return;
    }
    // Keep the device record as it is now, whatever the next saves do.
    if (engine::FileUtil::Exists(factory->dataPath) &&
        !engine::FileUtil::WriteAtomic(factory->dataPath + RestoreBackupSuffix,
                                       engine::FileUtil::ReadAllText(factory->dataPath))) {
        engine::Log::Error(std::string(kTag) + "the device record could not be backed up; the cloud copy is not applied");
        // No value has been written yet, so the device progress is unchanged. A record file that
        // does not exist needs no backup and does not lead here.
        return;
    }
    // The repair works on a copy: FUD keeps the values the player was shown, and the returned
    // names are only logged.
    FirebaseUserData fud = FUD;
    const auto fixed = fud.BringIntoRange(GamePlayResource::Instance());
    if (!fixed.empty()) {
        std::string names;
        for (const auto& n : fixed) names += (names.empty() ? "" : ", ") + n;
        engine::Log::Warning(std::string(kTag) + "cloud copy brought into range: " + names);
    }

    dm->SetGem(fud.Gem);
    dm->SetGold(fud.Gold);
    dm->SetCurrentStage(fud.Stage);
    dm->SetBoostAngry(fud.Angry);
    dm->SetBoostFastGen(fud.FastGen);
    dm->SetBoostAutoMerge(fud.AutoMerge);
    dm->SetHighestPlantLevel(fud.HighestPlantLevel);
    // Removed ads stay removed: a copy can bring the flag, never take a purchase away.
    if (fud.RemoveAds) dm->SetPermRemoveAds(true);
    // From here fields are written straight into the game data, without setters, so they rely on
    // the Save at the end of the block.
    GameData& gd = dm->GD();
    gd.GridPlant = fud.GridPlant;
    gd.SlotUnlockedCount = fud.SlotUnlock;
    gd.LoginRewardDay7 = fud.LoginRewardDay7;
    // A chest waiting on the device belongs to the device's track: it still waits only when the
    // copy stands on that same milestone day.
    if (gd.LoginChestDay != fud.LoginRewardDay30) gd.LoginChestDay = 0;
    gd.LoginRewardDay30 = fud.LoginRewardDay30;
    gd.KeyEarn = fud.Stage;  // one chapter key per stage passed
    gd.Achievement = fud.Achievement;
    gd.LabResearch = fud.LabResearch;
    gd.DoneLabTut = fud.DoneLabTut;
    gd.DoneLabAutoTut = fud.DoneLabAutoTut;
    gd.DidMeetBoss = false;
    dm->Save();

    auto& scenes = engine::Engine::Get().Scenes();
    // Going from name to build index and back gives the active scene's name as the build list has
    // it, so the same scene is loaded afresh.
    const std::string name = scenes.NameOfBuildIndex(scenes.BuildIndexOf(scenes.ActiveSceneName()));
    auto op = scenes.LoadAsync(name);
    // Time runs again only once the load is complete, so the old scene stays frozen on the
    // replaced data until then.
    if (op) op->completed = [] { SetTimeScale(1); };
}

void ChooseProgressPanel::OnChooseCurrentProgress() {
    if (ChoosedProgress) return;
    LockButtons();
    auto* ui = UIController::Instance();
    if (ui && ui->LoadingController) ui->LoadingController->GetObject().SetActive(true);
    // Time resumes after 0.5 real seconds and the loading screen goes 0.1 later, about 0.6 in all.
    // Real time is needed because game time is stopped. The callbacks capture nothing and look the
    // hub up again, so they do not depend on this popup still existing.
    engine::Engine::Get().DelayCall(
        LoadingHoldSeconds,
        [] {
            SetTimeScale(1);
            engine::Engine::Get().DelayCall(
                LoadingHideDelay,
                [] {
                    auto* hub = UIController::Instance();
                    if (hub && hub->LoadingController && hub->LoadingController->GetObject().ActiveSelf())
                        hub->LoadingController->GetObject().SetActive(false);
                },
                engine::TimeKind::Real);
        },
        engine::TimeKind::Real);
}
