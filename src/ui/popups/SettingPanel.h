#pragma once
#include <string>

#include "engine/Handle.h"
#include "engine/Routine.h"
#include "ui/AppLinks.h"
#include "ui/PanelUIController.h"

namespace engine {
class Object;
class Text;
}  // namespace engine
class LanguagePopup;
class NativeAdsController;
class ScaleButton;
class ToggleButton;

// The settings popup: sound, music and vibration switches, the version, the store and privacy
// links, the support mail and, for testers, the switch of the developer test zones.
class SettingPanel : public PanelUIController {
public:
    using PanelUIController::OnClose;
    using PanelUIController::OnOpen;

    engine::Handle<ToggleButton> TBSFX, TBBGM, TBVIB;
    engine::Handle<engine::Text> TxtVer;
    engine::Handle<engine::Object> BtnTestActive;
    engine::Handle<engine::Text> txtTestStatus;
    engine::Handle<engine::Object> btnLanguage;
    engine::Handle<LanguagePopup> languagePopup;
    engine::Handle<NativeAdsController> nativeAd;
    engine::Handle<engine::Object> temp;
    std::string EMAIL_ADDRESS = AppLinks::SupportEmail;  // the support address, a setting of the build
    std::string SUBJECT;
    std::string BODY;  // stays empty
    bool isTestActive = false;

    void Start() override;
    bool ignoreDisplayCollapsibleBanner() const override;
    void OnOpen() override;
    void OnRateAndCheckUpdate();  // the store button
    void OnPrivacyClick();
    void OnContact();
    void OnClickTestZone();
    // Shows or hides the hub's developer zones by `isTestActive`; the argument is not used.
    void SetCheatActive(bool value);

private:
    engine::RoutineHandle nativeRoutine_;
};
