/*
 * Supplies the double-gold booster's own numbers to the shared BoosterPanel. CreateValue takes the
 * seconds per purchase and the bar's full length from the config table, OnBuyDone adds those
 * seconds to the saved time and switches the effect on, and OnTextChange draws what is left. The
 * save and the table are looked up on each call, and a null one reads as zero.
 */
#include "ui/popups/DoubleRichPanel.h"

#include <algorithm>
#include <climits>

#include "analytics/FirebaseEvent.h"
#include "data/DataManager.h"
#include "data/GamePlayResource.h"
#include "engine/Object.h"
#include "engine/Text.h"
#include "localization/Localization.h"
#include "ui/BoosterTimeText.h"
#include "ui/UIController.h"

bool DoubleRichPanel::ignoreDisplayCollapsibleBanner() const {
    auto* res = GamePlayResource::Instance();
    return res && res->collapsibeBannerConfig.useCollapsibeBanner && res->collapsibeBannerConfig.closeX2BoostPopup;
}

void DoubleRichPanel::CreateValue() {
    auto* res = GamePlayResource::Instance();
    sec = res ? res->BoosterConfig.DoubleRichTime : 0;
    totalsec = res ? res->BoosterConfig.DoubleRichMaxTime : 0;
    ShowAddTime();
}

void DoubleRichPanel::ShowAddTime() {
    auto* res = GamePlayResource::Instance();
    // The label reads the table's minutes as a decimal number.
    const double minutes = (res ? res->BoosterConfig.DoubleRichTime : 0) / 60.0;
    if (TxtAddTime) TxtAddTime->SetText(Localization::Format("ADD_10_MINUTES", {Localization::NumberText(minutes)}));
}

int DoubleRichPanel::TimeLeft() const {
    auto* d = DataManager::Instance();
    return d ? d->TimeDoubleRich() : 0;
}

int DoubleRichPanel::Charges() const {
    auto* d = DataManager::Instance();
    return d ? d->BoostDoubleRich() : 0;
}

void DoubleRichPanel::ReportPurchase(const std::string& type) {
    FirebaseEvent::LogEventBuyDoubleRichBoost(type, StageText());
}

void DoubleRichPanel::TakeCharge() {
    // The count is not tested here, so a caller has to have found a charge first; the button is
    // refreshed afterwards so that it can show the lowered count.
    if (auto* d = DataManager::Instance()) d->SetBoostDoubleRich(d->BoostDoubleRich() - 1);
    if (auto* hub = UIController::Instance()) hub->UpdateDoubleRichBtn();
}

void DoubleRichPanel::OnBuyDone(bool close) {
    auto* d = DataManager::Instance();
    if (!d) return;
    auto& gd = d->GD();
    gd.DoneDoubleRichTut = true;
    // Purchases stack on the time left: 100 s remaining plus a sec of 600 gives 700. The sum is
    // made in 64 bits and capped at INT_MAX, since an int sum could overflow; totalsec does not
    // limit it.
    d->SetTimeDoubleRich(int(std::min<long long>((long long)d->TimeDoubleRich() + sec, INT_MAX)));
    if (!gd.DoubleRiching) gd.DoubleRiching = true;
    FinishPurchase(close);
}

void DoubleRichPanel::OnTextChange() {
    const int t = TimeLeft();
    if (TxtTimeLeft) TxtTimeLeft->SetText(BoosterTimeText::HoursMinutesSeconds(t));
    if (TextDoubleRich) TextDoubleRich->SetActive(t <= 0);
    SetBar(t, totalsec, BarWidth, BarHeight);
}
