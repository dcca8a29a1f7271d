#include "boot/PopupLayerBuilder.h"

#include <functional>
#include <string>

#include "boot/SceneWidgets.h"
#include "data/AssetCatalog.h"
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
#include "ui/popups/UnlockChapterPanel.h"
#include "ui/popups/UnlockSlotPanel.h"
#include "ui/popups/ValueWaterPanel.h"

using engine::Object;
using W = SceneWidgets;

namespace {

// A popup under the layer, hidden until it opens, with its box.
template <class T>
T* Popup(Object* layer, const char* name) {
    Object* o = W::Stretch(name, layer);
    auto* p = o->AddComponent<T>();
    p->boxPanel = W::Widget("Box", o, {0, 0}, {900, 1100});
    o->SetActive(false);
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
    ui.SettingPanel = Popup<SettingPanel>(layer, "SettingPanel");
    ui.ShopUIController = Popup<ShopUIController>(layer, "ShopUIController");
    ui.DronePanel = Popup<DronePanel>(layer, "DronePanel");
    ui.ClaimUnlockPlantPanel = Popup<ClaimUnlockPlantPanel>(layer, "ClaimUnlockPlantPanel");
    ui.ClaimWinPanel = Popup<ClaimWinPanel>(layer, "ClaimWinPanel");
    ui.ClaimLosePanel = Popup<ClaimLosePanel>(layer, "ClaimLosePanel");
    ui.OfflineRewardPanel = Popup<OfflineRewardPanel>(layer, "OfflineRewardPanel");
    ui.AngryPanel = Popup<AngryPanel>(layer, "AngryPanel");
    ui.FastGenPanel = Popup<FastGenPanel>(layer, "FastGenPanel");
    ui.ShopPanel = Popup<ShopPanel>(layer, "ShopPanel");
    ui.RatePanel = Popup<RatePanel>(layer, "RatePanel");
    ui.UnlockSlotPanel = Popup<UnlockSlotPanel>(layer, "UnlockSlotPanel");
    ui.GoldenPlantPanel = Popup<GoldenPlantPanel>(layer, "GoldenPlantPanel");
    ui.DoubleGemPanel = Popup<DoubleGemPanel>(layer, "DoubleGemPanel");
    ui.AutoMergePanel = Popup<AutoMergePanel>(layer, "AutoMergePanel");
    ui.LoginRewardPanel = Popup<LoginRewardPanel>(layer, "LoginRewardPanel");
    ui.RewardPanel = Popup<RewardPanel>(layer, "RewardPanel");
    ui.MoneyTreePanel = Popup<MoneyTreePanel>(layer, "MoneyTreePanel");
    ui.MapSelectPanel = Popup<MapSelectPanel>(layer, "MapSelectPanel");
    auto* chapter = Popup<UnlockChapterPanel>(layer, "UnlockChapterPanel");
    chapter->PSEffect = W::Obj("PSEffect", &chapter->GetObject())->AddComponent<engine::ParticleSystem>();
    chapter->ImgMapUnlock = W::Picture("ImgMapUnlock", &chapter->GetObject());
    for (int c = 1; c <= 15; ++c) chapter->iconMap.push_back("map_chapter_" + std::to_string(c));
    ui.UnlockChapterPanel = chapter;
    ui.LabResearchPanel = Popup<LabResearchPanel>(layer, "LabResearchPanel");
    ui.ValueWaterPanel = Popup<ValueWaterPanel>(layer, "ValueWaterPanel");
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
