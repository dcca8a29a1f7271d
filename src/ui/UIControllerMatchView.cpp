// UIController: what the match asks of the heads-up display and its popups.
#include "ui/UIController.h"

#include <utility>

#include "engine/Image.h"
#include "engine/Object.h"
#include "engine/SkeletonGraphic.h"
#include "engine/Text.h"
#include "foundation/Constants.h"
#include "ui/LoadingController.h"
#include "ui/NoticeUI.h"
#include "ui/PanelUIController.h"
#include "ui/ScaleButton.h"
#include "ui/popups/ClaimLosePanel.h"
#include "ui/popups/ClaimUnlockPlantPanel.h"
#include "ui/popups/ClaimWinPanel.h"
#include "ui/popups/FastGenPanel.h"
#include "ui/popups/GoldenPlantPanel.h"
#include "ui/popups/ShopPanel.h"
#include "ui/popups/UnlockSlotPanel.h"

// ---- start of the match

void UIController::ShowLoading(bool shown) {
    // The component is shown and hidden through the object it sits on. With no loading screen
    // wired the request is dropped.
    if (LoadingController) LoadingController->GetObject().SetActive(shown);
}

void UIController::StartHud() { StartUI(); }

// ---- hints

void UIController::ShowHintHand(GridPlantController* from, GridPlantController* to) { ShowHand(from, to); }

void UIController::CancelHint() { CancelShowHand(); }

void UIController::ShowQuickBuyHint() {
    // This only turns the hand on. Repeated calls do no harm, since the active flag is just set
    // again.
    if (GOHandTapQuickBuy) GOHandTapQuickBuy->SetActive(true);
}

// A missing button counts as not tappable, so callers need no null test of their own.
bool UIController::IsQuickBuyTappable() const { return BtnAddPlant && BtnAddPlant->interactable(); }

// ---- drone

void UIController::FlyDrone(bool tappable) {
    // The flag is set on every flight, before the drone is shown, so a value left by an earlier
    // flight does not carry over.
    if (BtnBird) BtnBird->SetInteractable(tappable);
    ShowDrone();
}

// ---- buying and generating

void UIController::RefreshQuickBuy() { OnUpdateBtnAddPlant(); }

void UIController::ShowGenerationProgress(float percent) { SetProcessFastGen(percent); }

// ---- boosters

void UIController::ShowAngryEffect(bool shown) {
    // AngryPanel::OnTextChange turns the same effect on whenever booster time is left and the
    // effect is off. Hiding it here while time remains therefore lasts only until that refresh.
    if (angryFX) angryFX->SetActive(shown);
}

void UIController::RefreshAngryButton() { UpdateAngryBtn(); }

void UIController::ShowAutoMergeEffect(bool shown) {
    if (AutoMergeFX) AutoMergeFX->SetActive(shown);
}

void UIController::RefreshAutoMergeButton() { UpdateAutoMergeBtn(); }

void UIController::RefreshFastGenButton() { UpdateFastGenBtn(); }

// A sec of 0 is taken to mean that the offer has no values yet, and only then are they created.
// Any other sec is kept as it stands, so repeated calls do not reset an offer. False means there
// is no panel to offer with.
bool UIController::PrepareFastGenOffer() {
    auto* panel = FastGenPanel.Get();
    if (!panel) return false;
    if (panel->sec == 0) panel->CreateValue();
    return true;
}

void UIController::ExtendFastGenOffer() {
    if (auto* panel = FastGenPanel.Get()) panel->AddFastGenTime();
}

// The result is 0 both without a panel and before the offer has its values, so call
// PrepareFastGenOffer first when the number matters.
int UIController::FastGenOfferSeconds() const {
    auto* panel = FastGenPanel.Get();
    return panel ? panel->sec : 0;
}

void UIController::RefreshFastGenOffer() {
    if (auto* panel = FastGenPanel.Get()) panel->OnTextChange();
}

void UIController::ShowFastGenStarted() {
    if (GOTextBtnFastGen) GOTextBtnFastGen->SetActive(false);
    if (TxtFastGenTimeLeft) {
        // The label's parent is switched along with the label, because a label under an inactive
        // parent stays invisible even when its own flag is on. A label without a parent is
        // switched alone.
        if (auto* frame = TxtFastGenTimeLeft->GetObject().Parent()) frame->SetActive(true);
        TxtFastGenTimeLeft->GetObject().SetActive(true);
    }
    if (FastGenIcon) FastGenIcon->SetActive(false);
}

void UIController::ShowFastGenTimeLeft(const std::string& text) {
    // The running effect is started here, by the first time text, and not by ShowFastGenStarted.
    // The ActiveSelf test keeps later updates from activating it again.
    if (fasgenFX && !fasgenFX->ActiveSelf()) fasgenFX->SetActive(true);
    if (TxtFastGenTimeLeft) TxtFastGenTimeLeft->SetText(text);
}

// Takes down what ShowFastGenStarted and ShowFastGenTimeLeft put up: the effect, the time label
// and its frame. The icon comes back after the button has been refreshed.
void UIController::ShowFastGenEnded() {
    if (fasgenFX) fasgenFX->SetActive(false);
    if (TxtFastGenTimeLeft) {
        TxtFastGenTimeLeft->GetObject().SetActive(false);
        if (auto* frame = TxtFastGenTimeLeft->GetObject().Parent()) frame->SetActive(false);
    }
    UpdateFastGenBtn();
    if (FastGenIcon) FastGenIcon->SetActive(true);
    if (PrgFastGenActive) PrgFastGenActive->GetObject().SetActive(false);
}

bool UIController::IsBoosterHintShowing() const { return ShowingBtn; }

void UIController::StartBoosterHint() { ShowBtn(); }

void UIController::StopBoosterHint() { StopShowBtn(); }

// ---- stages and waves

void UIController::ShowStageTimeline() { SetStageTimeline(); }

void UIController::ShowWave(int shown, int total) {
    // Both numbers are printed as given, with no offset: ShowWave(3, 10) reads "3/10". The caller
    // must pass the wave number the player should see.
    if (TxtWave) TxtWave->SetText(std::to_string(shown) + "/" + std::to_string(total));
}

void UIController::ShowWaveWon(bool shown) {
    if (AnimSuccess) AnimSuccess->SetActive(shown);
}

void UIController::ShowWaveLost(bool shown) {
    if (AnimDefeat) AnimDefeat->SetActive(shown);
}

void UIController::ShowBossWarning() {
    if (AnimWarningBoss) Constants::SetAnim(AnimWarningBoss.Get(), "start");
}

void UIController::OpenNativeAd() { OpenNative(); }

void UIController::HideNativeAd() { HideNative(); }

// True means the panel was given the reward and stage, not that the player has claimed anything.
// False means no popup received them.
bool UIController::OfferStageWon(double reward, int stage) {
    if (!ClaimWinPanel) return false;
    ClaimWinPanel->SetupData(reward, stage);
    return true;
}

bool UIController::OfferStageLost() {
    if (!ClaimLosePanel) return false;
    // The match passes no amount. The panel gets the highest plant cost as it stands at the moment
    // of the call.
    ClaimLosePanel->SetupData(HighestPlantCost());
    return true;
}

void UIController::RefreshButtons() { CheckButtons(); }

void UIController::CoverChapter(bool covering) {
    // The background is not changed here. ShowChapterBackground is a separate call, so the caller
    // decides when to swap it behind the cover.
    if (SkeCloud) Constants::SetAnim(SkeCloud.Get(), covering ? "in" : "out");
}

void UIController::ShowChapterBackground() { GenerateBGChapter(); }

// ---- plants and slots

bool UIController::OfferGoldenPot(PlantController* pot) {
    if (!GoldenPlantPanel) return false;
    GoldenPlantPanel->SetupData(pot);
    return true;
}

void UIController::AnnounceNewPlant(int level, std::function<void()> onClaimed) {
    // The callback is moved into the panel and is not called here, so without a panel onClaimed
    // never runs.
    if (ClaimUnlockPlantPanel) ClaimUnlockPlantPanel->SetupData(level, std::move(onClaimed));
}

bool UIController::OpenSlotUnlock() {
    if (!UnlockSlotPanel) return false;
    UnlockSlotPanel->OnOpen();
    return true;
}

bool UIController::OpenGemShop() {
    if (!ShopPanel) return false;
    ShopPanel->OnGemShop();
    return true;
}

void UIController::EarnGold(double gold, const std::string& source, const std::string& sourceDetail,
                            engine::Vec2 from, bool show, bool spawn, engine::Vec2 textAt) {
    AddGold(gold, source, sourceDetail, from, show, spawn, textAt);
}

// This and the two layer getters below can return null, so test the result before parenting
// anything to it.
engine::Object* UIController::BulletLayer() const { return bullets.Get(); }

engine::Object* UIController::FloatingTextLayer() const { return texts.Get(); }

engine::Object* UIController::EffectLayer() const { return spawSomething.Get(); }

// ---- popups and notices

bool UIController::IsPopupShown() const { return GOPopUps && GOPopUps->ActiveInHierarchy(); }

// Reads each panel's own IsOpen flag, whereas IsPopupShown asks whether the popups' common object
// is active, so the two answers can differ. Empty entries in the list are skipped.
bool UIController::IsAnyPopupOpen() const {
    for (auto* panel : Panels)
        if (panel && panel->IsOpen) return true;
    return false;
}

bool UIController::IsBusy() const { return isBusy; }

void UIController::PostNotice(const std::string& text) {
    if (auto* notice = NoticeUI::Instance()) notice->ShowNotice(text);
}
