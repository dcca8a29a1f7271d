/*
 * Drives the settings popup: each opening refreshes the switches from the saved game data, the
 * version line and the native ad, while the link buttons hand an address to AppLinks. The tester
 * state lives in isTestActive, and SetCheatActive copies it to the zone objects held by
 * UIController, so the flag has to be set before that call. A build without GARDEN_TESTER_BUILD
 * forces it to false.
 */
#include "ui/popups/SettingPanel.h"

#include "ads/NativeAdsController.h"
#include "ads/UserClassifyData.h"
#include "analytics/RovaController.h"
#include "data/DataManager.h"
#include "data/GamePlayResource.h"
#include "engine/Device.h"
#include "engine/Log.h"
#include "engine/Object.h"
#include "engine/Text.h"
#include "localization/LanguagePopup.h"
#include "localization/Localization.h"
#include "ui/AppLinks.h"
#include "ui/ToggleButton.h"
#include "ui/UIController.h"
#include "ui/popups/PopupNativeAd.h"

namespace {
void Show(const engine::Handle<engine::Object>& o, bool on) {
    if (auto* obj = o.Get()) obj->SetActive(on);
}
}  // namespace

void SettingPanel::Start() {
#ifdef GARDEN_TESTER_BUILD
    engine::Log::Info("This Device's device ID is: " + engine::Device::UniqueId());
    auto* rova = RovaController::Instance();
    isTestActive = rova && rova->isTester;
#else
    // The developer zones exist only in tester builds, whatever the server says.
    isTestActive = false;
#endif
    Show(BtnTestActive, isTestActive);
    SetCheatActive(isTestActive);
}

// Both the general banner switch and this popup's own switch must be on; without a
// GamePlayResource the answer is false.
bool SettingPanel::ignoreDisplayCollapsibleBanner() const {
    const auto* res = GamePlayResource::Instance();
    return res && res->collapsibeBannerConfig.useCollapsibeBanner && res->collapsibeBannerConfig.closeSettingPopup;
}

void SettingPanel::OnOpen() {
    PanelUIController::OnOpen();
    if (auto* lp = languagePopup.Get()) lp->GetObject().SetActive(false);
    Show(btnLanguage, false);
    if (auto* dm = DataManager::Instance()) {
        const GameData& gd = dm->GD();
        if (auto* t = TBSFX.Get()) t->OnToggleIdle(gd.SFXOn);
        if (auto* t = TBBGM.Get()) t->OnToggleIdle(gd.BGMOn);
        if (auto* t = TBVIB.Get()) t->OnToggleIdle(gd.VIBOn);
    }
    const auto* classify = UserClassifyData::Instance();
    // The user type follows the version after an underscore, so version V with type A gives V_A;
    // without classification data nothing follows the underscore.
    if (auto* t = TxtVer.Get())
        t->SetText(Localization::Format("VER", {engine::Device::Version() + "_" + (classify ? classify->userType : "")}));
    // The ad routine is started only on an active object, and going through nativeRoutine_ lets a
    // reopening replace the earlier run.
    if (GetObject().ActiveInHierarchy()) RestartCoroutine(nativeRoutine_, PopupNativeAd::Show(nativeAd, temp));
}

void SettingPanel::OnRateAndCheckUpdate() {
    AppLinks::Open(AppLinks::StorePage(engine::Device::PackageId()), !AppLinks::StorePageUrl.empty(), "store page");
    OnClose();
}

void SettingPanel::OnPrivacyClick() {
    AppLinks::Open(AppLinks::PrivacyPolicyUrl, !AppLinks::PrivacyPolicyUrl.empty(), "privacy policy");
}

void SettingPanel::OnContact() {
    SUBJECT = AppLinks::SupportSubject("'");
    AppLinks::Open(AppLinks::MailTo(EMAIL_ADDRESS, SUBJECT, BODY), !EMAIL_ADDRESS.empty(),
                   "support mail");
    OnClose();
}

void SettingPanel::OnClickTestZone() {
    // Without the tester define, a flip to true is undone inside SetCheatActive before any zone is
    // shown.
    isTestActive = !isTestActive;
    SetCheatActive(isTestActive);
}

void SettingPanel::SetCheatActive(bool) {
#ifndef GARDEN_TESTER_BUILD
    isTestActive = false;
#endif
    if (auto* ui = UIController::Instance()) {
        Show(ui->GOTestZone, isTestActive);
        Show(ui->GOWinZone, isTestActive);
        Show(ui->GOLoseZone, isTestActive);
        Show(ui->GOGameplayTestZone, isTestActive);
    }
    if (auto* t = txtTestStatus.Get()) t->SetText(isTestActive ? "Cheat Mode: On" : "Cheat Mode: Off");
}
