#include "boot/PopupLayerBuilder.h"

#include <functional>
#include <string>
#include <utility>

#include "engine/Animator.h"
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
#include "ui/popups/LabResearchUIElement.h"
#include "ui/popups/UnlockSlotGemPanel.h"
#include "engine/ScrollRect.h"
#include "ui/MapItem.h"
#include "ui/ScrollRectEnsureVisible.h"
#include "ui/popups/AchievementItem.h"
#include "ui/popups/AchievementUnlockPanel.h"
#include "ui/popups/DailyMissionItem.h"
#include "ui/popups/MissionPanel.h"

using engine::Object;
using W = SceneWidgets;

namespace {

// A popup under the layer gets its box and stays hidden until it opens.
template <class T>
T* Boxed(T* p) {
    p->boxPanel = W::Widget("Box", &p->GetObject(), {0, 0}, {900, 1100});
    p->GetObject().SetActive(false);
    return p;
}

// A tap on the heads-up button runs `action`; the binding lives as long as the button.
void OnTap(const engine::Handle<ScaleButton>& button, std::function<void()> action) {
    if (auto* b = button.Get())
        if (auto* inner = b->GetObject().GetComponent<engine::Button>()) inner->OnClick().Add(std::move(action));
}

// Opens the hub's popup held in `member` at tap time.
template <class T>
std::function<void()> Open(engine::Handle<T> UIController::*member) {
    return [member] {
        if (auto* ui = UIController::Instance())
            if (T* p = (ui->*member).Get()) p->OnOpen();
    };
}


// A popup button: `action` runs on its tap; the binding lives as long as the button.
template <class T>
ScaleButton* Tap(const char* name, Object* parent, engine::Vec2 pos, engine::Handle<T> target, void (T::*fn)(),
                 engine::Vec2 size = {220, 100}) {
    ScaleButton* b = W::Button(name, parent, pos, size);
    if (auto* inner = b->GetObject().GetComponent<engine::Button>())
        inner->OnClick().Add([target, fn] {
            if (T* t = target.Get()) (t->*fn)();
        });
    return b;
}

NativeAdsController* NativeAd(Object* parent) {
    return W::Widget("NativeAd", parent, {0, -620}, {900, 300})->AddComponent<NativeAdsController>();
}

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
        p->TfChapterProgress.push_back(rb);
    }
    for (int c = 1; c <= 15; ++c) p->SrMaps.push_back("map_chapter_" + std::to_string(c));
    p->effectUnlockChap = W::Obj("effectUnlockChap", box, false);
    p->waterReward = W::Obj("waterReward", box);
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
        Object* o = W::Widget("WinPrizeItem" + std::to_string(i), prize, {-280.f + 280.f * float(i), 60}, {240, 320});
        auto* card = o->AddComponent<WinPrizeItem>();
        card->parent = h;
        card->prizeInfo = W::Obj("prizeInfo", o, false);
        card->iconPrize = W::Picture("iconPrize", card->prizeInfo.Get());
        card->txtPrize = W::Label("txtPrize", card->prizeInfo.Get());
        card->txtPlantLevel = W::Label("txtPlantLevel", card->prizeInfo.Get());
        engine::Handle<WinPrizeItem> c(card);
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
    p->txtLoseIt = W::Label("txtLoseIt", &p->btnLoseIt->GetObject());
    p->btnLoseIt->GetObject().SetActive(false);
    // The popup's own gem and water counters.
    p->btnAddGem = W::Button("btnAddGem", box, {-300, 520}, {160, 60});
    W::Obj("Plus", &p->btnAddGem->GetObject());
    p->btnWater = W::Button("btnWater", box, {300, 520}, {160, 60});
    W::Obj("Icon", &p->btnWater->GetObject());
    W::Obj("Plus", &p->btnWater->GetObject());
}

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
    p->GOBHave = &Tap("GOBHave", boost, {-260, 0}, h, &ClaimLosePanel::OnWatch)->GetObject();
    p->GOBWatch = &Tap("GOBWatch", boost, {0, 0}, h, &ClaimLosePanel::OnWatch)->GetObject();
    p->GOBGem = &Tap("GOBGem", boost, {260, 0}, h, &ClaimLosePanel::OnGem)->GetObject();
    boost->SetActive(false);
    p->GOBtnSkip = &Tap("GOBtnSkip", box, {0, -400}, h, &ClaimLosePanel::OnClickClose)->GetObject();
    p->GOBtnSkip->SetActive(false);
    p->nativeAd = NativeAd(box);
}

void BuildClaimUnlockPlant(ClaimUnlockPlantPanel* p) {
    Object* box = p->boxPanel;
    engine::Handle<ClaimUnlockPlantPanel> h(p);
    p->TxtGold = W::Label("TxtGold", box);
    p->TxtCloseTime = W::Label("TxtCloseTime", box);
    p->TxtClaimTime = W::Label("TxtClaimTime", box);
    Object* normal = W::Stretch("P1", box);
    p->P1 = normal;
    for (auto [field, name] : {std::pair{&ClaimUnlockPlantPanel::TxtLevel, "TxtLevel"},
                               {&ClaimUnlockPlantPanel::TxtDmg, "TxtDmg"},
                               {&ClaimUnlockPlantPanel::TxtFirerate, "TxtFirerate"},
                               {&ClaimUnlockPlantPanel::TxtSkill, "TxtSkill"},
                               {&ClaimUnlockPlantPanel::TxtSkillPercent, "TxtSkillPercent"},
                               {&ClaimUnlockPlantPanel::TxtGem, "TxtGem"}})
        p->*field = W::Label(name, normal);
    p->btnClaim = W::Widget("btnClaim", normal, {-150, -350}, {240, 110});
    p->BtnClaim = Tap("BtnClaim", p->btnClaim.Get(), {0, 0}, h, &ClaimUnlockPlantPanel::OnClaimBtnUnLockPlant);
    p->btnX2 = W::Widget("btnX2", normal, {150, -350}, {240, 110});
    p->BtnWatch = Tap("BtnWatch", p->btnX2.Get(), {0, 0}, h, &ClaimUnlockPlantPanel::OnClaimX2);
    p->TxtWatch = W::Label("TxtWatch", &p->BtnWatch->GetObject());
    Object* bonus = W::Widget("P2", box, {0, -480}, {800, 120});
    p->P2 = bonus;
    p->TxtLevel_Bonus = W::Label("TxtLevel_Bonus", bonus);
    Tap("BtnBonusPlant", bonus, {150, 0}, h, &ClaimUnlockPlantPanel::WatchBonusPlant);
    Tap("BtnBack", bonus, {-150, 0}, h, &ClaimUnlockPlantPanel::Back);
    bonus->SetActive(false);
    p->nativeAd = NativeAd(box);
    p->temp = W::Obj("temp", box, false);
}

void BuildReward(RewardPanel* p) {
    Object* box = p->boxPanel;
    engine::Handle<RewardPanel> h(p);
    p->TxtTitle = W::Label("TxtTitle", box);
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
    float y = 250;
    for (const Row& r : rows) {
        Object* o = W::Widget(r.name, box, {0, y}, {600, 90});
        p->*r.row = o;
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
    upgrade->SetActive(false);

    const auto* res = GamePlayResource::Instance();
    const size_t count = res ? res->SkillGames.size() : 0;
    for (size_t i = 0; i < count; ++i) {
        const int id = res->SkillGames[i].Id;
        Object* o = W::Widget("Skill" + std::to_string(id), box, {-260.f + 260.f * float(i % 3), 300.f - 260.f * float(i / 3)},
                              {220, 220});
        auto* tile = o->AddComponent<SkillElement>();
        tile->id = id;
        tile->skillName = std::to_string(id);
        tile->iconUnlock = W::Picture("iconUnlock", o);
        tile->iconLock = W::Picture("iconLock", o);
        tile->txtLevelSkill = W::Label("txtLevelSkill", o);
        tile->skillUpgradePrefab = upgrade;
        tile->popup = layer;
        p->skillElements.push_back(tile);
    }
    return p;
}

// The settings: the sound, music and vibration switches, and the booster countdown held meanwhile.
void BuildSettings(SettingPanel* p) {
    Object* box = p->boxPanel;
    p->GetObject().AddComponent<PopupUI>();
    struct Switch {
        const char* name;
        void (ToggleButton::*flip)();
        float y;
    };
    for (const Switch& s : {Switch{"ToggleSFX", &ToggleButton::OnToggleSFX, 200},
                            Switch{"ToggleBGM", &ToggleButton::OnToggleBGM, 0},
                            Switch{"ToggleVIB", &ToggleButton::OnToggleVIB, -200}}) {
        ScaleButton* b = W::Button(s.name, box, {0, s.y});
        auto* toggle = b->GetObject().AddComponent<ToggleButton>();
        toggle->Anim = b->GetObject().AddComponent<engine::Animator>();
        engine::Handle<ToggleButton> h(toggle);
        auto flip = s.flip;
        if (auto* inner = b->GetObject().GetComponent<engine::Button>())
            inner->OnClick().Add([h, flip] {
                if (ToggleButton* t = h.Get()) {
                    t->OnToggle();
                    (t->*flip)();
                }
            });
    }
}

// ---- lab research: the header and the two line cards
LabResearchUIElement* BuildLabCard(LabResearchPanel* p, const char* name, bool manual, float x) {
    Object* o = W::Widget(name, p->boxPanel, {x, -80}, {420, 760});
    auto* c = o->AddComponent<LabResearchUIElement>();
    engine::Handle<LabResearchUIElement> h(c);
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
    Object* fill = W::Widget("imgProcessCooldown", bar, {0, 0}, {168, 42});
    c->imgProcessCooldown = fill->AddComponent<engine::Image>();
    c->txtTimeCooldown = W::Label("txtTimeCooldown", cooldown);
    c->btnSkip = Tap("btnSkip", cooldown, {-110, -300}, h, &LabResearchUIElement::OnSkip, {200, 90});
    c->txtGemNeed = W::Label("txtGemNeed", &c->btnSkip->GetObject());
    c->btnWatch = Tap("btnWatch", cooldown, {110, -300}, h, &LabResearchUIElement::OnWatch, {200, 90});
    c->txtWatch = W::Label("txtWatch", &c->btnWatch->GetObject());
    c->btnSkipFree = Tap("btnSkipFree", cooldown, {0, -200}, h, &LabResearchUIElement::OnSkipFree, {200, 90});
    cooldown->SetActive(false);
    c->maxLevel = W::Obj("maxLevel", o, false);
    return c;
}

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
    Object* buy = W::Stretch("GOUnlock", box);
    p->GOUnlock = buy;
    p->TxtTotalTime = W::Label("TxtTotalTime", buy);
    p->BtnGold = Tap("BtnGold", buy, {-160, -300}, h, &UnlockSlotPanel::OnUnlock);
    p->btnGoldsTfs = W::Obj("btnGoldsTfs", &p->BtnGold->GetObject());
    p->TxtGold = W::Label("TxtGold", &p->BtnGold->GetObject());
    ScaleButton* now = Tap("BtnUnlockNow", buy, {160, -300}, h, &UnlockSlotPanel::OnUnlockNow);
    p->TxtGemUnlockNow = W::Label("TxtGemUnlockNow", &now->GetObject());
    buy->SetActive(false);
    Object* reduce = W::Stretch("GOReduce", box);
    p->GOReduce = reduce;
    Object* bar = W::Widget("Process", reduce, {0, 0}, {690, 40});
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
    p->BtnX2 = Tap("BtnX2", box, {-160, -300}, h, &OfflineRewardPanel::OnX2);
    p->TxtX2 = W::Label("TxtX2", &p->BtnX2->GetObject());
    p->BtnX3 = Tap("BtnX3", box, {160, -300}, h, &OfflineRewardPanel::OnX3);
    p->TxtX3 = W::Label("TxtX3", &p->BtnX3->GetObject());
    // "No thanks" claims the plain amount; it shows a moment after the offer, so the video is seen first.
    auto* reveal = box->AddComponent<DelayObjOnEnable>();
    reveal->timeDelay = 2;
    ScaleButton* claim = Tap("BtnNoThanks", box, {0, -430}, engine::Handle<ClaimRewardPanel>(p),
                             &ClaimRewardPanel::OnClaimBtn);
    p->BtnClaim = claim;
    reveal->obj = &claim->GetObject();
    claim->GetObject().SetActive(false);
    p->nativeAd = NativeAd(box);
    p->temp = W::Obj("temp", box, false);
}

// ---- missions and achievements: two tabs of rows
engine::ScrollRect* VerticalList(const char* name, Object* parent, int rows, float rowHeight, Object** content) {
    Object* view = W::Widget(name, parent, {0, -60}, {860, 800});
    auto* sr = view->AddComponent<engine::ScrollRect>();
    sr->SetHorizontal(false);
    sr->SetMovementType(engine::ScrollRect::MovementType::Clamped);
    Object* c = W::Widget("Content", view, {0, 0}, {860, rowHeight * float(rows)});
    auto* rect = c->GetComponent<engine::RectTransform>();
    rect->SetAnchors({0, 1}, {1, 1});
    rect->SetPivot({0.5f, 1});
    rect->SetSizeDelta({0, rowHeight * float(rows)});
    rect->SetAnchoredPosition({0, 0});
    sr->SetContent(rect);
    *content = c;
    return sr;
}

MissionPanel* BuildMissions(Object* layer) {
    MissionPanel* p = Boxed(W::Stretch("MissionPanel", layer)->AddComponent<MissionPanel>());
    Object* box = p->boxPanel;
    engine::Handle<MissionPanel> h(p);
    p->BtnTabMission = Tap("BtnTabMission", box, {-200, 450}, h, &MissionPanel::OnTabDailyMission);
    p->BtnTabMission->Noti = W::Obj("Noti", &p->BtnTabMission->GetObject(), false);
    p->BtnTabAchie = Tap("BtnTabAchie", box, {200, 450}, h, &MissionPanel::OnTabAchievement);
    p->BtnTabAchie->Noti = W::Obj("Noti", &p->BtnTabAchie->GetObject(), false);
    Tap("btnClose", box, {380, 520}, engine::Handle<PanelUIController>(p), &PanelUIController::OnClose, {100, 100});

    constexpr float RowHeight = 150;
    Object* missions = W::Stretch("GOTabDailyMission", box);
    p->GOTabDailyMission = missions;
    p->GOAllQuestFinished = W::Obj("GOAllQuestFinished", missions, false);
    Object* content = nullptr;
    p->SrMission = VerticalList("SrMission", missions, MissionPanel::MissionCount, RowHeight, &content);
    for (int i = 0; i < MissionPanel::MissionCount; ++i) {
        Object* o = W::Widget("DailyMissionItem" + std::to_string(i), content, {0, -RowHeight * (float(i) + 0.5f)},
                              {840, RowHeight - 10});
        auto* row = o->AddComponent<DailyMissionItem>();
        engine::Handle<DailyMissionItem> r(row);
        row->TxtName = W::Label("TxtName", o);
        row->ImgRewardIcon = W::Picture("ImgRewardIcon", o);
        row->TxtRewardQty = W::Label("TxtRewardQty", o);
        row->ImgProcess = W::Picture("ImgProcess", o);
        row->ImgProcess->SetFillMethod(engine::Image::FillMethod::Horizontal);
        row->TxtProcess = W::Label("TxtProcess", o);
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
    struct Line {
        AchievementRequest request;
        int plantLine;
    };
    const Line lines[] = {{AchievementRequest::GetPlant, 0},     {AchievementRequest::GetPlant, 1},
                          {AchievementRequest::GetPlant, 2},     {AchievementRequest::VictoryStage, 0},
                          {AchievementRequest::UnlockSlot, 0},   {AchievementRequest::KillMiniBoss, 0},
                          {AchievementRequest::CompleteDailyMission, 0}, {AchievementRequest::WatchVideoAds, 0}};
    p->SrAchievement = VerticalList("SrAchievement", achievements, int(std::size(lines)), RowHeight, &content);
    int i = 0;
    for (const Line& line : lines) {
        Object* o = W::Widget("AchievementItem" + std::to_string(i), content, {0, -RowHeight * (float(i) + 0.5f)},
                              {840, RowHeight - 10});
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
        for (size_t k = 0; k < size_t(AchievementItem::Tiers); ++k) {
            row->Star[k] = W::Obj("Star" + std::to_string(k), o, false);
            row->StarOn[k] = W::Obj("StarOn" + std::to_string(k), o, false);
        }
        row->BtnGo = Tap("BtnGo", o, {320, 0}, r, &AchievementItem::OnAction, {160, 80});
        row->BtnClaim = Tap("BtnClaim", o, {320, 0}, r, &AchievementItem::OnClaim, {160, 80});
        row->SprIconAchievement = {"icon_achie_plant", "icon_achie_stage", "icon_achie_slot",
                                   "icon_achie_miniboss", "icon_achie_mission", "icon_achie_video"};
        p->Achievements.push_back(row);
    }
    achievements->SetActive(false);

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
    const int chapters = res ? int(res->MapData.size()) : 0;
    const int cards = chapters + 1;  // and the card of chapters still to come

    Object* view = W::Widget("SrMaps", box, {0, 250}, {ViewWidth, 420});
    auto* sr = view->AddComponent<engine::ScrollRect>();
    sr->SetVertical(false);
    sr->SetMovementType(engine::ScrollRect::MovementType::Clamped);
    const float contentWidth = CardWidth * float(cards) + (ViewWidth - CardWidth);
    Object* content = W::Widget("Content", view, {0, 0}, {contentWidth, 420});
    auto* rect = content->GetComponent<engine::RectTransform>();
    rect->SetAnchors({0, 0.5f}, {0, 0.5f});
    rect->SetPivot({0, 0.5f});
    rect->SetAnchoredPosition({0, 0});
    sr->SetContent(rect);
    auto* centre = view->AddComponent<ScrollRectEnsureVisible>();
    centre->mScrollRect = sr;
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
        const float x = (ViewWidth - CardWidth) / 2 + CardWidth * (float(i) + 0.5f);
        Object* o = W::Widget("MapItem" + std::to_string(i), content, {0, 0}, {CardWidth - 20, 380});
        auto* card = o->GetComponent<engine::RectTransform>();
        card->SetAnchors({0, 0.5f}, {0, 0.5f});
        card->SetAnchoredPosition({x, 0});
        auto* item = o->AddComponent<MapItem>();
        item->Index = i;
        item->Rect = card;
        item->CG = o->AddComponent<engine::CanvasGroup>();
        item->ImgMap = W::Picture("ImgMap", o);
        item->SkeMap = W::SkeletonUi("SkeMap", o, AssetCatalog::MapItemSkeleton);
        item->GOLock = W::Obj("GOLock", o, false);
        item->sprOn = "map_chapter_" + std::to_string(i + 1);
        item->sprOff = "map_chapter_" + std::to_string(i + 1) + "_off";
        item->SetTypeShow(TypeShowMap::Picture);
        if (auto* tap = o->AddComponent<engine::Button>()) {
            engine::Handle<MapItem> m(item);
            tap->OnClick().Add([m] {
                if (m) m->OnSelectMap();
            });
        }
        p->Maps.push_back(item);
    }
    if (!p->Maps.empty()) p->Maps.back()->ImgMap->SetSprite("map_coming_soon");
    for (int c = 1; c <= chapters; ++c) p->SrMaps.push_back("map_chapter_" + std::to_string(c));

    p->TxtMapName = W::Label("TxtMapName", box);
    p->ImgMapToUnlock = W::Picture("ImgMapToUnlock", box);
    p->GObtnGo = &Tap("GObtnGo", box, {0, -450}, engine::Handle<PanelUIController>(p), &PanelUIController::OnClose)
                      ->GetObject();
    Object* keys = W::Widget("GOKeyProgress", box, {0, -150}, {MapSelectPanel::KeyBarWidth, 36});
    p->GOKeyProgress = keys;
    p->TxtKey = W::Label("TxtKey", keys);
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
        if (k + 1 < size_t(MapSelectPanel::Boxes)) p->SkeBoxKey[k] = W::SkeletonUi("SkeBoxKey", marker, AssetCatalog::KeyBoxSkeleton);
    }
    p->ImgMapUnlock = W::Picture("ImgMapUnlock", p->TfChapterProgress[MapSelectPanel::Boxes - 1].Get());
    Tap("btnClose", box, {380, 500}, engine::Handle<PanelUIController>(p), &PanelUIController::OnClose, {100, 100});
    p->nativeAd = NativeAd(box);
    p->temp = W::Obj("temp", box, false);
}

}  // namespace

void PopupLayerBuilder::Build(UIController& ui, NoticeUI& notice, Object* canvas) {
    // The booster strip hides itself once it has started; booster popups show it.
    Object* strip = W::Widget("Progressbar", canvas, {0, 300}, {700, 120});
    auto* bar = strip->AddComponent<Progressbar>();
    bar->imgProgressbar = W::Obj("imgProgressbar", strip);
    for (int i = 0; i < Progressbar::Steps - 1; ++i) {
        Object* mark = W::Obj("Unlock" + std::to_string(i + 1), bar->imgProgressbar.Get());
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

    Object* layer = W::Stretch("PopUps", canvas);
    ui.GOPopUps = layer;
    ui.SettingPanel = Boxed(W::Stretch("SettingPanel", layer)->AddComponent<SettingPanel>());
    BuildSettings(ui.SettingPanel.Get());
    ui.ShopUIController = Boxed(W::Stretch("ShopUIController", layer)->AddComponent<ShopUIController>());
    ui.DronePanel = Boxed(W::Stretch("DronePanel", layer)->AddComponent<DronePanel>());
    ui.ClaimUnlockPlantPanel = Boxed(W::Stretch("ClaimUnlockPlantPanel", layer)->AddComponent<ClaimUnlockPlantPanel>());
    BuildClaimUnlockPlant(ui.ClaimUnlockPlantPanel.Get());
    ui.ClaimWinPanel = Boxed(W::Stretch("ClaimWinPanel", layer)->AddComponent<ClaimWinPanel>());
    BuildClaimWin(ui.ClaimWinPanel.Get());
    ui.ClaimLosePanel = Boxed(W::Stretch("ClaimLosePanel", layer)->AddComponent<ClaimLosePanel>());
    BuildClaimLose(ui.ClaimLosePanel.Get());
    ui.OfflineRewardPanel = Boxed(W::Stretch("OfflineRewardPanel", layer)->AddComponent<OfflineRewardPanel>());
    BuildOfflineReward(ui.OfflineRewardPanel.Get());
    ui.AngryPanel = Boxed(W::Stretch("AngryPanel", layer)->AddComponent<AngryPanel>());
    ui.FastGenPanel = Boxed(W::Stretch("FastGenPanel", layer)->AddComponent<FastGenPanel>());
    ui.ShopPanel = Boxed(W::Stretch("ShopPanel", layer)->AddComponent<ShopPanel>());
    ui.RatePanel = Boxed(W::Stretch("RatePanel", layer)->AddComponent<RatePanel>());
    ui.UnlockSlotPanel = Boxed(W::Stretch("UnlockSlotPanel", layer)->AddComponent<UnlockSlotPanel>());
    BuildUnlockSlot(ui.UnlockSlotPanel.Get());
    BuildUnlockSlotGem(Boxed(W::Stretch("UnlockSlotGemPanel", layer)->AddComponent<UnlockSlotGemPanel>()));
    ui.GoldenPlantPanel = Boxed(W::Stretch("GoldenPlantPanel", layer)->AddComponent<GoldenPlantPanel>());
    ui.DoubleGemPanel = Boxed(W::Stretch("DoubleGemPanel", layer)->AddComponent<DoubleGemPanel>());
    ui.AutoMergePanel = Boxed(W::Stretch("AutoMergePanel", layer)->AddComponent<AutoMergePanel>());
    ui.LoginRewardPanel = Boxed(W::Stretch("LoginRewardPanel", layer)->AddComponent<LoginRewardPanel>());
    ui.RewardPanel = Boxed(W::Stretch("RewardPanel", layer)->AddComponent<RewardPanel>());
    BuildReward(ui.RewardPanel.Get());
    ui.MoneyTreePanel = Boxed(W::Stretch("MoneyTreePanel", layer)->AddComponent<MoneyTreePanel>());
    ui.MapSelectPanel = Boxed(W::Stretch("MapSelectPanel", layer)->AddComponent<MapSelectPanel>());
    BuildMap(ui.MapSelectPanel.Get());
    MissionPanel* missions = BuildMissions(layer);
    auto* chapter = Boxed(W::Stretch("UnlockChapterPanel", layer)->AddComponent<UnlockChapterPanel>());
    chapter->PSEffect = W::Obj("PSEffect", &chapter->GetObject())->AddComponent<engine::ParticleSystem>();
    chapter->ImgMapUnlock = W::Picture("ImgMapUnlock", &chapter->GetObject());
    for (int c = 1; c <= 15; ++c) chapter->iconMap.push_back("map_chapter_" + std::to_string(c));
    ui.UnlockChapterPanel = chapter;
    ui.LabResearchPanel = Boxed(W::Stretch("LabResearchPanel", layer)->AddComponent<LabResearchPanel>());
    BuildLab(ui.LabResearchPanel);
    ui.ValueWaterPanel = Boxed(W::Stretch("ValueWaterPanel", layer)->AddComponent<ValueWaterPanel>());
    BuildSkills(layer);
    // While the layer shows, game time follows whether any popup on it shows.
    auto* timeScale = layer->AddComponent<UpdateTimeScale>();
    std::vector<Object*> popups;
    for (size_t i = 0; i < layer->ChildCount(); ++i) popups.push_back(layer->Child(i));
    timeScale->SetPopups(std::move(popups));
    layer->SetActive(false);  // shown while a popup is open

    // Heads-up taps.
    OnTap(ui.BtnWatchGem, [] {
        if (auto* hub = UIController::Instance()) hub->WatchGemAd();
    });
    OnTap(ui.BtnAngry, Open(&UIController::AngryPanel));
    OnTap(ui.BtnFastGen, Open(&UIController::FastGenPanel));
    OnTap(ui.BtnAutoMerge, Open(&UIController::AutoMergePanel));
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
    loading->SetActive(false);
    ui.LoadingController = lc;

    // The curtain before an interstitial: its object stays on, its panel shows.
    Object* curtain = W::Stretch("AdsBreakCanvas", canvas);
    auto* ads = curtain->AddComponent<AdsBreakCanvas>();
    Object* panel = W::Stretch("AdsBreakPanel", curtain);
    ads->AdsBreakPanel = panel->AddComponent<engine::CanvasGroup>();
    ads->skeletonGraphic = W::SkeletonUi("Character", panel, AssetCatalog::AdsBreakSkeleton);
    ads->skeletonGraphic->GetObject().SetActive(false);
    panel->SetActive(false);
}
