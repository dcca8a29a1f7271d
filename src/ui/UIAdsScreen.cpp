/*
 * Answers the ad code's questions and requests by passing them to the live hub and the notice
 * display; without a hub, queries give false or an empty string and requests do nothing.
 */
#include "ui/UIAdsScreen.h"

#include "engine/Object.h"
#include "localization/Localization.h"
#include "ui/NoticeUI.h"
#include "ui/PanelUIController.h"
#include "ui/UIController.h"

void UIAdsScreen::ShowNoticeKey(const std::string& key) {
    if (auto* notice = NoticeUI::Instance()) notice->ShowNotice(Localization::Translate(key));
}

bool UIAdsScreen::IsHandShowing() const {
    auto* ui = UIController::Instance();
    return ui && ui->TfHand && ui->TfHand->ActiveSelf();
}

void UIAdsScreen::CancelShowHand() {
    if (auto* ui = UIController::Instance()) ui->CancelShowHand();
}

std::string UIAdsScreen::FirstOpenPopup() const {
    auto* ui = UIController::Instance();
    if (!ui) return {};
    // First match in list order wins; IsOpen alone is not enough, the object must be active too.
    for (auto* panel : ui->listPanelsForBack)
        if (panel && panel->IsOpen && panel->GetObject().ActiveInHierarchy()) return panel->GetObject().Name();
    return {};
}

void UIAdsScreen::SetShowUI(bool value) {
    if (auto* ui = UIController::Instance()) ui->SetIsShowUI(value);
}
