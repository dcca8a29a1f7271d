/*
 * Creates the popups in code, hidden, and wires their buttons. Build makes each popup under one
 * shared layer, has Boxed give it a box and hide it, stores most of them in the UIController, and
 * lets a build function fill the box and hand the parts to the popup's fields. Callbacks keep
 * handles or look the hub up at tap time, and test the result before they call it. The layer's
 * children are listed for UpdateTimeScale once the last popup exists; the heads-up buttons, which
 * must exist beforehand, are connected after that.
 */
#include "boot/PopupLayerBuilder.h"

#include <functional>
#include <string>
#include <utility>

#include "engine/Animator.h"
#include "engine/AnimatorController.h"
#include "localization/LanguageCell.h"
#include "localization/LanguagePopup.h"
#include "localization/LanguageScrollView.h"
#include "ui/UpdateTimeScale.h"
#include "ui/ToggleButton.h"
#include "ui/PopupUI.h"
#include "ui/DelayObjOnEnable.h"
#include "boot/SceneWidgets.h"
#include "data/AssetCatalog.h"
#include "data/GamePlayResource.h"
#include "engine/Button.h"
#include "engine/CanvasGroup.h"
#include "engine/Handle.h"
#include "engine/Image.h"
#include "engine/Object.h"
#include "engine/ParticleSystem.h"
#include "engine/RectTransform.h"
#include "engine/SkeletonGraphic.h"
#include "engine/Text.h"
#include "ui/AdsBreakCanvas.h"
#include "ads/AdsButtonController.h"
#include "ui/LoadingController.h"
#include "ui/NoticeUI.h"
#include "ui/Progressbar.h"
#include "ui/ScaleButton.h"
#include "ui/UIController.h"
#include "ui/popups/AngryPanel.h"
#include "ui/popups/AutoMergePanel.h"
#include "ui/popups/ClaimLosePanel.h"
#include "ui/popups/ClaimUnlockPlantPanel.h"
#include "ui/popups/ClaimWinPanel.h"
#include "ui/popups/DoubleGemPanel.h"
#include "ui/popups/DronePanel.h"
#include "ui/popups/FastGenPanel.h"
#include "ui/popups/GoldenPlantPanel.h"
#include "ui/popups/LabResearchPanel.h"
#include "ui/popups/LoginRewardPanel.h"
#include "ui/popups/MapSelectPanel.h"
#include "ui/popups/MoneyTreePanel.h"
#include "ui/popups/OfflineRewardPanel.h"
#include "ui/popups/ChooseProgressPanel.h"
#include "ui/popups/FeedbackPanel.h"
#include "ui/popups/RatePanel.h"
#include "ui/popups/RewardPanel.h"
#include "ui/popups/SettingPanel.h"
#include "ui/popups/ShopPanel.h"
#include "ui/popups/ShopUIController.h"
#include "ui/popups/Skill.h"
#include "ui/popups/SkillUpgrade.h"
#include "ui/SkillElement.h"
#include "ui/popups/UnlockChapterPanel.h"
#include "ui/popups/UnlockSlotPanel.h"
#include "ui/popups/ValueWaterPanel.h"
#include "ui/popups/WinPrizeItem.h"
#include "ui/RewardBox.h"
#include "ads/NativeAdsController.h"
#include "ui/popups/DoubleRichPanel.h"
#include "ui/popups/SlowDownPanel.h"
#include "boot/ShopPopupsBuilder.h"
#include "ui/popups/ValueGemPanel.h"
#include "ui/popups/LabResearchUIElement.h"
#include "ui/popups/UnlockSlotGemPanel.h"
#include "engine/ScrollRect.h"
#include "ui/MapItem.h"
#include "ui/ScrollRectEnsureVisible.h"
#include "ui/popups/AchievementItem.h"
#include "ui/popups/AchievementUnlockPanel.h"
#include "ui/popups/DailyMissionItem.h"
#include "ui/popups/MissionPanel.h"
#include "boot/NativeAdViewBuilder.h"

using engine::Object;
using W = SceneWidgets;

namespace {

// A popup under the layer gets its box and stays hidden until it opens.
template <class T>
T* Boxed(T* p) {
    // The box has to exist before the popup reaches its build function, because those functions
    // use boxPanel as the parent of their widgets.
    p->boxPanel = W::Widget("Box", &p->GetObject(), {0, 0}, {900, 1100});
    // Only the popup's own object is switched off. The box below it stays on, so activating the
    // popup brings its content with it.
    p->GetObject().SetActive(false);
    return p;
}

// A tap on the heads-up button runs `action`; the binding lives as long as the button.
void OnTap(const engine::Handle<ScaleButton>& button, std::function<void()> action) {
    // Both lookups happen now, not at tap time, so the button must already be made when this is
    // called. If the handle gives null, or the object has no engine::Button, the action is dropped
    // without a message.
    if (auto* b = button.Get())
        if (auto* inner = b->GetObject().GetComponent<engine::Button>()) inner->OnClick().Add(std::move(action));
}

// Opens the hub's popup held in `member` at tap time.
template <class T>
std::function<void()> Open(engine::Handle<T> UIController::*member) {
    // Captures which hub field to read, not the popup in it. The hub and the field are read again
    // on each tap, so a popup stored or replaced later is still the one that opens, and a missing
    // hub or an empty field makes the tap do nothing.
    return [member] {
        if (auto* ui = UIController::Instance())
            if (T* p = (ui->*member).Get()) p->OnOpen();
    };
}


// A popup button: `action` runs on its tap; the binding lives as long as the button.
template <class T>
ScaleButton* Tap(const char* name, Object* parent, engine::Vec2 pos, engine::Handle<T> target, void (T::*fn)(),
                 engine::Vec2 size = {220, 100}) {
    // T is deduced from both the handle and the method pointer, and the two must agree. A pointer
    // to an inherited method has the base class's type, so callers pass a handle of the base, as
    // with PanelUIController::OnClose, or cast the pointer to the derived class.
    ScaleButton* b = W::Button(name, parent, pos, size);
    if (auto* inner = b->GetObject().GetComponent<engine::Button>())
        inner->OnClick().Add([target, fn] {
            // The callback owns copies of the handle and the method pointer, and looks the target
            // up on each tap. It never keeps a raw pointer to the popup, so it may outlive it.
            if (T* t = target.Get()) (t->*fn)();
        });
    // The button is returned even when no engine::Button was found on it; in that case it simply
    // has no action.
    return b;
}

// Gives the ad slot the same place and size in each popup that calls this, so a change here moves
// it in all of them. Callers store the returned controller in their nativeAd field.
NativeAdsController* NativeAd(Object* parent) {
    return NativeAdViewBuilder::Build(W::Widget("NativeAd", parent, {0, -620}, {900, 300}));
}

// Fills the win popup with two alternative layouts over the same area: winPrize with three cards,
// and winNoPrize with coins only. Both are switched off once filled, and so is btnLoseIt, so none
// of them shows until other code turns it on.
void BuildClaimWin(ClaimWinPanel* p) {
    Object* box = p->boxPanel;
    engine::Handle<ClaimWinPanel> h(p);
    p->TxtGold = W::Label("TxtGold", box);
    p->TxtCloseTime = W::Label("TxtCloseTime", box);
    // The chapter key bar.
    Object* keys = W::Widget("KeyProgress", box, {0, 430}, {800, 40});
    p->ImgMapUnlock = W::Picture("ImgMapUnlock", box);
    p->TxtKey = W::Label("TxtKey", keys);
    p->GOKey = W::Obj("GOKey", keys);
    // The fill starts with no width. Its anchors and pivot sit at the middle of the bar's left
    // edge, so a wider fill grows to the right from there; with a centred pivot it would spread
    // both ways.
    Object* fill = W::Widget("PrgKey", keys, {0, 0}, {0, 40});
    auto* fillRect = fill->GetComponent<engine::RectTransform>();
    fillRect->SetAnchors({0, 0.5f}, {0, 0.5f});
    fillRect->SetPivot({0, 0.5f});
    p->PrgKey = fillRect;
    for (int i = 0; i < 6; ++i) {
        Object* o = W::Obj("RewardBox" + std::to_string(i), keys);
        auto* rb = o->AddComponent<RewardBox>();
        rb->keyNeedText = W::Label("keyNeedText", o);
        rb->tickObj = W::Obj("tickObj", o, false);
        auto* marker = W::Widget("tfProgress", o, {0, 0}, {10, 10});
        rb->tfProgress = marker->GetComponent<engine::RectTransform>();
        // The box itself: closed ("off") until the key reaches it ("open").
        rb->skeletonGraphic = W::SkeletonUi("SkeBoxKey", o, AssetCatalog::KeyBoxSkeleton);
        // The two lists run in parallel: SkeBoxKey[i] is the skeleton of the RewardBox in
        // TfChapterProgress[i]. Push to both in the same pass, or the indexes stop matching.
        p->SkeBoxKey.push_back(rb->skeletonGraphic);
        p->TfChapterProgress.push_back(rb);
    }
    // The names count from 1 and the list from 0, so SrMaps[0] is map_chapter_1 and SrMaps[14] is
    // map_chapter_15. BuildMap takes its count from the chapter table, but here it is fixed: a
    // sixteenth chapter has no name in this list until the bound grows.
    for (int c = 1; c <= 15; ++c) p->SrMaps.push_back("map_chapter_" + std::to_string(c));
    p->effectUnlockChap = W::Obj("effectUnlockChap", box, false);
    p->waterReward = W::Obj("waterReward", box);
    // The label's parent is the object stored on the line before, so the order matters. Being its
    // child, the label shows and hides with it.
    p->txtWaterReward = W::Label("txtWaterReward", p->waterReward.Get());
    p->waterText = W::Obj("waterText", box);
    p->txtWater = W::Label("txtWater", p->waterText.Get());
    p->txtGem = W::Label("txtGem", box);

    // The card layout.
    Object* prize = W::Stretch("winPrize", box);
    p->winPrize = prize;
    p->txtCoinReward = W::Label("txtCoinReward", prize);
    p->iconPlantPrize = W::Picture("iconPlantPrize", prize);
    p->txtPlantLevel = W::Label("txtPlantLevel", prize);
    for (int i = 0; i < 3; ++i) {
        // The cards stand at x = -280, 0 and 280. At 240 wide, that leaves 40 between neighbours.
        Object* o = W::Widget("WinPrizeItem" + std::to_string(i), prize, {-280.f + 280.f * float(i), 60}, {240, 320});
        auto* card = o->AddComponent<WinPrizeItem>();
        card->parent = h;
        // The prize's icon, amount and plant level all hang under prizeInfo, so one switch on that
        // object reveals or hides the whole prize.
        card->prizeInfo = W::Obj("prizeInfo", o, false);
        card->iconPrize = W::Picture("iconPrize", card->prizeInfo.Get());
        card->txtPrize = W::Label("txtPrize", card->prizeInfo.Get());
        card->txtPlantLevel = W::Label("txtPlantLevel", card->prizeInfo.Get());
        engine::Handle<WinPrizeItem> c(card);
        // Both buttons share one spot on the card, so they overlap if both are active. Their
        // callbacks go to the card, not to the panel; the card reaches the panel through its
        // parent handle.
        card->btnOpenNow = Tap("btnOpenNow", o, {0, -110}, c, &WinPrizeItem::OnOpenNow, {200, 80});
        card->btnWatch = Tap("btnWatch", o, {0, -110}, c, &WinPrizeItem::OnWatch, {200, 80});
        card->prizeSprites = {"icon_plant", "icon_gem", "icon_gold"};
        p->winPrizeItems.push_back(card);
    }
    prize->SetActive(false);

    // The coin-only layout.
    Object* noPrize = W::Stretch("winNoPrize", box);
    p->winNoPrize = noPrize;
    p->txtCoinNoPrizes = W::Label("txtCoinNoPrizes", noPrize);
    Object* row = W::Widget("Buttons", noPrize, {0, -300}, {700, 120});
    p->btnClaim = Tap("btnClaim", row, {0, 0}, h, &ClaimWinPanel::ClaimDone);
    p->btnWatch = Tap("btnWatch", row, {0, 0}, h, &ClaimWinPanel::WatchAds);
    p->TxtWatch = W::Label("TxtWatch", &p->btnWatch->GetObject());
    noPrize->SetActive(false);

    p->btnLoseIt = Tap("btnLoseIt", box, {0, -470}, h, &ClaimWinPanel::ClaimDone);
    // Tap has already bound ClaimDone to this button. This adds a second callback beside it, so
    // one tap runs both ClaimDone and FunnelLogWin.
    if (auto* inner = p->btnLoseIt->GetObject().GetComponent<engine::Button>())
        inner->OnClick().Add([h] {
            if (auto* w = h.Get()) w->FunnelLogWin();  // the player goes on from the win
        });
    p->txtLoseIt = W::Label("txtLoseIt", &p->btnLoseIt->GetObject());
    p->btnLoseIt->GetObject().SetActive(false);
    // The popup's own gem and water counters.
    p->btnAddGem = W::Button("btnAddGem", box, {-300, 520}, {160, 60});
    W::Obj("Plus", &p->btnAddGem->GetObject());
    p->btnWater = W::Button("btnWater", box, {300, 520}, {160, 60});
    W::Obj("Icon", &p->btnWater->GetObject());
    W::Obj("Plus", &p->btnWater->GetObject());
}

// Fills the lose popup. The result texts and BtnClaim sit straight in the box, while the boost row
// and the skip button are switched off after they are made and wait for other code to show them.
void BuildClaimLose(ClaimLosePanel* p) {
    Object* box = p->boxPanel;
    engine::Handle<ClaimLosePanel> h(p);
    p->panelRectTransform = box->GetComponent<engine::RectTransform>();
    p->TxtGold = W::Label("TxtGold", box);
    p->TxtCloseTime = W::Label("TxtCloseTime", box);
    p->TxtStage = W::Label("TxtStage", box);
    p->TxtBestTotalDamaqge = W::Label("TxtBestTotalDamaqge", box);
    p->TxtTotalDamaqge = W::Label("TxtTotalDamaqge", box);
    p->GOReward = W::Obj("GOReward", box, false);
    p->SkeNewBest = W::Obj("SkeNewBest", box, false);
    p->BtnClaim = Tap("BtnClaim", box, {0, -60}, h, &ClaimLosePanel::OnClaimNotClose);
    Object* boost = W::Widget("GOBoost", box, {0, -200}, {800, 120});
    p->GOBoost = boost;
    p->TxtQty = W::Label("TxtQty", boost);
    // These fields hold the buttons' objects, not their ScaleButton components, so each choice can
    // be switched on or off as a whole. GOBHave and GOBWatch run the same OnWatch.
    p->GOBHave = &Tap("GOBHave", boost, {-260, 0}, h, &ClaimLosePanel::OnWatch)->GetObject();
    p->GOBWatch = &Tap("GOBWatch", boost, {0, 0}, h, &ClaimLosePanel::OnWatch)->GetObject();
    p->GOBGem = &Tap("GOBGem", boost, {260, 0}, h, &ClaimLosePanel::OnGem)->GetObject();
    // Switching the row off hides its three buttons and the quantity together without touching
    // their own active flags, so they come back as they were when the row is shown.
    boost->SetActive(false);
    p->GOBtnSkip = &Tap("GOBtnSkip", box, {0, -400}, h, &ClaimLosePanel::OnClickClose)->GetObject();
    p->GOBtnSkip->SetActive(false);
    p->nativeAd = NativeAd(box);
}

// Fills the unlock popup in two blocks: P1, with the new plant's figures, the claim buttons and
// the merge scene, and P2, the bonus plant offer, which starts switched off.
void BuildClaimUnlockPlant(ClaimUnlockPlantPanel* p) {
    Object* box = p->boxPanel;
    engine::Handle<ClaimUnlockPlantPanel> h(p);
    p->TxtGold = W::Label("TxtGold", box);
    p->TxtCloseTime = W::Label("TxtCloseTime", box);
    p->TxtClaimTime = W::Label("TxtClaimTime", box);
    Object* normal = W::Stretch("P1", box);
    p->P1 = normal;
    // The first pair fixes the type of the braced entries after it, so every field in this list
    // must have the same type as TxtLevel. To add a figure, add its label field to the panel and
    // one entry here.
    for (auto [field, name] : {std::pair{&ClaimUnlockPlantPanel::TxtLevel, "TxtLevel"},
                               {&ClaimUnlockPlantPanel::TxtDmg, "TxtDmg"},
                               {&ClaimUnlockPlantPanel::TxtFirerate, "TxtFirerate"},
                               {&ClaimUnlockPlantPanel::TxtSkill, "TxtSkill"},
                               {&ClaimUnlockPlantPanel::TxtSkillPercent, "TxtSkillPercent"},
                               {&ClaimUnlockPlantPanel::TxtGem, "TxtGem"}})
        p->*field = W::Label(name, normal);
    // Two fields differ only in the case of a letter: btnClaim is the holder object that places
    // the button, and BtnClaim is the button inside it. The holder must be stored first, since it
    // is the button's parent.
    p->btnClaim = W::Widget("btnClaim", normal, {-150, -350}, {240, 110});
    p->BtnClaim = Tap("BtnClaim", p->btnClaim.Get(), {0, 0}, h, &ClaimUnlockPlantPanel::OnClaimBtnUnLockPlant);
    p->btnX2 = W::Widget("btnX2", normal, {150, -350}, {240, 110});
    p->BtnWatch = Tap("BtnWatch", p->btnX2.Get(), {0, 0}, h, &ClaimUnlockPlantPanel::OnClaimX2);
    p->TxtWatch = W::Label("TxtWatch", &p->BtnWatch->GetObject());
    // The merge: the two plants of the level below, the effect, then the new plant.
    Object* merge = W::Widget("Merge", normal, {0, 250}, {800, 400});
    // The three plants get a SkeletonGraphic but no skeleton asset here; only the merge effect is
    // given one. The plants to draw must be set by other code before the merge plays.
    p->SkePlant1 = W::Widget("SkePlant1", merge, {-250, 0}, {200, 300})->AddComponent<engine::SkeletonGraphic>();
    p->SkePlant2 = W::Widget("SkePlant2", merge, {250, 0}, {200, 300})->AddComponent<engine::SkeletonGraphic>();
    p->SkePlant = W::Widget("SkePlant", merge, {0, 0}, {240, 340})->AddComponent<engine::SkeletonGraphic>();
    p->SkeEffectMerge = W::SkeletonUi("SkeEffectMerge", merge, AssetCatalog::MergeEffectSkeleton);
    // The claim buttons' animator: the claim alone, the video alone, then both once the 3-2-1
    // has run. Real time: the popup holds game time.
    auto* anim = W::Obj("AnimShowBtnClaim", normal)->AddComponent<engine::Animator>();
    anim->SetController(engine::AnimatorController()
                            .AddState("IdleClaim", 1, true)
                            .AddState("IdleWatch", 1, true)
                            .AddState("ShowClaim", 0.3f)
                            .SetDefaultState("IdleClaim"));
    anim->SetUseRealTime(true);
    p->AnimShowBtnClaim = anim;
    p->TimeClose = 5;  // seconds of the auto-claim countdown once the claim button shows
    Object* bonus = W::Widget("P2", box, {0, -480}, {800, 120});
    p->P2 = bonus;
    p->TxtLevel_Bonus = W::Label("TxtLevel_Bonus", bonus);
    p->SkePlant_Bonus = W::Obj("SkePlant_Bonus", bonus)->AddComponent<engine::SkeletonGraphic>();
    // No field keeps these two buttons. They live in the object tree under P2 and show and hide
    // with it.
    Tap("BtnBonusPlant", bonus, {150, 0}, h, &ClaimUnlockPlantPanel::WatchBonusPlant);
    Tap("BtnBack", bonus, {-150, 0}, h, &ClaimUnlockPlantPanel::Back);
    bonus->SetActive(false);
    p->nativeAd = NativeAd(box);
    p->temp = W::Obj("temp", box, false);
}

// Fills the reward popup with one row for each of five rewards, all switched off, so that only the
// rewards actually given need turning on.
void BuildReward(RewardPanel* p) {
    Object* box = p->boxPanel;
    engine::Handle<RewardPanel> h(p);
    p->TxtTitle = W::Label("TxtTitle", box);
    // Ties a row's object field to its text field and name, so the loop below can fill both
    // through member pointers.
    struct Row {
        engine::Handle<Object> RewardPanel::*row;
        engine::Handle<engine::Text> RewardPanel::*text;
        const char* name;
    };
    const Row rows[] = {{&RewardPanel::GOAB, &RewardPanel::TxtAB, "GOAB"},
                        {&RewardPanel::GOFG, &RewardPanel::TxtFG, "GOFG"},
                        {&RewardPanel::GOAM, &RewardPanel::TxtAM, "GOAM"},
                        {&RewardPanel::GODR, &RewardPanel::TxtDR, "GODR"},
                        {&RewardPanel::GOGem, &RewardPanel::TxtGem, "GOGem"}};
    // The rows go down in steps of 100, at y = 250, 150, 50, -50 and -150, with the claim button
    // below them at -350. A row keeps its own place when others are hidden, so gaps do not close
    // by themselves here.
    float y = 250;
    for (const Row& r : rows) {
        Object* o = W::Widget(r.name, box, {0, y}, {600, 90});
        p->*r.row = o;
        // The label's object is named after the whole row name: the row GOAB gets a label called
        // TxtGOAB, though the field that holds it is TxtAB. Look it up by the field, or by that
        // longer name.
        p->*r.text = W::Label(std::string("Txt") + r.name, o);
        o->SetActive(false);
        y -= 100;
    }
    p->BtnClaim = Tap("BtnClaim", box, {0, -350}, h, &RewardPanel::OnClaim);
    p->nativeAd = NativeAd(box);
    p->temp = W::Obj("temp", box, false);
}

// The skills popup: a tile per skill of the table, the draw buttons, and the upgrade popup's
// template that a tile copies when it is tapped.
Skill* BuildSkills(Object* layer) {
    Skill* p = Boxed(W::Stretch("Skill", layer)->AddComponent<Skill>());
    Object* box = p->boxPanel;
    engine::Handle<Skill> h(p);
    p->txtGemUnlock = W::Label("txtGemUnlock", box);
    p->btnUnlock = Tap("btnUnlock", box, {160, -420}, h, &Skill::UnlockNewSkill);
    p->btnUnlockFree = Tap("btnUnlockFree", box, {-160, -420}, h, &Skill::UnLockFreeNewSkill);
    p->btnClose = Tap("btnClose", box, {380, 500}, h, &Skill::OnBack, {100, 100});

    // The template is a child of the layer, beside the skills popup and not inside its box. It
    // does not go through Boxed: its widgets hang straight on it, and it is switched off by hand
    // once filled.
    Object* upgrade = W::Stretch("SkillUpgrade", layer);
    auto* up = upgrade->AddComponent<SkillUpgrade>();
    up->icon = W::Picture("icon", upgrade);
    up->txtLevel = W::Label("txtLevel", upgrade);
    up->txtDes = W::Label("txtDes", upgrade);
    up->txtLock = W::Label("txtLock", upgrade);
    up->txtNumeral1 = W::Label("txtNumeral1", upgrade);
    up->txtNumeral2 = W::Label("txtNumeral2", upgrade);
    up->txtMaxStat = W::Label("txtMaxStat", upgrade);
    up->txtPrice = W::Label("txtPrice", upgrade);
    up->Unlock = W::Obj("Unlock", upgrade);
    up->maxBtn = W::Obj("maxBtn", upgrade, false);
    up->gemBtn = W::Obj("gemBtn", upgrade);
    up->btnUpgrade = W::Button("btnUpgrade", upgrade, {0, -300});
    up->btnBack = W::Button("btnBack", upgrade, {380, 400}, {100, 100});
    upgrade->SetActive(false);

    const auto* res = GamePlayResource::Instance();
    // Without the resource object the count is zero: the popup is still built and returned, but
    // with no tiles. The table therefore has to be loaded before the popups are built.
    const size_t count = res ? res->SkillGames.size() : 0;
    for (size_t i = 0; i < count; ++i) {
        const int id = res->SkillGames[i].Id;
        // Three tiles to a row, 260 apart both ways. For i = 4, 4 % 3 = 1 gives x = 0, and the
        // whole-number division 4 / 3 = 1 gives y = 300 - 260 = 40. The division must be done on
        // integers, before the cast, or the rows would slope.
        Object* o = W::Widget("Skill" + std::to_string(id), box, {-260.f + 260.f * float(i % 3), 300.f - 260.f * float(i / 3)},
                              {220, 220});
        o->AddComponent<engine::Image>();  // the tile's frame catches the tap that opens its upgrade
        auto* tile = o->AddComponent<SkillElement>();
        // The table's Id names the tile, not its place in the loop. Reordering the table moves
        // tiles about without changing which skill each one stands for.
        tile->id = id;
        tile->skillName = std::to_string(id);
        tile->iconUnlock = W::Picture("iconUnlock", o);
        tile->iconLock = W::Picture("iconLock", o);
        tile->txtLevelSkill = W::Label("txtLevelSkill", o);
        // Each tile shares the one template and gets the layer as its popup field, so both must
        // exist before this loop.
        tile->skillUpgradePrefab = upgrade;
        tile->popup = layer;
        p->skillElements.push_back(tile);
    }
    return p;
}

// The settings: the sound, music and vibration switches, version, links, support mail, the
// testers' switch and the (hidden) language picker.
void BuildSettings(SettingPanel* p) {
    Object* box = p->boxPanel;
    engine::Handle<SettingPanel> h(p);
    p->GetObject().AddComponent<PopupUI>();
    // One row of the switch table: the object's name, the method that changes its setting, its
    // height in the box and the panel field that receives it.
    struct Switch {
        const char* name;
        void (ToggleButton::*flip)();
        float y;
        engine::Handle<ToggleButton> SettingPanel::*member;
    };
    for (const Switch& s : {Switch{"ToggleSFX", &ToggleButton::OnToggleSFX, 300, &SettingPanel::TBSFX},
                            Switch{"ToggleBGM", &ToggleButton::OnToggleBGM, 150, &SettingPanel::TBBGM},
                            Switch{"ToggleVIB", &ToggleButton::OnToggleVIB, 0, &SettingPanel::TBVIB}}) {
        // Tap binds a single method to a button, but a switch needs two calls in order, so the
        // button is made plain and its callback is written below.
        ScaleButton* b = W::Button(s.name, box, {0, s.y});
        auto* toggle = b->GetObject().AddComponent<ToggleButton>();
        toggle->Anim = b->GetObject().AddComponent<engine::Animator>();
        p->*s.member = toggle;
        engine::Handle<ToggleButton> th(toggle);
        // s refers to an entry of a temporary list that is gone after the loop, while the callback
        // stays with the button. The method pointer is therefore copied out and captured by value.
        auto flip = s.flip;
        if (auto* inner = b->GetObject().GetComponent<engine::Button>())
            inner->OnClick().Add([th, flip] {
                if (ToggleButton* t = th.Get()) {
                    // The common OnToggle runs first, then the switch's own method on the same
                    // object: a tap on ToggleSFX calls OnToggle and then OnToggleSFX.
                    t->OnToggle();
                    (t->*flip)();
                }
            });
    }
    p->TxtVer = W::Label("TxtVer", box);
    Tap("BtnRate", box, {-250, -150}, h, &SettingPanel::OnRateAndCheckUpdate);
    Tap("BtnPrivacy", box, {0, -150}, h, &SettingPanel::OnPrivacyClick);
    Tap("BtnContact", box, {250, -150}, h, &SettingPanel::OnContact);
    // The cast names the overload of OnClose that takes no argument and gives the pointer the
    // panel's own class, which Tap needs to match it with the handle.
    Tap("BtnClose", box, {380, 480}, h, static_cast<void (SettingPanel::*)()>(&SettingPanel::OnClose), {100, 100});
    ScaleButton* test = Tap("BtnTestActive", box, {0, -300}, h, &SettingPanel::OnClickTestZone);
    p->BtnTestActive = &test->GetObject();
    p->txtTestStatus = W::Label("txtTestStatus", &test->GetObject());
    test->GetObject().SetActive(false);  // testers only

    // The language picker, kept hidden behind its button.
    ScaleButton* lang = W::Button("btnLanguage", box, {0, -420});
    p->btnLanguage = &lang->GetObject();
    // The picker's parent is the settings popup itself, not the layer, so it closes along with the
    // settings and is not one of the layer's children that Build lists for UpdateTimeScale.
    Object* picker = W::Stretch("LanguagePopup", &p->GetObject());
    auto* anim = picker->AddComponent<engine::Animator>();
    engine::AnimatorController ctrl;
    ctrl.AddState("Idle", 0, true).AddState("Appear", 0.3f).AddState("Disappear", 0.3f).SetDefaultState("Idle");
    anim->SetController(ctrl);
    // Runs on real time so that the picker's appear and disappear states still advance if game
    // time is held while the settings are open.
    anim->SetUseRealTime(true);
    auto* popup = picker->AddComponent<LanguagePopup>();
    popup->anim = anim;
    auto* view = W::Widget("List", picker, {0, 0}, {700, 900})->AddComponent<LanguageScrollView>();
    // Must equal the height given to the list widget on the line above, 900; change the two
    // together.
    view->SetViewportLength(900);
    popup->scrollView = view;
    Object* cell = W::Widget("Cell", picker, {0, 0}, {700, 120});
    // The cell is the pattern handed to the list through SetCellTemplate, not a row of its own, so
    // it is switched off.
    cell->SetActive(false);
    // Uses the image the widget already has and adds one only when there is none, so the cell does
    // not end up with two. The row below keeps this same image as imgButton.
    auto* cellImage = cell->GetComponent<engine::Image>();
    if (!cellImage) cellImage = cell->AddComponent<engine::Image>();
    if (!cell->GetComponent<engine::Button>()) cell->AddComponent<engine::Button>();
    auto* row = cell->AddComponent<LanguageCell>();
    row->txtLanguageName = W::Label("Name", cell);
    row->tickObject = W::Obj("Tick", cell);
    row->imgButton = cellImage;
    row->sprOn = "btn_on";
    row->sprOff = "btn_off";
    row->posOn = {24, 0};
    view->SetCellTemplate(cell);
    picker->SetActive(false);
    engine::Handle<LanguagePopup> lp(popup);
    if (auto* inner = lang->GetObject().GetComponent<engine::Button>())
        inner->OnClick().Add([lp] {
            // The language button only switches the picker's object on; it makes no other call on
            // the picker.
            if (auto* l = lp.Get()) l->GetObject().SetActive(true);
        });
    p->languagePopup = popup;

    p->nativeAd = NativeAd(box);
    p->temp = W::Obj("temp", box);
}

// The rate prompt: rate now, write to us instead, or close.
void BuildRate(RatePanel* p, FeedbackPanel* feedback) {
    Object* box = p->boxPanel;
    engine::Handle<RatePanel> h(p);
    Tap("BtnRate", box, {0, -200}, h, &RatePanel::OnRate);
    Tap("BtnClose", box, {380, 480}, h, static_cast<void (RatePanel::*)()>(&RatePanel::OnClose), {100, 100});
    // The handle is made from the pointer passed in, so the feedback popup has to be created
    // before this function runs. Build does so just before the call.
    engine::Handle<FeedbackPanel> fb(feedback);
    ScaleButton* write = W::Button("BtnFeedback", box, {0, -350});
    if (auto* inner = write->GetObject().GetComponent<engine::Button>())
        inner->OnClick().Add([fb] {
            // Opens the feedback popup and leaves the rate prompt as it is; nothing in this
            // callback closes it.
            if (auto* f = fb.Get()) f->OnOpen();
        });
    p->nativeAd = NativeAd(box);
    p->temp = W::Obj("temp", box);
}

// Fills the feedback popup. No hub field holds this popup: it is opened through the handle that
// BuildRate puts into its BtnFeedback callback.
void BuildFeedback(FeedbackPanel* p) {
    Object* box = p->boxPanel;
    engine::Handle<FeedbackPanel> h(p);
    Tap("BtnSend", box, {0, -200}, h, &FeedbackPanel::OnSendFeedBack);
    Tap("BtnClose", box, {380, 480}, h, static_cast<void (FeedbackPanel::*)()>(&FeedbackPanel::OnClose), {100, 100});
    p->nativeAd = NativeAd(box);
    p->temp = W::Obj("temp", box);
}

// The device's progress on the left, the cloud copy on the right.
void BuildChooseProgress(ChooseProgressPanel* p) {
    Object* box = p->boxPanel;
    engine::Handle<ChooseProgressPanel> h(p);
    // One column of the comparison: the suffix for its object names, its x position and the panel
    // fields that take its picture and seven texts.
    struct Side {
        const char* suffix;
        float x;
        engine::Handle<engine::Image> ChooseProgressPanel::*img;
        engine::Handle<engine::Text> ChooseProgressPanel::*gem, ChooseProgressPanel::*gold,
            ChooseProgressPanel::*stage, ChooseProgressPanel::*plant, ChooseProgressPanel::*ab,
            ChooseProgressPanel::*fg, ChooseProgressPanel::*am;
    };
    using C = ChooseProgressPanel;
    // Both columns come from the same code, so a figure added to Side needs an entry in each
    // initialiser, in the same order as the members. Several members share a type, so the compiler
    // will not notice two that are swapped.
    for (const Side& s : {Side{"Current", -220, &C::ImgPlantCurrent, &C::TxtGemCurrent, &C::TxtGoldCurrent,
                               &C::TxtStageCurrent, &C::TxtPlantCurrent, &C::TxtABCurrent, &C::TxtFGCurrent,
                               &C::TxtAMCurrent},
                          Side{"Saved", 220, &C::ImgPlantSaved, &C::TxtGemSaved, &C::TxtGoldSaved, &C::TxtStageSaved,
                               &C::TxtPlantSaved, &C::TxtABSaved, &C::TxtFGSaved, &C::TxtAMSaved}}) {
        // With centres at -220 and 220 and a width of 400, the columns leave 40 between them.
        Object* col = W::Widget(std::string("Progress") + s.suffix, box, {s.x, 0}, {400, 900});
        const std::string sfx = s.suffix;
        p->*s.img = W::Picture("ImgPlant" + sfx, col);
        p->*s.gem = W::Label("TxtGem" + sfx, col);
        p->*s.gold = W::Label("TxtGold" + sfx, col);
        p->*s.stage = W::Label("TxtStage" + sfx, col);
        p->*s.plant = W::Label("TxtPlant" + sfx, col);
        p->*s.ab = W::Label("TxtAB" + sfx, col);
        p->*s.fg = W::Label("TxtFG" + sfx, col);
        p->*s.am = W::Label("TxtAM" + sfx, col);
    }
    // The choice buttons sit in the box, not in the columns, but use the same x values, -220 and
    // 220, so each stands in line with the progress it picks. Move them together with the columns.
    p->BtnCurrentProgress = Tap("BtnCurrentProgress", box, {-220, -480}, h, &C::OnChooseCurrentProgress);
    p->BtnSavedProgress = Tap("BtnSavedProgress", box, {220, -480}, h, &C::OnChooseSavedProgress);
    Tap("BtnClose", box, {380, 480}, h, static_cast<void (C::*)()>(&C::OnClose), {100, 100});
}

// ---- booster, golden-plant and drone popups

// What every booster popup shows: the time bar and text, the bar's anchor, the paid form's video
// and gem buttons, the locked note, the stored-charge effect and the native-ad slot. Returns the
// free form's content, where the kind puts its free button.
Object* BuildBoosterCommon(BoosterPanel* p) {
    Object* box = p->boxPanel;
    // The handle has the base type, so this code serves the five booster kinds. A call through a
    // member pointer still reaches a kind's own override when the method is virtual.
    engine::Handle<BoosterPanel> h(p);
    p->posProgressBar = W::Widget("posProgressBar", box, {0, 380}, {10, 10});
    Object* bar = W::Widget("ImgProcessFrame", box, {0, 200}, {700, 60});
    Object* fill = W::Widget("ImgProcess", bar, {0, 0}, {0, 40});
    auto* fillRect = fill->GetComponent<engine::RectTransform>();
    // Anchored and pivoted at the left edge with no starting width, so the time bar also grows
    // from left to right.
    fillRect->SetAnchors({0, 0.5f}, {0, 0.5f});
    fillRect->SetPivot({0, 0.5f});
    p->ImgProcess = fill->AddComponent<engine::Image>();
    p->TxtTimeLeft = W::Label("TxtTimeLeft", bar);
    p->TxtAddTime = W::Label("TxtAddTime", box);
    p->GOEffectUse = W::Obj("GOEffectUse", box, false);
    // The paid and the free form take the same place and size. Only the paid one is left on, so a
    // booster popup starts in its paid form; code that shows one form has to hide the other, or
    // the buttons lie on top of each other.
    Object* paid = W::Widget("NotFree", box, {0, -250}, {800, 140});
    p->NotFree = paid;
    p->btnWatch = Tap("btnWatch", paid, {-200, 0}, h, &BoosterPanel::OnWatch);
    p->btnGem = Tap("btnGem", paid, {200, 0}, h, &BoosterPanel::OnBuy);
    p->TxtUnlock = W::Label("TxtUnlock", box);
    Object* freeForm = W::Widget("Free", box, {0, -250}, {800, 140});
    p->Free = freeForm;
    freeForm->SetActive(false);
    Tap("BtnClose", box, {380, 500}, h, static_cast<void (BoosterPanel::*)()>(&BoosterPanel::OnClose), {100, 100});
    p->nativeAd = NativeAd(box);
    p->temp = W::Obj("temp", box, false);
    return freeForm;
}

// Adds to the common booster parts only the title object and the free button. OnBuyFree is taken
// from BoosterPanel, so the handle has that type too.
void BuildAngry(AngryPanel* p) {
    Object* freeForm = BuildBoosterCommon(p);
    p->TextAngry = W::Obj("TextAngry", p->boxPanel);
    p->BtnAngryFree = Tap("BtnAngryFree", freeForm, {0, 0}, engine::Handle<BoosterPanel>(p), &BoosterPanel::OnBuyFree);
}

// Like BuildAngry, except that the handle has the panel's own type, because AutoMergePanel
// declares an OnBuyFree of its own.
void BuildAutoMerge(AutoMergePanel* p) {
    Object* freeForm = BuildBoosterCommon(p);
    p->TextAutoMerge = W::Obj("TextAutoMerge", p->boxPanel);
    p->BtnAutoMergeFree =
        Tap("BtnAutoMergeFree", freeForm, {0, 0}, engine::Handle<AutoMergePanel>(p), &AutoMergePanel::OnBuyFree);
}

// Builds the common parts, then the title and the free button, and calls CreateValue last, when
// the fields set here are filled.
void BuildDoubleRich(DoubleRichPanel* p) {
    Object* freeForm = BuildBoosterCommon(p);
    p->TextDoubleRich = W::Obj("TextDoubleRich", p->boxPanel);
    p->BtnDoubleRichFree =
        Tap("BtnDoubleRichFree", freeForm, {0, 0}, engine::Handle<BoosterPanel>(p), &BoosterPanel::OnBuyFree);
    p->CreateValue();  // once, as the popup is made
}

void BuildSlowDown(SlowDownPanel* p) {
    Object* freeForm = BuildBoosterCommon(p);
    p->TextSlowDown = W::Obj("TextSlowDown", p->boxPanel);
    p->BtnSlowDownFree =
        Tap("BtnSlowDownFree", freeForm, {0, 0}, engine::Handle<BoosterPanel>(p), &BoosterPanel::OnBuyFree);
    // Called after BuildBoosterCommon, which is what creates the popup's labels, TxtAddTime among
    // them.
    p->ShowAddTime();
}

// Takes the common booster parts and then changes two of them: the video button gets another
// callback, and the free button goes into the box instead of the common free form, which stays
// empty and hidden.
void BuildFastGen(FastGenPanel* p) {
    Object* freeForm = BuildBoosterCommon(p);
    engine::Handle<FastGenPanel> h(p);
    // This popup's own video button passes its flag; its free button sits in the box itself.
    if (auto* inner = p->btnWatch->GetObject().GetComponent<engine::Button>()) {
        // BuildBoosterCommon has already bound BoosterPanel::OnWatch to this button. Without the
        // clear, one tap would run that and OnWatch(true) as well.
        inner->OnClick().Clear();
        inner->OnClick().Add([h] {
            if (FastGenPanel* f = h.Get()) f->OnWatch(true);
        });
    }
    p->BtnFree = Tap("BtnFree", p->boxPanel, {0, -250}, h, &FastGenPanel::OnClickFree);
    // Starts hidden because it overlaps the paid buttons: they lie in a form centred on the same
    // point, (0, -250). As it is not inside the free form, switching that form does not affect it.
    p->BtnFree->GetObject().SetActive(false);
    freeForm->SetActive(false);
}

// Fills the golden plant popup: two plant cards side by side and, below them, claim, video, gem
// and close buttons. It does not use the common booster parts, so a change in BuildBoosterCommon
// does not reach it.
void BuildGoldenPlant(GoldenPlantPanel* p) {
    Object* box = p->boxPanel;
    engine::Handle<GoldenPlantPanel> h(p);
    p->posProgressBar = W::Widget("posProgressBar", box, {0, 420}, {10, 10});
    // Ties a card's name and position to the four panel fields it fills.
    struct Card {
        const char* name;
        float x;
        engine::Handle<engine::SkeletonGraphic> GoldenPlantPanel::*ske;
        engine::Handle<engine::Text> GoldenPlantPanel::*level;
        engine::Handle<engine::Text> GoldenPlantPanel::*damage;
        engine::Handle<engine::Text> GoldenPlantPanel::*rate;
    };
    for (const Card& c : {Card{"Card1", -200, &GoldenPlantPanel::SkePlant1, &GoldenPlantPanel::TxtLevel1,
                               &GoldenPlantPanel::TxtDmg1, &GoldenPlantPanel::TxtFirerate1},
                          Card{"Card2", 200, &GoldenPlantPanel::SkePlant2, &GoldenPlantPanel::TxtLevel2,
                               &GoldenPlantPanel::TxtDmg2, &GoldenPlantPanel::TxtFirerate2}}) {
        Object* card = W::Widget(c.name, box, {c.x, 100}, {360, 480});
        // The parts have the same object names in both cards and differ only by parent, so a
        // search by name must start from the right card; the panel's fields avoid that.
        p->*c.ske = W::Obj("SkePlant", card)->AddComponent<engine::SkeletonGraphic>();
        p->*c.level = W::Label("TxtLevel", card);
        p->*c.damage = W::Label("TxtDmg", card);
        p->*c.rate = W::Label("TxtFirerate", card);
    }
    Tap("BtnClaim", box, {-200, -250}, h, &GoldenPlantPanel::OnClaim);
    p->GOBtnWatch = &Tap("BtnWatch", box, {200, -250}, h, &GoldenPlantPanel::OnWatch)->GetObject();
    // Has to be set before the button is made, since the next line reads it for the button's x.
    // That keeps the stored start position and the real one equal.
    p->StartPosBtnGem = 200;
    ScaleButton* gem = Tap("BtnGem", box, {p->StartPosBtnGem, -380}, h, &GoldenPlantPanel::OnBuyGem);
    p->TfBtnGem = &gem->GetObject();
    p->TxtGemPrice = W::Label("TxtGemPrice", &gem->GetObject());
    // Tap takes only methods without arguments, and the close call here passes true, so the
    // callback is written out by hand.
    if (auto* inner = W::Button("BtnClose", box, {380, 500}, {100, 100})->GetObject().GetComponent<engine::Button>())
        inner->OnClick().Add([h] {
            if (GoldenPlantPanel* g = h.Get()) g->OnCloseGoldenPlant(true);
        });
    p->nativeAd = NativeAd(box);
    p->temp = W::Obj("temp", box, false);
}

// Fills the drone popup with two possible rewards, a plant or gems, and three ways to take it:
// free, by video or for gems. The gem picture and its amount start switched off.
void BuildDrone(DronePanel* p) {
    Object* box = p->boxPanel;
    engine::Handle<DronePanel> h(p);
    p->iconPotPlant = W::Obj("iconPotPlant", box);
    p->iconGem = W::Obj("iconGem", box, false);
    // The amount is a child of the gem icon, so it appears only while the icon does. The icon must
    // be stored before this line.
    p->txtGem = W::Label("txtGem", p->iconGem.Get());
    p->popupSke = W::Obj("popupSke", box)->AddComponent<engine::SkeletonGraphic>();
    p->btnFree = Tap("btnFree", box, {0, -250}, h, &DronePanel::OnFree);
    p->btnWatch = Tap("btnWatch", box, {-200, -250}, h, &DronePanel::OnBuyVideo);
    Tap("btnGem", box, {200, -250}, h, &DronePanel::OnBuyGem);
    Tap("BtnClose", box, {380, 500}, h, static_cast<void (DronePanel::*)()>(&DronePanel::OnClose), {100, 100});
    p->nativeAd = NativeAd(box);
    p->temp = W::Obj("temp", box, false);
}

// ---- lab research: the header and the two line cards
LabResearchUIElement* BuildLabCard(LabResearchPanel* p, const char* name, bool manual, float x) {
    // One card for one research line. The research view and the cooldown view both stretch over
    // the whole card, and the cooldown is switched off at the end, so the card starts in its
    // research view; showing one means hiding the other.
    Object* o = W::Widget(name, p->boxPanel, {x, -80}, {420, 760});
    auto* c = o->AddComponent<LabResearchUIElement>();
    engine::Handle<LabResearchUIElement> h(c);
    // The two cards are built alike; isManual and the x position are all that sets them apart
    // here. The panel pointer lets the card reach back to its owner.
    c->isManual = manual;
    c->panel = p;
    c->txtDes = W::Label("txtDes", o);
    c->imgPlant = W::Picture("imgPlant", o);
    c->txtPlantLevel = W::Label("txtPlantLevel", o);
    c->txtPlantLevel2 = W::Label("txtPlantLevel2", o);
    c->skeEffectUpgrade = W::SkeletonUi("skeEffectUpgrade", o, AssetCatalog::LabUpgradeSkeleton);
    Object* research = W::Stretch("research", o);
    c->research = research;
    c->txtWaterNeed = W::Label("txtWaterNeed", research);
    c->txtPlantLevelNeed = W::Label("txtPlantLevelNeed", research);
    c->txtTimeResearch = W::Label("txtTimeResearch", research);
    c->tick = W::Obj("tick", research, false);
    c->tickBG = W::Picture("tickBG", research);
    c->imgToGrey.push_back(W::Picture("imgLock", research));
    c->btnResearch = Tap("btnResearch", research, {0, -300}, h, &LabResearchUIElement::OnClickResearch);
    Object* cooldown = W::Stretch("cooldown", o);
    c->cooldown = cooldown;
    Object* bar = W::Widget("processCooldown", cooldown, {0, -100}, {168, 42});
    // The fill begins at the bar's full size, 168 by 42, unlike the key bars, whose fill begins
    // with no width.
    Object* fill = W::Widget("imgProcessCooldown", bar, {0, 0}, {168, 42});
    c->imgProcessCooldown = fill->AddComponent<engine::Image>();
    c->txtTimeCooldown = W::Label("txtTimeCooldown", cooldown);
    c->btnSkip = Tap("btnSkip", cooldown, {-110, -300}, h, &LabResearchUIElement::OnSkip, {200, 90});
    // The price is a child of the skip button, so it hides with the button. The video button's
    // text below is placed the same way.
    c->txtGemNeed = W::Label("txtGemNeed", &c->btnSkip->GetObject());
    c->btnWatch = Tap("btnWatch", cooldown, {110, -300}, h, &LabResearchUIElement::OnWatch, {200, 90});
    c->txtWatch = W::Label("txtWatch", &c->btnWatch->GetObject());
    c->btnSkipFree = Tap("btnSkipFree", cooldown, {0, -200}, h, &LabResearchUIElement::OnSkipFree, {200, 90});
    cooldown->SetActive(false);
    c->maxLevel = W::Obj("maxLevel", o, false);
    return c;
}

// Fills the lab header, then both cards, manual on the left at -220 and automatic on the right at
// 220. At 420 wide they leave 20 between them.
void BuildLab(LabResearchPanel* p) {
    Object* box = p->boxPanel;
    p->txtWater = W::Label("txtWater", box);
    p->txtGem = W::Label("txtGem", box);
    p->imgPlant = W::Picture("imgPlant", box);
    p->txtPlantLevel = W::Label("txtPlantLevel", box);
    p->txtLevelRequired = W::Label("txtLevelRequired", box);
    p->imgToGrey.push_back(W::Picture("imgRequired", box));
    p->labManual = BuildLabCard(p, "labManual", true, -220);
    p->labAuto = BuildLabCard(p, "labAuto", false, 220);
    Tap("btnClose", box, {380, 500}, engine::Handle<PanelUIController>(p), &PanelUIController::OnClose, {100, 100});
}

// ---- slot unlocking: the purchase view and the countdown view
void BuildUnlockSlot(UnlockSlotPanel* p) {
    Object* box = p->boxPanel;
    engine::Handle<UnlockSlotPanel> h(p);
    // This view and GOReduce below stretch over the same box, and both are switched off once
    // filled. Until other code shows one of them, the popup has only its close button and ad slot.
    Object* buy = W::Stretch("GOUnlock", box);
    p->GOUnlock = buy;
    p->TxtTotalTime = W::Label("TxtTotalTime", buy);
    p->BtnGold = Tap("BtnGold", buy, {-160, -300}, h, &UnlockSlotPanel::OnUnlock);
    // Parts inside a button are made after it, because the button's object is their parent. They
    // move and hide with it.
    p->btnGoldsTfs = W::Obj("btnGoldsTfs", &p->BtnGold->GetObject());
    p->TxtGold = W::Label("TxtGold", &p->BtnGold->GetObject());
    ScaleButton* now = Tap("BtnUnlockNow", buy, {160, -300}, h, &UnlockSlotPanel::OnUnlockNow);
    p->TxtGemUnlockNow = W::Label("TxtGemUnlockNow", &now->GetObject());
    buy->SetActive(false);
    Object* reduce = W::Stretch("GOReduce", box);
    p->GOReduce = reduce;
    Object* bar = W::Widget("Process", reduce, {0, 0}, {690, 40});
    // As in the lab cards, the fill takes the bar's full size from the start, here 690 by 40.
    Object* fill = W::Widget("ImgProcess", bar, {0, 0}, {690, 40});
    p->ImgProcess = fill->AddComponent<engine::Image>();
    p->TxtTimeLeft = W::Label("TxtTimeLeft", reduce);
    p->GOFirstSlot = W::Obj("GOFirstSlot", reduce, false);
    p->GOContinueBtn = W::Obj("GOContinueBtn", reduce, false);
    ScaleButton* gem = Tap("BtnGemReduce", reduce, {190, -300}, h, &UnlockSlotPanel::OnGem);
    p->TfBtnGemReduce = &gem->GetObject();
    p->btnGemTfs = W::Obj("btnGemTfs", &gem->GetObject());
    p->TxtGem = W::Label("TxtGem", &gem->GetObject());
    ScaleButton* watch = Tap("BtnWatchReduce", reduce, {-190, -300}, h, &UnlockSlotPanel::OnWatch);
    p->TfBtnWatchReduce = &watch->GetObject();
    p->TxtMinute = W::Label("TxtMinute", &watch->GetObject());
    reduce->SetActive(false);
    Tap("btnClose", box, {380, 500}, h, &UnlockSlotPanel::OnClose, {100, 100});
    p->nativeAd = NativeAd(box);
    p->temp = W::Obj("temp", box, false);
}

void BuildUnlockSlotGem(UnlockSlotGemPanel* p) {
    Object* box = p->boxPanel;
    p->TxtGem = W::Label("TxtGem", box);
    p->TxtTime = W::Label("TxtTime", box);
    p->BtnGold = W::Button("BtnGold", box, {0, -300}, {220, 100});
}

// ---- offline earnings: the amount, the claim, the video and gem multipliers
void BuildOfflineReward(OfflineRewardPanel* p) {
    Object* box = p->boxPanel;
    engine::Handle<OfflineRewardPanel> h(p);
    p->TimeClose = 10;  // seconds of the auto-claim countdown
    p->TxtGold = W::Label("TxtGold", box);
    p->TxtCloseTime = W::Label("TxtCloseTime", box);
    // The two buttons stand at -160 and 160. Build later pairs them in an AdsButtonController and
    // repeats the 160 there, so a change of position has to be made in both places.
    p->BtnX2 = Tap("BtnX2", box, {-160, -300}, h, &OfflineRewardPanel::OnX2);
    p->TxtX2 = W::Label("TxtX2", &p->BtnX2->GetObject());
    p->BtnX3 = Tap("BtnX3", box, {160, -300}, h, &OfflineRewardPanel::OnX3);
    p->TxtX3 = W::Label("TxtX3", &p->BtnX3->GetObject());
    // "No thanks" claims the plain amount; it shows a moment after the offer, so the video is seen first.
    auto* reveal = box->AddComponent<DelayObjOnEnable>();
    reveal->timeDelay = 2;
    // OnClaimBtn belongs to ClaimRewardPanel, a base of this popup, so the handle is made with
    // that type to match the method pointer.
    ScaleButton* claim = Tap("BtnNoThanks", box, {0, -430}, engine::Handle<ClaimRewardPanel>(p),
                             &ClaimRewardPanel::OnClaimBtn);
    p->BtnClaim = claim;
    reveal->obj = &claim->GetObject();
    // The button has to start switched off, otherwise the delayed reveal would have nothing to
    // reveal.
    claim->GetObject().SetActive(false);
    p->nativeAd = NativeAd(box);
    p->temp = W::Obj("temp", box, false);
}

// ---- missions and achievements: two tabs of rows
engine::ScrollRect* VerticalList(const char* name, Object* parent, int rows, float rowHeight, Object** content) {
    // Makes a vertical scroll view and its content, returns the scroll view and hands the content
    // out through the last argument, for the caller to put rows in. The content is as tall as its
    // rows: 8 rows of 150 make 1200, in a view 800 high, so 400 of it can be scrolled.
    Object* view = W::Widget(name, parent, {0, -60}, {860, 800});
    auto* sr = view->AddComponent<engine::ScrollRect>();
    sr->SetHorizontal(false);
    sr->SetMovementType(engine::ScrollRect::MovementType::Clamped);
    Object* c = W::Widget("Content", view, {0, 0}, {860, rowHeight * float(rows)});
    auto* rect = c->GetComponent<engine::RectTransform>();
    // The content stretches across the view and hangs from its top edge, so it starts at the first
    // row and any extra height goes downward.
    rect->SetAnchors({0, 1}, {1, 1});
    rect->SetPivot({0.5f, 1});
    // With stretched anchors, the width given here is added to the parent's width, so it must be
    // 0. Keeping the 860 from the widget's creation would make the content 1720 wide.
    rect->SetSizeDelta({0, rowHeight * float(rows)});
    rect->SetAnchoredPosition({0, 0});
    sr->SetContent(rect);
    *content = c;
    return sr;
}

MissionPanel* BuildMissions(Object* layer) {
    // Makes and boxes the popup itself, unlike most of the build functions, and returns it so that
    // Build can connect the heads-up mission button to it.
    MissionPanel* p = Boxed(W::Stretch("MissionPanel", layer)->AddComponent<MissionPanel>());
    Object* box = p->boxPanel;
    engine::Handle<MissionPanel> h(p);
    p->BtnTabMission = Tap("BtnTabMission", box, {-200, 450}, h, &MissionPanel::OnTabDailyMission);
    // The notice mark is a child of its tab button and is stored in the button, not in the panel,
    // so each tab carries its own.
    p->BtnTabMission->Noti = W::Obj("Noti", &p->BtnTabMission->GetObject(), false);
    p->BtnTabAchie = Tap("BtnTabAchie", box, {200, 450}, h, &MissionPanel::OnTabAchievement);
    p->BtnTabAchie->Noti = W::Obj("Noti", &p->BtnTabAchie->GetObject(), false);
    Tap("btnClose", box, {380, 520}, engine::Handle<PanelUIController>(p), &PanelUIController::OnClose, {100, 100});

    constexpr float RowHeight = 150;
    Object* missions = W::Stretch("GOTabDailyMission", box);
    p->GOTabDailyMission = missions;
    p->GOAllQuestFinished = W::Obj("GOAllQuestFinished", missions, false);
    // Receives the content of both lists in turn. The mission rows must all be made before the
    // second VerticalList call overwrites it.
    Object* content = nullptr;
    p->SrMission = VerticalList("SrMission", missions, MissionPanel::MissionCount, RowHeight, &content);
    for (int i = 0; i < MissionPanel::MissionCount; ++i) {
        // The half row in the formula centres each row in its own strip: row 0 is at y = -75, row
        // 1 at -225. The rows are 10 lower than the strip, which leaves a gap of 10 between them.
        Object* o = W::Widget("DailyMissionItem" + std::to_string(i), content, {0, -RowHeight * (float(i) + 0.5f)},
                              {840, RowHeight - 10});
        auto* row = o->AddComponent<DailyMissionItem>();
        engine::Handle<DailyMissionItem> r(row);
        row->TxtName = W::Label("TxtName", o);
        row->ImgRewardIcon = W::Picture("ImgRewardIcon", o);
        row->TxtRewardQty = W::Label("TxtRewardQty", o);
        row->ImgProcess = W::Picture("ImgProcess", o);
        // Progress is drawn by filling the picture from the side, so the widget keeps its size.
        row->ImgProcess->SetFillMethod(engine::Image::FillMethod::Horizontal);
        row->TxtProcess = W::Label("TxtProcess", o);
        // Go and claim take the same spot in the row and call the row itself, so the row should
        // show one at a time.
        row->BtnGo = Tap("BtnGo", o, {320, 0}, r, &DailyMissionItem::OnAction, {160, 80});
        row->BtnClaim = Tap("BtnClaim", o, {320, 0}, r, &DailyMissionItem::OnClaim, {160, 80});
        row->GOTextClaim = W::Obj("GOTextClaim", &row->BtnClaim->GetObject());
        row->GOClear = W::Obj("GOClear", o, false);
        row->SrIconGold = "icon_gold";
        row->SrIconGem = "icon_gem";
        p->DailyMissions.push_back(row);
    }

    Object* achievements = W::Stretch("GOTabAchievement", box);
    p->GOTabAchievement = achievements;
    // One achievement row: what it counts and, for GetPlant, which of the plant lines it belongs
    // to. The other kinds leave the second value at 0.
    struct Line {
        AchievementRequest request;
        int plantLine;
    };
    const Line lines[] = {{AchievementRequest::GetPlant, 0},     {AchievementRequest::GetPlant, 1},
                          {AchievementRequest::GetPlant, 2},     {AchievementRequest::VictoryStage, 0},
                          {AchievementRequest::UnlockSlot, 0},   {AchievementRequest::KillMiniBoss, 0},
                          {AchievementRequest::CompleteDailyMission, 0}, {AchievementRequest::WatchVideoAds, 0}};
    // The list's height follows from the table, so a new line above makes both its row and the
    // room for it.
    p->SrAchievement = VerticalList("SrAchievement", achievements, int(std::size(lines)), RowHeight, &content);
    int i = 0;
    for (const Line& line : lines) {
        Object* o = W::Widget("AchievementItem" + std::to_string(i), content, {0, -RowHeight * (float(i) + 0.5f)},
                              {840, RowHeight - 10});
        // Raised only after the name and the position have used it, so both start from 0, as in
        // the mission rows.
        ++i;
        auto* row = o->AddComponent<AchievementItem>();
        engine::Handle<AchievementItem> r(row);
        row->Request = line.request;
        row->AchieGetPlantID = line.plantLine;
        row->TxtName = W::Label("TxtName", o);
        row->TxtRewardQty = W::Label("TxtRewardQty", o);
        row->TxtProgress = W::Label("TxtProgress", o);
        row->ImgProgress = W::Picture("ImgProgress", o);
        row->ImgProgress->SetFillMethod(engine::Image::FillMethod::Horizontal);
        row->ImgIconAchievement = W::Picture("ImgIconAchievement", o);
        // Each tier has a star and a lit star, stored at the same index k so the pair can be
        // switched together.
        for (size_t k = 0; k < size_t(AchievementItem::Tiers); ++k) {
            row->Star[k] = W::Obj("Star" + std::to_string(k), o, false);
            row->StarOn[k] = W::Obj("StarOn" + std::to_string(k), o, false);
        }
        row->BtnGo = Tap("BtnGo", o, {320, 0}, r, &AchievementItem::OnAction, {160, 80});
        row->BtnClaim = Tap("BtnClaim", o, {320, 0}, r, &AchievementItem::OnClaim, {160, 80});
        // The icons follow the order in which the six kinds first appear in the table above:
        // plant, stage, slot, mini boss, mission, video. Keep that order when adding one.
        row->SprIconAchievement = {"icon_achie_plant", "icon_achie_stage", "icon_achie_slot",
                                   "icon_achie_miniboss", "icon_achie_mission", "icon_achie_video"};
        p->Achievements.push_back(row);
    }
    // The achievement tab starts hidden and the mission tab is left on, so the popup first shows
    // the missions.
    achievements->SetActive(false);

    // A separate popup on the layer, not part of the mission panel's box. It is made here but
    // neither returned nor stored in the hub; as a child of the layer, it is still counted among
    // the popups by Build.
    AchievementUnlockPanel* unlock =
        Boxed(W::Stretch("AchievementUnlockPanel", layer)->AddComponent<AchievementUnlockPanel>());
    unlock->TxtAchieTitle = W::Label("TxtAchieTitle", unlock->boxPanel);
    unlock->TxtAchieDes = W::Label("TxtAchieDes", unlock->boxPanel);
    unlock->ImgIcon = W::Picture("ImgIcon", unlock->boxPanel);
    return p;
}

// ---- chapter map: a sideways carousel of chapter cards and the centred chapter's keys
void BuildMap(MapSelectPanel* p) {
    Object* box = p->boxPanel;
    engine::Handle<MapSelectPanel> h(p);
    constexpr float CardWidth = 300, ViewWidth = 900;
    const auto* res = GamePlayResource::Instance();
    // With no resource object there are no chapters, and the carousel holds just the one card for
    // those still to come.
    const int chapters = res ? int(res->MapData.size()) : 0;
    const int cards = chapters + 1;  // and the card of chapters still to come

    Object* view = W::Widget("SrMaps", box, {0, 250}, {ViewWidth, 420});
    auto* sr = view->AddComponent<engine::ScrollRect>();
    sr->SetVertical(false);
    sr->SetMovementType(engine::ScrollRect::MovementType::Clamped);
    // The extra ViewWidth - CardWidth = 600 is split into 300 on each side, so the first and the
    // last card can also reach the middle of the view. With 5 chapters there are 6 cards and the
    // content is 1800 + 600 = 2400 wide.
    const float contentWidth = CardWidth * float(cards) + (ViewWidth - CardWidth);
    Object* content = W::Widget("Content", view, {0, 0}, {contentWidth, 420});
    auto* rect = content->GetComponent<engine::RectTransform>();
    // Anchored and pivoted at the left edge, so position 0 means the start of the carousel, with
    // the first card in the middle of the view.
    rect->SetAnchors({0, 0.5f}, {0, 0.5f});
    rect->SetPivot({0, 0.5f});
    rect->SetAnchoredPosition({0, 0});
    sr->SetContent(rect);
    auto* centre = view->AddComponent<ScrollRectEnsureVisible>();
    centre->mScrollRect = sr;
    // The view serves as both the scroll transform and the mask here; the content is the part that
    // gets moved.
    centre->mScrollTransform = view->GetComponent<engine::RectTransform>();
    centre->mContent = rect;
    centre->maskTransform = view->GetComponent<engine::RectTransform>();
    centre->speed = 2;
    p->srev = centre;
    // A let-go snaps to the nearest card; every move fades and shrinks the cards.
    sr->OnEndDragEvent().Add([h](const engine::PointerEventData&) {
        if (h) h->ScrollToNearest();
    });
    sr->OnValueChanged().Add([h](engine::Vec2) {
        if (h) h->SetOpacityScale();
    });

    for (int i = 0; i < cards; ++i) {
        // Centre of card i, measured from the content's left edge. Card 0 is at 300 + 150 = 450,
        // half of the 900 view, so it is centred with no scrolling. With 6 cards the last is at
        // 1950, which is 450 from the right end of 2400, so it is centred at full scroll.
        const float x = (ViewWidth - CardWidth) / 2 + CardWidth * (float(i) + 0.5f);
        Object* o = W::Widget("MapItem" + std::to_string(i), content, {0, 0}, {CardWidth - 20, 380});
        auto* card = o->GetComponent<engine::RectTransform>();
        // The anchors are moved to the content's left edge before the position is set, because x
        // is measured from there.
        card->SetAnchors({0, 0.5f}, {0, 0.5f});
        card->SetAnchoredPosition({x, 0});
        auto* item = o->AddComponent<MapItem>();
        item->Index = i;
        item->Rect = card;
        item->CG = o->AddComponent<engine::CanvasGroup>();
        item->ImgMap = W::Picture("ImgMap", o);
        item->SkeMap = W::SkeletonUi("SkeMap", o, AssetCatalog::MapItemSkeleton);
        item->GOLock = W::Obj("GOLock", o, false);
        // The index counts from 0 and the picture names from 1: the card with Index 0 uses
        // map_chapter_1 and map_chapter_1_off.
        item->sprOn = "map_chapter_" + std::to_string(i + 1);
        item->sprOff = "map_chapter_" + std::to_string(i + 1) + "_off";
        item->SetTypeShow(TypeShowMap::Picture);
        if (auto* tap = o->AddComponent<engine::Button>()) {
            // Each card makes its own handle inside the loop, so each tap selects the card it was
            // made for.
            engine::Handle<MapItem> m(item);
            tap->OnClick().Add([m] {
                if (m) m->OnSelectMap();
            });
        }
        p->Maps.push_back(item);
    }
    // The last card stands for no chapter, so it gets its own picture instead of one from the
    // numbered set.
    if (!p->Maps.empty()) p->Maps.back()->ImgMap->SetSprite("map_coming_soon");
    // One name per chapter and none for the extra card, so SrMaps is one shorter than Maps. Check
    // an index taken from Maps before using it here.
    for (int c = 1; c <= chapters; ++c) p->SrMaps.push_back("map_chapter_" + std::to_string(c));

    p->TxtMapName = W::Label("TxtMapName", box);
    p->ImgMapToUnlock = W::Picture("ImgMapToUnlock", box);
    // Go runs the same OnClose as the close button below; this callback passes no chapter along.
    p->GObtnGo = &Tap("GObtnGo", box, {0, -450}, engine::Handle<PanelUIController>(p), &PanelUIController::OnClose)
                      ->GetObject();
    Object* keys = W::Widget("GOKeyProgress", box, {0, -150}, {MapSelectPanel::KeyBarWidth, 36});
    p->GOKeyProgress = keys;
    p->TxtKey = W::Label("TxtKey", keys);
    // The fill starts with no width and is held at the left, so the bar grows to the right as keys
    // come in.
    Object* fill = W::Widget("PrgKey", keys, {0, 0}, {0, MapSelectPanel::KeyBarHeight});
    auto* fillRect = fill->GetComponent<engine::RectTransform>();
    fillRect->SetAnchors({0, 0.5f}, {0, 0.5f});
    fillRect->SetPivot({0, 0.5f});
    p->PrgKey = fill->AddComponent<engine::Image>();
    for (size_t k = 0; k < size_t(MapSelectPanel::Boxes); ++k) {
        Object* marker = W::Obj("TfChapterProgress" + std::to_string(k), keys);
        p->TfChapterProgress[k] = marker;
        p->TxtKeyLevel[k] = W::Label("TxtKeyLevel", marker);
        p->GOTickKey[k] = W::Obj("GOTickKey", marker, false);
        // The last marker gets no chest, so the last entry of SkeBoxKey is not set here. The
        // picture of the map to unlock takes its place after the loop.
        if (k + 1 < size_t(MapSelectPanel::Boxes)) p->SkeBoxKey[k] = W::SkeletonUi("SkeBoxKey", marker, AssetCatalog::KeyBoxSkeleton);
    }
    p->ImgMapUnlock = W::Picture("ImgMapUnlock", p->TfChapterProgress[MapSelectPanel::Boxes - 1].Get());
    Tap("btnClose", box, {380, 500}, engine::Handle<PanelUIController>(p), &PanelUIController::OnClose, {100, 100});
    p->nativeAd = NativeAd(box);
    p->temp = W::Obj("temp", box, false);
}

}  // namespace

// The order matters throughout. The heads-up buttons must already be in ui or on the canvas,
// because OnTap looks them up at once. Later children of the canvas lie over earlier ones, so the
// strip and the settings button come before the popup layer, and the notice, the loading overlay
// and the ad curtain come after it.
void PopupLayerBuilder::Build(UIController& ui, NoticeUI& notice, Object* canvas) {
    // The booster strip hides itself once it has started; booster popups show it.
    Object* strip = W::Widget("Progressbar", canvas, {0, 300}, {700, 120});
    auto* bar = strip->AddComponent<Progressbar>();
    bar->imgProgressbar = W::Obj("imgProgressbar", strip);
    for (int i = 0; i < Progressbar::Steps - 1; ++i) {
        Object* mark = W::Obj("Unlock" + std::to_string(i + 1), bar->imgProgressbar.Get());
        // The marks stand 140 apart from x = -280. The gem reward at 280 lies on the same grid,
        // four steps from the first mark, so a new spacing has to move it too.
        mark->SetLocalPosition({-280.f + 140.f * float(i), 0, 0});
        bar->unlocks.push_back(mark);
    }
    bar->gemReward = W::Obj("gemReward", bar->imgProgressbar.Get());
    bar->gemReward->SetLocalPosition({280, 0, 0});
    bar->redArrow = W::Obj("redArrow", bar->imgProgressbar.Get());
    bar->redArrow->SetLocalPosition({0, 50, 0});
    bar->txtGemReward = W::Label("txtGemReward", bar->gemReward.Get());
    bar->slide = W::Picture("slide", bar->imgProgressbar.Get());
    bar->slide->SetFillMethod(engine::Image::FillMethod::Horizontal);

    // The settings button is a heads-up button: under the popup layer, so no popup's close over it
    // opens the settings instead.
    ScaleButton* settings = W::Button("BtnSetting", canvas, {430, 600}, {120, 120});
    Object* layer = W::Stretch("PopUps", canvas);
    ui.GOPopUps = layer;
    // The pattern for the popups below: make the object on the layer, box and hide it, store it in
    // the hub, then let a build function fill it. Boxing has to come before filling.
    ui.SettingPanel = Boxed(W::Stretch("SettingPanel", layer)->AddComponent<SettingPanel>());
    BuildSettings(ui.SettingPanel.Get());
    ui.ShopUIController = Boxed(W::Stretch("ShopUIController", layer)->AddComponent<ShopUIController>());
    ShopPopupsBuilder::BuildPlantShop(ui.ShopUIController.Get());
    ui.DronePanel = Boxed(W::Stretch("DronePanel", layer)->AddComponent<DronePanel>());
    BuildDrone(ui.DronePanel.Get());
    ui.ClaimUnlockPlantPanel = Boxed(W::Stretch("ClaimUnlockPlantPanel", layer)->AddComponent<ClaimUnlockPlantPanel>());
    BuildClaimUnlockPlant(ui.ClaimUnlockPlantPanel.Get());
    ui.ClaimWinPanel = Boxed(W::Stretch("ClaimWinPanel", layer)->AddComponent<ClaimWinPanel>());
    BuildClaimWin(ui.ClaimWinPanel.Get());
    ui.ClaimLosePanel = Boxed(W::Stretch("ClaimLosePanel", layer)->AddComponent<ClaimLosePanel>());
    BuildClaimLose(ui.ClaimLosePanel.Get());
    ui.OfflineRewardPanel = Boxed(W::Stretch("OfflineRewardPanel", layer)->AddComponent<OfflineRewardPanel>());
    BuildOfflineReward(ui.OfflineRewardPanel.Get());
    {
        // The video offer shows only with a video loaded; the gem offer slides to the middle.
        OfflineRewardPanel* offline = ui.OfflineRewardPanel.Get();
        // Needs BuildOfflineReward to have run, since it reads the two buttons made there. Here
        // BtnX2 is the video offer and BtnX3 the gem offer.
        auto* pair = offline->boxPanel->AddComponent<AdsButtonController>();
        pair->BtnWatch = offline->BtnX2.Get();
        pair->BtnGem = offline->BtnX3.Get();
        // The same x that BuildOfflineReward gives BtnX3; keep the two equal.
        pair->PosBtnGemX = 160;
        pair->TxtTime = W::Label("TxtTime", &offline->BtnX2->GetObject());
    }
    ui.AngryPanel = Boxed(W::Stretch("AngryPanel", layer)->AddComponent<AngryPanel>());
    BuildAngry(ui.AngryPanel.Get());
    ui.FastGenPanel = Boxed(W::Stretch("FastGenPanel", layer)->AddComponent<FastGenPanel>());
    BuildFastGen(ui.FastGenPanel.Get());
    ui.ShopPanel = Boxed(W::Stretch("ShopPanel", layer)->AddComponent<ShopPanel>());
    ShopPopupsBuilder::BuildShop(ui.ShopPanel.Get(), ui);
    ui.RatePanel = Boxed(W::Stretch("RatePanel", layer)->AddComponent<RatePanel>());
    {
        // The hub has no field for this popup, so a local pointer carries it to BuildRate. Being
        // made after RatePanel, it lies above the rate prompt when both are open.
        auto* feedback = Boxed(W::Stretch("FeedbackPanel", layer)->AddComponent<FeedbackPanel>());
        BuildFeedback(feedback);
        BuildRate(ui.RatePanel.Get(), feedback);
        // Not stored in the hub either. It lives on as a child of the layer, which also puts it in
        // the list of popups below.
        BuildChooseProgress(Boxed(W::Stretch("ChooseProgressPanel", layer)->AddComponent<ChooseProgressPanel>()));
    }
    ui.UnlockSlotPanel = Boxed(W::Stretch("UnlockSlotPanel", layer)->AddComponent<UnlockSlotPanel>());
    BuildUnlockSlot(ui.UnlockSlotPanel.Get());
    BuildUnlockSlotGem(Boxed(W::Stretch("UnlockSlotGemPanel", layer)->AddComponent<UnlockSlotGemPanel>()));
    ui.GoldenPlantPanel = Boxed(W::Stretch("GoldenPlantPanel", layer)->AddComponent<GoldenPlantPanel>());
    BuildGoldenPlant(ui.GoldenPlantPanel.Get());
    ui.DoubleGemPanel = Boxed(W::Stretch("DoubleGemPanel", layer)->AddComponent<DoubleGemPanel>());
    ShopPopupsBuilder::BuildDoubleGem(ui.DoubleGemPanel.Get());
    ui.AutoMergePanel = Boxed(W::Stretch("AutoMergePanel", layer)->AddComponent<AutoMergePanel>());
    BuildAutoMerge(ui.AutoMergePanel.Get());
    ui.LoginRewardPanel = Boxed(W::Stretch("LoginRewardPanel", layer)->AddComponent<LoginRewardPanel>());
    ShopPopupsBuilder::BuildLoginReward(ui.LoginRewardPanel.Get());
    ui.RewardPanel = Boxed(W::Stretch("RewardPanel", layer)->AddComponent<RewardPanel>());
    BuildReward(ui.RewardPanel.Get());
    ui.MoneyTreePanel = Boxed(W::Stretch("MoneyTreePanel", layer)->AddComponent<MoneyTreePanel>());
    ShopPopupsBuilder::BuildMoneyTree(ui.MoneyTreePanel.Get());
    ui.MapSelectPanel = Boxed(W::Stretch("MapSelectPanel", layer)->AddComponent<MapSelectPanel>());
    BuildMap(ui.MapSelectPanel.Get());
    // Kept in a local variable for the mission button's callback further down.
    MissionPanel* missions = BuildMissions(layer);
    auto* chapter = Boxed(W::Stretch("UnlockChapterPanel", layer)->AddComponent<UnlockChapterPanel>());
    // The effect and the picture hang on the popup's own object, outside its box.
    chapter->PSEffect = W::Obj("PSEffect", &chapter->GetObject())->AddComponent<engine::ParticleSystem>();
    chapter->ImgMapUnlock = W::Picture("ImgMapUnlock", &chapter->GetObject());
    for (int c = 1; c <= 15; ++c) chapter->iconMap.push_back("map_chapter_" + std::to_string(c));
    ui.UnlockChapterPanel = chapter;
    ui.LabResearchPanel = Boxed(W::Stretch("LabResearchPanel", layer)->AddComponent<LabResearchPanel>());
    BuildLab(ui.LabResearchPanel);
    ui.ValueWaterPanel = Boxed(W::Stretch("ValueWaterPanel", layer)->AddComponent<ValueWaterPanel>());
    ShopPopupsBuilder::BuildValueWater(ui.ValueWaterPanel.Get());
    ui.ValueGemPanel = Boxed(W::Stretch("ValueGemPanel", layer)->AddComponent<ValueGemPanel>());
    ShopPopupsBuilder::BuildValueGem(ui.ValueGemPanel.Get());
    // This call also puts the upgrade template on the layer, so it has to stay above the point
    // where the layer's children are listed.
    ui.SkillPanel = BuildSkills(layer);
    // The double-gold and slow-down boosters.
    ui.DoubleRichPanel = Boxed(W::Stretch("DoubleRichPanel", layer)->AddComponent<DoubleRichPanel>());
    BuildDoubleRich(ui.DoubleRichPanel.Get());
    ui.SlowDownPanel = Boxed(W::Stretch("SlowDownPanel", layer)->AddComponent<SlowDownPanel>());
    BuildSlowDown(ui.SlowDownPanel.Get());
    // While the layer shows, game time follows whether any popup on it shows.
    auto* timeScale = layer->AddComponent<UpdateTimeScale>();
    // A one-time list of the layer's children, with the upgrade template and the achievement
    // notice among them. A popup added to the layer after this point is not in it, so create new
    // ones above.
    std::vector<Object*> popups;
    for (size_t i = 0; i < layer->ChildCount(); ++i) popups.push_back(layer->Child(i));
    timeScale->SetPopups(std::move(popups));
    // Done after everything on the layer is built; each popup also has its own switch, so both the
    // layer and the popup must be on for one to be seen.
    layer->SetActive(false);  // shown while a popup is open

    // Heads-up taps.
    OnTap(settings, Open(&UIController::SettingPanel));
    // The callback captures nothing and asks for the hub on each tap, so it holds no reference to
    // ui.
    OnTap(ui.BtnWatchGem, [] {
        if (auto* hub = UIController::Instance()) hub->WatchGemAd();
    });
    // The booster buttons use a stored charge when they can, else open the paid form.
    OnTap(ui.BtnAngry, [] {
        if (auto* hub = UIController::Instance())
            if (auto* p = hub->AngryPanel.Get()) p->OnOpenNormal();
    });
    // This booster is opened through OnOpenNotFree, where the other four use OnOpenNormal.
    OnTap(ui.BtnFastGen, [] {
        if (auto* hub = UIController::Instance())
            if (auto* p = hub->FastGenPanel.Get()) p->OnOpenNotFree();
    });
    OnTap(ui.BtnAutoMerge, [] {
        if (auto* hub = UIController::Instance())
            if (auto* p = hub->AutoMergePanel.Get()) p->OnOpenNormal();
    });
    OnTap(ui.btnXCoin, [] {
        if (auto* hub = UIController::Instance())
            if (auto* p = hub->DoubleRichPanel.Get()) p->OnOpenNormal();
    });
    OnTap(ui.BtnSlowDown, [] {
        if (auto* hub = UIController::Instance())
            if (auto* p = hub->SlowDownPanel.Get()) p->OnOpenNormal();
    });
    OnTap(ui.BtnShop, Open(&UIController::ShopUIController));
    OnTap(ui.BtnShopPlant, Open(&UIController::ShopPanel));
    OnTap(ui.BtnBird, Open(&UIController::DronePanel));
    OnTap(ui.BtnAddGem, [] {
        if (auto* hub = UIController::Instance())
            if (auto* shop = hub->ShopPanel.Get()) shop->OnGemShop();
    });
    // The heads-up mission and map buttons.
    if (Object* b = canvas->FindChild("BtnMission"))
        OnTap(b->GetComponent<ScaleButton>(), [h = engine::Handle<MissionPanel>(missions)] {
            if (h) h->OnOpen();
        });
    if (Object* b = canvas->FindChild("BtnMap")) OnTap(b->GetComponent<ScaleButton>(), Open(&UIController::MapSelectPanel));
    OnTap(ui.BtnSkill, Open(&UIController::SkillPanel));
    // The hub keeps the lab panel as a plain pointer, not a handle, so Open does not accept the
    // field and the callback is written by hand.
    OnTap(ui.BtnLab, [] {
        if (auto* hub = UIController::Instance())
            if (auto* lab = hub->LabResearchPanel) lab->OnOpen();
    });

    // The notice: a line of text that shows for a moment.
    Object* content = W::Widget("NoticeContent", canvas, {0, 200}, {900, 120});
    notice.GOContent = content;
    notice.TxtContent = W::Label("TxtContent", content);
    content->SetActive(false);

    // The loading overlay: the hub moves it to the interface root when it runs.
    Object* loading = W::Stretch("Loading", canvas);
    auto* lc = loading->AddComponent<LoadingController>();
    lc->Rect = loading->GetComponent<engine::RectTransform>();
    lc->Txt = W::Label("TxtLoading", loading);
    lc->TfImgLoad = W::Obj("ImgLoad", loading);
    // Switched off only after its parts are made and handed to the controller, which the hub
    // receives next.
    loading->SetActive(false);
    ui.LoadingController = lc;

    // The curtain before an interstitial: its object stays on, its panel shows.
    Object* curtain = W::Stretch("AdsBreakCanvas", canvas);
    auto* ads = curtain->AddComponent<AdsBreakCanvas>();
    // The component lives on the curtain, which stays active, and only this child is switched.
    // Hiding the curtain itself would make the component inactive too.
    Object* panel = W::Stretch("AdsBreakPanel", curtain);
    ads->AdsBreakPanel = panel->AddComponent<engine::CanvasGroup>();
    ads->skeletonGraphic = W::SkeletonUi("Character", panel, AssetCatalog::AdsBreakSkeleton);
    // The character has its own switch besides the panel's, so showing the panel alone does not
    // bring it up.
    ads->skeletonGraphic->GetObject().SetActive(false);
    panel->SetActive(false);
}
