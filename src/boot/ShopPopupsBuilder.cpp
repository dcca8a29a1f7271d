/*
 * Fills popups that already exist with their inner widgets, stores those the panel needs later in
 * its fields and binds the taps. Each builder starts from the panel's boxPanel, so that object
 * must be set before the call, and p must not be null. Positions count from the parent's centre
 * with y growing upwards. The builders create and append without looking for earlier results, so
 * each is good for one run per panel.
 */
#include "boot/ShopPopupsBuilder.h"

#include <string>

#include "ads/NativeAdsController.h"
#include "boot/SceneWidgets.h"
#include "engine/Button.h"
#include "engine/Handle.h"
#include "engine/Image.h"
#include "engine/Object.h"
#include "engine/RectTransform.h"
#include "engine/ScrollRect.h"
#include "engine/Text.h"
#include "ui/ScaleButton.h"
#include "ui/UIController.h"
#include "ui/popups/DoubleGemPanel.h"
#include "ui/popups/GemShopHandler.h"
#include "ui/popups/LoginRewardPanel.h"
#include "ui/popups/MoneyTreePanel.h"
#include "ui/popups/PlantShopScrollElement.h"
#include "ui/popups/PlantShopScrollView.h"
#include "ui/popups/PlantShopScrollerController.h"
#include "ui/popups/ShopPanel.h"
#include "ui/popups/ShopPlantItem.h"
#include "ui/popups/ShopUIController.h"
#include "ui/popups/ValueGemPanel.h"
#include "ui/popups/ValueWaterPanel.h"
#include "ui/popups/WaterShopHandler.h"

using engine::Object;
using W = SceneWidgets;

namespace {

// A popup button whose tap runs `action`; the binding lives as long as the button.
template <class F>
ScaleButton* Tap(const std::string& name, Object* parent, engine::Vec2 pos, F action, engine::Vec2 size = {220, 100}) {
    ScaleButton* b = W::Button(name, parent, pos, size);
    // The click event belongs to the engine button on the same object as the ScaleButton. Without
    // that component the button is still returned, only with no action.
    if (auto* inner = b->GetObject().GetComponent<engine::Button>()) inner->OnClick().Add(std::move(action));
    return b;
}

// Wraps a method without arguments as a tap action. The lambda keeps a handle and not the raw
// pointer, so a tap after the target is destroyed finds null and is dropped.
template <class T>
auto Call(T* target, void (T::*fn)()) {
    engine::Handle<T> h(target);
    return [h, fn] {
        if (T* t = h.Get()) (t->*fn)();
    };
}

// The five offer and reward popups share this place for a native ad, 900 by 300 and 620 units
// below the centre of the box.
NativeAdsController* NativeAd(Object* parent) {
    return W::Widget("NativeAd", parent, {0, -620}, {900, 300})->AddComponent<NativeAdsController>();
}

// The common parts of a free-offer tab.
template <class H>
H* Tab(const char* name, Object* parent, engine::Vec2 pos) {
    Object* o = W::Widget(name, parent, pos, {860, 300});
    auto* h = o->AddComponent<H>();
    // H needs the fields notify and txtTime. Both start hidden; Label takes no active flag, so the
    // text is switched off in a second step.
    h->notify = W::Obj("notify", o, false);
    h->txtTime = W::Label("txtTime", o);
    h->txtTime->GetObject().SetActive(false);
    return h;
}

}  // namespace

void ShopPopupsBuilder::BuildShop(ShopPanel* p, UIController& ui) {
    Object* box = p->boxPanel;
    engine::Handle<ShopPanel> shop(p);
    p->txtWater = W::Label("txtWater", box);
    // gemplus hangs on the heads-up display's own gem button, outside the popup box, and is left
    // unset when that button is missing.
    if (ui.BtnAddGem) p->gemplus = W::Obj("gemplus", &ui.BtnAddGem->GetObject());

    Object* view = W::Widget("Scroll View", box, {0, 0}, {900, 1000});
    auto* scroll = view->AddComponent<engine::ScrollRect>();
    scroll->SetHorizontal(false);
    // The content is 1400 high behind a view of 1000, which leaves 400 units to scroll. Tabs are
    // placed from its centre: the water tab at 450, 300 high, covers 600 down to 300.
    Object* content = W::Widget("Content", view, {0, 0}, {900, 1400});
    scroll->SetContent(content->GetComponent<engine::RectTransform>());
    p->scrollRect = scroll;

    // The water section first, the gem section at the end of the list.
    auto* water = Tab<WaterShopHandler>("WaterShop", content, {0, 450});
    // OnBuyWater takes an index, which Call cannot pass, so the buy buttons below use this handle
    // in a lambda of their own.
    engine::Handle<WaterShopHandler> w(water);
    water->iconWater = W::Obj("iconWater", &water->GetObject());
    water->btnFree = Tap("btnFree", &water->GetObject(), {-300, 0}, Call(water, &WaterShopHandler::OnFree));
    water->btnWatch = Tap("btnWatch", &water->GetObject(), {-300, 0}, Call(water, &WaterShopHandler::OnWatch));
    water->txtClaim = W::Label("txtClaim", &water->btnWatch->GetObject());
    // One button for each entry of Rates, 200 apart: i = 0 gives x = -50, i = 1 gives x = 150. The
    // lambda copies i, so each button keeps its own index after the loop has moved on.
    for (int i = 0; i < int(WaterShopHandler::Rates.size()); ++i)
        Tap("btnBuyWater" + std::to_string(i), &water->GetObject(), {-50.f + 200.f * float(i), -100}, [w, i] {
            if (auto* h = w.Get()) h->OnBuyWater(i);
        }, {180, 90});
    p->WaterShopHandler = water;

    auto* gem = Tab<GemShopHandler>("GemShop", content, {0, -300});
    gem->txtGemRandom = W::Label("txtGemRandom", &gem->GetObject());
    gem->btnFree = Tap("btnFree", &gem->GetObject(), {0, 0}, Call(gem, &GemShopHandler::OnWatchDone));
    gem->btnWatch = Tap("btnWatch", &gem->GetObject(), {0, 0}, Call(gem, &GemShopHandler::OnWatch));
    gem->txtClaim = W::Label("txtClaim", &gem->btnWatch->GetObject());
    p->GemShopHandler = gem;
    // The gem offer popup hangs off the gem section.
    Tap("btnValueGem", &gem->GetObject(), {300, -100}, [] {
        // The hub and its offer panel are looked up on the tap, so the shop can be built before
        // the gem offer exists.
        if (auto* hub = UIController::Instance())
            if (auto* offer = hub->ValueGemPanel.Get()) offer->OnOpen();
    }, {180, 90});
    // OnClose belongs to the base class, so the base is named: left to deduction, p would make T a
    // ShopPanel and the method a PanelUIController, and the call would not compile.
    Tap("btnClose", box, {380, 500}, Call<PanelUIController>(p, &PanelUIController::OnClose), {100, 100});
}

void ShopPopupsBuilder::BuildPlantShop(ShopUIController* p) {
    Object* box = p->boxPanel;
    Object* listObj = W::Widget("PlantShopScroll", box, {0, -40}, {860, 1335.07f});
    auto* view = listObj->AddComponent<PlantShopScrollView>();
    view->SetVertical(true);
    // Cells take 260 units and the card is 240 high, so 20 stay free between cards; the list,
    // about 1335 high, has room for five.
    view->SetCellSize(260);
    auto* front = listObj->AddComponent<PlantShopScrollerController>();
    front->scrollView = view;
    p->plantShopScrollerController = front;

    // The card template: cells are copies of it.
    Object* cell = W::Widget("PlantShopCell", box, {0, 0}, {820, 240});
    // The template sits directly in the popup box, so left active it would show there as one more
    // card.
    cell->SetActive(false);
    auto* element = cell->AddComponent<PlantShopScrollElement>();
    auto* card = cell->AddComponent<ShopPlantItem>();
    element->shopPlantItem = card;
    card->rt = cell->GetComponent<engine::RectTransform>();
    card->anchor = W::Obj("anchor", cell);
    // The band reaches well past the screen's edges (1350 units each way from its middle), so
    // only cards far off screen stop drawing.
    card->bandOrigin = box;
    card->bandHalfHeight = 1350;
    // Everything a card draws hangs under goGraphic, so switching this one object off hides the
    // card while the cell, its rectangle and its anchor stay active.
    Object* graphic = W::Stretch("goGraphic", cell);
    card->goGraphic = graphic;
    W::Picture("bg", graphic);
    card->ImgIconPlant = W::Picture("ImgIconPlant", graphic);
    Object* lock = W::Obj("Lock", graphic, false);
    card->ImgIconPlantUnlock = W::Picture("ImgIconPlantUnlock", lock);
    card->TxtLevel = W::Label("TxtLevel", graphic);
    card->TxtSkill = W::Label("TxtSkill", graphic);
    card->TxtDamage = W::Label("TxtDamage", graphic);
    card->TxtFirerate = W::Label("TxtFirerate", graphic);
    card->TxtLevelNextPlant = W::Label("TxtLevelNextPlant", graphic);
    // No action is bound to the four card buttons here: a handle taken now would point at the
    // template's card, not at the copy the player taps.
    card->BtnBuy = W::Button("BtnBuy", graphic, {280, 0}, {200, 90});
    card->TxtPrice = W::Label("TxtPrice", &card->BtnBuy->GetObject());
    card->iconBtn = W::Picture("iconBtn", &card->BtnBuy->GetObject());
    card->BtnBuyGem = W::Button("BtnBuyGem", graphic, {280, 0}, {200, 90});
    card->TxtPriceGem = W::Label("TxtPriceGem", &card->BtnBuyGem->GetObject());
    card->BtnBuyVideo = W::Button("BtnBuyVideo", graphic, {280, -60}, {200, 90});
    card->BtnOpenLab = W::Button("BtnOpenLab", graphic, {280, 0}, {200, 90});
    view->SetCellTemplate(cell);

    Tap("btnClose", box, {380, 620}, Call<PanelUIController>(p, &PanelUIController::OnClose), {100, 100});
}

void ShopPopupsBuilder::BuildDoubleGem(DoubleGemPanel* p) {
    Object* box = p->boxPanel;
    p->TxtGem = W::Label("TxtGem", box);
    p->BtnClaim = Tap("BtnClaim", box, {-150, -300}, Call(p, &DoubleGemPanel::OnClaim));
    p->BtnWatch = Tap("BtnWatch", box, {150, -300}, Call(p, &DoubleGemPanel::OnWatch));
    p->nativeAd = NativeAd(box);
    p->temp = W::Obj("temp", box, false);
}

// The two watch buttons are not stored in the panel: the scene tree holds them, and their actions
// find the panel by handle.
void ShopPopupsBuilder::BuildMoneyTree(MoneyTreePanel* p) {
    Object* box = p->boxPanel;
    p->TxtCoin = W::Label("TxtCoin", box);
    Tap("BtnWatchGold", box, {-150, -300}, Call(p, &MoneyTreePanel::OnWatchGold));
    Tap("BtnWatchGem", box, {150, -300}, Call(p, &MoneyTreePanel::OnWatchGem));
    Tap("btnClose", box, {380, 500}, Call<PanelUIController>(p, &PanelUIController::OnClose), {100, 100});
    p->nativeAd = NativeAd(box);
    p->temp = W::Obj("temp", box, false);
}

void ShopPopupsBuilder::BuildValueWater(ValueWaterPanel* p) {
    Object* box = p->boxPanel;
    engine::Handle<ValueWaterPanel> h(p);
    p->imgWater = W::Picture("imgWater", box, "icon_water");
    p->imgWater_2 = W::Picture("imgWater_2", box, "icon_water");
    // The water of each gem offer is set on its button.
    constexpr int Offer1Water = 50, Offer2Water = 120;
    // Offer1Water is constexpr, so the lambda may use it without a capture; only the handle has to
    // be captured.
    Tap("BtnBuyWater1", box, {-200, -200}, [h] {
        if (auto* v = h.Get()) v->OnBuyWater1(Offer1Water);
    });
    Tap("BtnBuyWater2", box, {200, -200}, [h] {
        if (auto* v = h.Get()) v->OnBuyWater2(Offer2Water);
    });
    Tap("BtnFree", box, {-200, -350}, Call(p, &ValueWaterPanel::OnFree));
    Tap("BtnWatch", box, {200, -350}, Call(p, &ValueWaterPanel::OnWatch));
    Tap("btnClose", box, {380, 500}, Call<PanelUIController>(p, &PanelUIController::OnClose), {100, 100});
    p->nativeAd = NativeAd(box);
    p->temp = W::Obj("temp", box, false);
}

void ShopPopupsBuilder::BuildValueGem(ValueGemPanel* p) {
    Object* box = p->boxPanel;
    p->TxtGem1 = W::Label("TxtGem1", box);
    Tap("BtnWatch", box, {0, -300}, Call(p, &ValueGemPanel::OnWatch));
    Tap("btnClose", box, {380, 500}, Call<PanelUIController>(p, &PanelUIController::OnClose), {100, 100});
    p->nativeAd = NativeAd(box);
    p->temp = W::Obj("temp", box, false);
}

// Builds the row of days, the 30-day track with its chests and the claim panel. The tick, button
// and animator lists are filled in step, so position i in each is the same day; the chest lists
// work the same way.
void ShopPopupsBuilder::BuildLoginReward(LoginRewardPanel* p) {
    Object* box = p->boxPanel;
    Object* row = W::Widget("Days", box, {0, 250}, {880, 420});
    for (int i = 0; i < LoginRewardPanel::RowDays; ++i) {
        // The last day has its own background, plate and set of rewards, kept in the Day7 fields;
        // the Day16 lists therefore hold one entry fewer than txtDay, GOTick7Days and Btn7Days.
        const bool last = i == LoginRewardPanel::RowDays - 1;
        // Days are 120 apart and 110 wide, which leaves 10 between: i = 0 is at x = -360, i = 3 at
        // 0. The name counts from 1, the lists from 0.
        Object* day = W::Widget("Day" + std::to_string(i + 1), row, {-360.f + 120.f * float(i), 0}, {110, 200});
        p->txtDay.push_back(W::Label("txtDay", day));
        engine::Image* bg = W::Picture("ImgBG", day);
        engine::Image* plate = W::Picture("ImgTxt", day);
        if (last) {
            p->ImgBGDay7 = bg;
            p->ImgTxtDay7 = plate;
            for (int k = 0; k < LoginRewardPanel::Day7Shown; ++k) {
                p->ImgDay7.push_back(W::Picture("ImgDay7_" + std::to_string(k), day));
                p->TxtDay7Qty.push_back(W::Label("TxtDay7Qty_" + std::to_string(k), day));
            }
        } else {
            p->ImgBGDay16.push_back(bg);
            p->ImgTxtDay16.push_back(plate);
            p->ImgDay16.push_back(W::Picture("ImgDay", day));
            p->TxtDay16Qty.push_back(W::Label("TxtQty", day));
        }
        p->GOTick7Days.push_back(W::Obj("Tick", day, false));
        // Every day button runs the same method without an index, so the tap itself does not tell
        // the panel which day was pressed.
        p->Btn7Days.push_back(Tap("Btn", day, {0, 0}, Call(p, &LoginRewardPanel::OnClickDay7Claim), {110, 200}));
        // An empty handle keeps this list as long as the others, so an index that is valid for a
        // day is valid here too. Ske30Days is filled the same way for the chests.
        p->Anim7Days.push_back(engine::Handle<engine::Animator>());
    }
    Object* track = W::Widget("Track30", box, {0, -50}, {860, 140});
    p->Txt30Days = W::Label("Txt30Days", track);
    p->Prg30Days = W::Picture("Prg30Days", track);
    p->Prg30Days->SetFillMethod(engine::Image::FillMethod::Horizontal);
    for (int c = 0; c < LoginRewardPanel::Chests; ++c) {
        Object* chest = W::Widget("Chest" + std::to_string(LoginRewardPanel::ChestDays[c]), track,
                                  {-300.f + 200.f * float(c), 60}, {120, 120});
        p->GOTick30Days.push_back(W::Obj("Tick", chest, false));
        p->Btn30Days.push_back(Tap("Btn", chest, {0, 0}, Call(p, &LoginRewardPanel::OnClickDay30Claim), {120, 120}));
        p->Ske30Days.push_back(engine::Handle<engine::SkeletonGraphic>());
    }

    Object* claim = W::Widget("GORewardPanel", box, {0, -300}, {860, 400});
    p->GORewardPanel = claim;
    // Pairs a reward's row field with its text field through pointers to members, so one loop can
    // build all four rows, at x = -300, -100, 100 and 300.
    struct Row {
        engine::Handle<Object> LoginRewardPanel::*row;
        engine::Handle<engine::Text> LoginRewardPanel::*text;
        const char* name;
    };
    const Row rows[] = {{&LoginRewardPanel::GORwGem, &LoginRewardPanel::TxtRwGem, "GORwGem"},
                        {&LoginRewardPanel::GORwAngry, &LoginRewardPanel::TxtRwAngry, "GORwAngry"},
                        {&LoginRewardPanel::GORwFastGen, &LoginRewardPanel::TxtRwFastGen, "GORwFastGen"},
                        {&LoginRewardPanel::GORwAutoMerge, &LoginRewardPanel::TxtRwAutoMerge, "GORwAutoMerge"}};
    float x = -300;
    for (const Row& r : rows) {
        Object* o = W::Widget(r.name, claim, {x, 80}, {180, 120});
        // The dot binds tighter than the member-pointer operator, so this assigns the panel field
        // that the table line names.
        p->*r.row = o;
        p->*r.text = W::Label("Txt", o);
        o->SetActive(false);
        x += 200;
    }
    p->GORwX2 = W::Obj("GORwX2", claim, false);
    engine::Handle<LoginRewardPanel> h(p);
    // OnClaimReward takes an argument, so Call does not fit and the lambda holds its own handle.
    Tap("BtnClaim", claim, {-150, -100}, [h] {
        if (auto* l = h.Get()) l->OnClaimReward(false);
    });
    Tap("BtnWatch", claim, {150, -100}, Call(p, &LoginRewardPanel::OnWatch));
    claim->SetActive(false);

    p->SrGem = {"icon_gem", "icon_gem", "icon_gem"};
    p->SrAngry = "icon_angry";
    p->SrFastGift = "icon_fastgen";
    p->SrAuto = "icon_automerge";
    p->SrCurrentSprite = "day_current";
    p->SrCurrentSpriteDay7 = "day7_current";
    p->SrNormalSprite = "day_normal";
    p->SrNormalSpriteDay7 = "day7_normal";
    p->CrSprite = "plate_current";
    p->NorSprite = "plate_normal";
    p->nativeAd = NativeAd(box);
    p->temp = W::Obj("temp", box, false);
}
