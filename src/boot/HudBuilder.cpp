#include "boot/HudBuilder.h"

#include <memory>
#include <string>

#include "engine/InputField.h"
#include "ui/CheatZoneController.h"
#include "ui/SimpleRecyclingScrollView.h"
#include "ui/ActiveGameObject.h"
#include "ui/FastGenSke.h"
#include "ui/InteractableButton.h"
#include "ads/AdsController.h"
#include "ads/NativeAdsController.h"
#include "boot/NativeAdViewBuilder.h"
#include "boot/SceneWidgets.h"
#include "data/AssetCatalog.h"
#include "engine/Animator.h"
#include "engine/AnimatorController.h"
#include "engine/Image.h"
#include "engine/Material.h"
#include "engine/Object.h"
#include "engine/RectTransform.h"
#include "engine/ScrollRect.h"
#include "engine/Screen.h"
#include "engine/SkeletonGraphic.h"
#include "engine/Text.h"
#include "engine/TrailRenderer.h"
#include "ui/ScaleButton.h"
#include "ui/UIController.h"

using engine::Object;
using engine::Vec2;
using W = SceneWidgets;

namespace {

// A counter: its group (what shows and hides), the icon coins land on and the text.
engine::Text* Counter(Object* bar, const std::string& name, Vec2 at, Object** group, Object** icon) {
    Object* g = W::Obj(name + "Group", bar);
    g->SetLocalPosition({at.x, at.y, 0});
    *icon = W::Obj("Icon" + name.substr(3), g);
    (*icon)->SetLocalPosition({-70, 0, 0});
    if (group) *group = g;
    return W::Label(name, g);
}

// A booster button's count badge and plus mark.
void Badge(Object* button, engine::Handle<engine::Text>& qty, engine::Handle<engine::Object>& qtyGroup,
           engine::Handle<engine::Object>& plus) {
    Object* g = W::Obj("GOTextQty", button, false);
    qty = W::Label("TxtQty", g);
    qtyGroup = g;
    plus = W::Obj("GOPlus", button, false);
}

engine::AnimatorController BreathStates() {
    return engine::AnimatorController()
        .AddState("Breath None", 1, true)
        .AddState("Breath", 1, true)
        .SetDefaultState("Breath None");
}

}  // namespace

Vec2 HudBuilder::QuickBuyPoint() {
    const Vec2 screen = engine::Screen::Size();
    return {screen.x / 2 + BottomBarAt.x, screen.y / 2 + BottomBarAt.y};
}

void HudBuilder::Build(UIController& ui, Object* canvas) {
    ui.grey = std::make_shared<engine::Material>("MtGrey", true);

    // Chapter backgrounds at the back; the hub shows the current chapter's.
    Object* bg = W::Obj("BG", canvas);
    ui.BGHolder.clear();
    for (int c = 1; c <= Chapters; ++c) {
        Object* b = W::Obj("BGChapter" + std::to_string(c), bg, false);
        W::Picture("Img", b, "bg_chapter_" + std::to_string(c));
        ui.BGHolder.push_back(b);
    }

    // ---- top bar: counters and the shop side
    Object* top = W::Widget("TopUI", canvas, {0, 860}, {1080, 200});
    Object* icon = nullptr;
    Object* gemGroup = nullptr;
    Object* waterGroup = nullptr;
    ui.TxtGold = Counter(top, "TxtGold", {-330, 0}, nullptr, &icon);
    ui.TfIconGold = icon;
    ui.TxtGem = Counter(top, "TxtGem", {60, 0}, &gemGroup, &icon);
    ui.TfIconGem = icon;
    ui.TxtWater = Counter(top, "TxtWater", {60, 0}, &waterGroup, &icon);
    ui.TfIconWater = icon;
    ui.gemObject = gemGroup;
    ui.waterObject = waterGroup;
    waterGroup->SetActive(false);  // the gem display is the one shown first
    ui.SrIconGold = "icon_gold";
    ui.SrIconGem = "icon_gem";
    ui.SrIconWater = "icon_water";
    ui.SrIconAngry = "icon_angry";
    ui.SrIconFastGen = "icon_fastgen";
    ui.SrIconAutoMerge = "icon_automerge";
    ui.BtnAddGem = W::Button("BtnAddGem", top, {200, 0}, {80, 80});
    ui.BtnShop = W::Button("BtnShop", top, {430, 0});
    ui.BtnWatchGem = W::Button("BtnWatchGem", top, {430, -130});
    {
        // The free-gem mark shows when the bus says a gem reward waits.
        auto* mark = ui.BtnWatchGem->GetObject().AddComponent<ActiveGameObject>();
        mark->obj = W::Obj("GONotify", &ui.BtnWatchGem->GetObject(), false);
    }
    // The double-gold and slow-down boosters, under the wave counter.
    ui.btnXCoin = W::Button("btnXCoin", top, {-430, -130});
    ui.BtnSlowDown = W::Button("BtnSlowDown", top, {-430, -260});
    // The missions and chapter-map buttons; the popup layer binds their taps.
    W::Button("BtnMission", canvas, {-430, 470});
    W::Button("BtnMap", canvas, {-430, 340});
    ui.TxtWave = W::Label("TxtWave", top);
    ui.TxtWave->GetObject().SetLocalPosition({-330, -90, 0});

    // ---- stage timeline: five nodes, the fifth the boss
    Object* timeline = W::Widget("StageTimeline", canvas, {0, 660}, {700, 80});
    timeline->SetActive(false);  // shown from the second stage on
    ui.stageTimeline = timeline;
    auto* bar = W::Obj("ImgTimeline", timeline)->AddComponent<engine::RectTransform>();
    bar->SetSize({0, UIController::TimelineHeight});
    ui.ImgTimeline = bar;
    for (int i = 0; i < 5; ++i) {
        Object* node = W::Obj("Stage" + std::to_string(i + 1), timeline);
        node->SetLocalPosition({-320.f + 160.f * float(i), 0, 0});
        ui.SkeStagesTimeline[size_t(i)] = W::SkeletonUi("Ske", node, AssetCatalog::TimelineNodeSkeleton);
        ui.TxtStagesTimeline[size_t(i)] = W::Label("Txt", node);
    }
    ui.TfArrowCurrentStage = W::Obj("TfArrowCurrentStage", timeline);
    ui.TfWaveTimeline = W::Obj("TfWaveTimeline", timeline);
    ui.BtnBossBattle = W::Button("BtnBossBattle", timeline, {320, 0}, {100, 100});
    Object* boss = &ui.BtnBossBattle->GetObject();
    ui.ImgBossIcon = W::Picture("ImgBossIcon", boss);
    ui.SkeTextBossIcon = W::SkeletonUi("SkeTextBossIcon", boss, AssetCatalog::BossLabelSkeleton);

    // ---- bottom bar: boosters left, quick-buy in the middle, plant shop and lab right
    Object* bottom = W::Widget("BottomUI", canvas, BottomBarAt, {1080, 240});
    ui.RtBottomUI = bottom->GetComponent<engine::RectTransform>();
    // The banner moves the bottom bar clear of itself.
    if (auto* ads = AdsController::Instance(); ads && ads->maxAdsController)
        ads->maxAdsController->SetBottomPanel(ui.RtBottomUI.Get());

    ScaleButton* buy = W::Button("BtnAddPlant", bottom, {0, 0}, QuickBuySize);
    ui.BtnAddPlant = buy;
    ui.TxtQuickBuyPlantCost = W::Label("TxtCost", &buy->GetObject());
    ui.TxtQuickBuyPlantLevel = W::Label("TxtLevel", &buy->GetObject());
    ui.ImgQuickBuyPlantIcon = W::Picture("ImgIcon", &buy->GetObject());
    ui.GOHandTapQuickBuy = W::Obj("HandTapQuickBuy", &buy->GetObject(), false);
    buy->GetObject().AddComponent<InteractableButton>()->button = buy;  // greyed while it cannot be used

    ScaleButton* angry = W::Button("BtnAngry", bottom, {-465, 0});
    ui.BtnAngry = angry;
    Object* angryObj = &angry->GetObject();
    Badge(angryObj, ui.TxtAngryBoostQty, ui.GOTextAngryQty, ui.GOAngryPlus);
    ui.AnimAngryBtn = angryObj->AddComponent<engine::Animator>();
    ui.AnimAngryBtn->SetController(BreathStates());
    ui.GOEffectAngryBtn = W::Obj("GOEffectAngryBtn", angryObj, false);
    ui.angryFX = W::Obj("angryFX", angryObj, false);
    Object* angryTime = W::Obj("AngryTimeBg", angryObj, false);
    ui.angryTimeBgObj = angryTime;
    ui.TxtAngryTime = W::Label("TxtAngryTime", angryTime);

    ScaleButton* fast = W::Button("BtnFastGen", bottom, {-345, 0});
    ui.BtnFastGen = fast;
    Object* fastObj = &fast->GetObject();
    Badge(fastObj, ui.TxtFastGenBoostQty, ui.GOTextFastGenQty, ui.GOFastGenPlus);
    ui.AnimFastGenBtn = fastObj->AddComponent<engine::Animator>();
    ui.AnimFastGenBtn->SetController(BreathStates());
    ui.GOEffectFastGenBtn = W::Obj("GOEffectFastGenBtn", fastObj, false);
    ui.fasgenFX = W::Obj("fasgenFX", fastObj, false);
    ui.SkeBtnFastGen1 = W::SkeletonUi("SkeBtnFastGen1", fastObj, AssetCatalog::SwitchSkeleton);
    ui.SkeBtnFastGen1->GetObject().AddComponent<FastGenSke>()->Ske = ui.SkeBtnFastGen1;  // intro, then its loop
    ui.imgBtnFastGen2 = W::Picture("imgBtnFastGen2", fastObj);
    ui.imgBtnFastGen3 = W::Picture("imgBtnFastGen3", fastObj);
    ui.FastGenIcon = W::Obj("FastGenIcon", fastObj);
    ui.TxtBtnFastGenUnlock = W::Label("TxtBtnFastGenUnlock", fastObj);
    ui.GOTextBtnFastGen = W::Obj("GOTextBtnFastGen", fastObj);
    // The time label has a frame of its own: the booster's end hides the label's parent.
    ui.TxtFastGenTimeLeft = W::Label("TxtFastGenTimeLeft", W::Obj("GOFastGenTimeLeft", fastObj, false));
    Object* progress = W::Obj("fastGenProgress", fastObj);
    progress->SetLocalPosition({0, -27, 0});
    ui.fastGenProgress = progress;
    Object* prg = W::Obj("PrgFastGen", progress);
    prg->AddComponent<engine::RectTransform>()->SetSize({0, 16});
    auto* prgImg = prg->AddComponent<engine::Image>();
    prgImg->SetRaycastTarget(false);
    ui.PrgFastGen = prgImg;
    ui.PrgFastGenActive = W::Picture("PrgFastGenActive", progress);
    ui.PrgFastGenActive->SetFillMethod(engine::Image::FillMethod::Horizontal);

    ScaleButton* merge = W::Button("BtnAutoMerge", bottom, {-225, 0});
    ui.BtnAutoMerge = merge;
    Object* mergeObj = &merge->GetObject();
    Badge(mergeObj, ui.TxtAutoMergeBoostQty, ui.GOTextAutoMergeQty, ui.GOAutoMergePlus);
    ui.AutoMergeFX = W::Obj("AutoMergeFX", mergeObj, false);
    ui.SkeBtnAutoMerge = W::SkeletonUi("SkeBtnAutoMerge", mergeObj, AssetCatalog::SwitchSkeleton);
    ui.imgBotAutoMerge = W::Picture("imgBotAutoMerge", mergeObj);
    ui.TxtBtnAutoMergeUnlock = W::Label("TxtBtnAutoMergeUnlock", mergeObj);
    // The countdown sits in its own frame, shown while auto-merge time is left.
    ui.TxtAutoMergeTime = W::Label("TxtAutoMergeTime", W::Obj("AutoMergeTimeBg", mergeObj, false));

    ScaleButton* lab = W::Button("BtnLab", bottom, {225, -40});
    ui.BtnLab = lab;
    Object* labObj = &lab->GetObject();
    ui.iconLab = W::Picture("iconLab", labObj);
    ui.botLab = W::Picture("botLab", labObj);
    ui.TxtBtnLab = W::Label("TxtBtnLab", labObj);
    ui.SkeLab = W::SkeletonUi("SkeLab", labObj, AssetCatalog::SwitchSkeleton);
    ui.SkeChangePlant = W::SkeletonUi("SkeChangePlant", labObj, AssetCatalog::LabChangeSkeleton);
    ui.GOBtnLabNotice = W::Obj("GOBtnLabNotice", labObj, false);
    Object* labTime = W::Obj("LabTime", labObj, false);
    ui.TxtLabTime = W::Label("TxtLabTime", labTime);

    ui.BtnShopPlant = W::Button("BtnShopPlant", bottom, {345, -40});
    // The skills button, beside the missions and map buttons, with its notice mark.
    ui.BtnSkill = W::Button("BtnSkill", canvas, {-430, 210});
    ui.GOBtnSkillNotice = W::Obj("GOBtnSkillNotice", &ui.BtnSkill->GetObject(), false);
    // The booster buttons' art faces the other way under the "flip_flop" setting.
    ui.TfToFlip.clear();
    for (Object* b : {angryObj, fastObj, mergeObj}) ui.TfToFlip.push_back(&W::Picture("Art", b)->GetObject());

    // The heads-up native ad, asked for once the first play is done.
    Object* native = W::Obj("NativeAd", canvas);
    ui.nativeAd = NativeAdViewBuilder::Build(native);
    ui.nativeAdsList = {ui.nativeAd};

    // ---- the drone with its button, flown across the top by the hub
    Object* drone = W::Widget("Drone", canvas, {-670, 540}, {160, 120});
    ui.TfDrone = drone;
    ui.BtnBird = W::Button("BtnBird", drone, {0, 0}, {160, 120});
    drone->SetActive(false);

    // ---- hint hand, effects and the layers things fly and float in
    Object* hand = W::Obj("TfHand", canvas, false);
    ui.TfHand = hand;
    ui.TrHand = hand->AddComponent<engine::TrailRenderer>();
    ui.AnimSuccess = W::Obj("AnimSuccess", canvas, false);
    ui.AnimDefeat = W::Obj("AnimDefeat", canvas, false);
    ui.AnimWarningBoss = W::SkeletonUi("AnimWarningBoss", canvas, AssetCatalog::BossWarningSkeleton);
    ui.SkeCloud = W::SkeletonUi("SkeCloud", canvas, AssetCatalog::CloudSkeleton);
    ui.bullets = W::Obj("bullets", canvas);
    ui.texts = W::Obj("texts", canvas);
    ui.spawSomething = W::Obj("spawSomething", canvas);

    // ---- developer test areas, hidden in a player's build
    ui.GOTestZone = W::Obj("GOTestZone", canvas, false);
    ui.GOWinZone = W::Obj("GOWinZone", ui.GOTestZone.Get());
    ui.GOLoseZone = W::Obj("GOLoseZone", ui.GOTestZone.Get());
    ui.GOGameplayTestZone = W::Obj("GOGameplayTestZone", ui.GOTestZone.Get());
    {
        // A long list on a few reused rows, for checking scrolling on a device.
        Object* view = W::Widget("TestRowList", ui.GOTestZone.Get(), {0, 0}, {600, 300});
        auto* scroll = view->AddComponent<engine::ScrollRect>();
        scroll->SetHorizontal(false);
        Object* content = W::Widget("Content", view, {0, 0}, {600, 300});
        auto* rect = content->GetComponent<engine::RectTransform>();
        rect->SetAnchors({0, 1}, {1, 1});
        rect->SetPivot({0.5f, 1});
        rect->SetSizeDelta({0, 300});
        rect->SetAnchoredPosition({0, 0});
        scroll->SetContent(rect);
        Object* row = W::Widget("Row", view, {0, 0}, {600, 100});
        W::Label("Text", row);
        row->SetActive(false);
        auto* list = view->AddComponent<SimpleRecyclingScrollView>();
        list->content = rect;
        list->scrollRect = scroll;
        list->itemTemplate = row;
    }
#ifdef GARDEN_TESTER_BUILD
    {
        auto* cheat = ui.GOGameplayTestZone->AddComponent<CheatZoneController>();
        cheat->inputFieldLevel = W::Obj("InputFieldLevel", ui.GOGameplayTestZone.Get())->AddComponent<engine::InputField>();
    }
#endif
}
