/*
 * Opens the settings, rating and feedback popups in the hub scene and checks their switches, the
 * links they hand to the device and the rules for asking for a rating. SetUp fixes the product
 * name, version, model and support address, so that texts and links can be compared whole. Tests
 * then change the saved game data, tap the popups' buttons or call their methods, and read the
 * result from the device's list of opened links, the log or the saved data. Two tests have
 * different expectations for a tester build and for other builds.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "analytics/RovaController.h"
#include "boot/SceneWidgets.h"
#include "engine/Button.h"
#include "engine/Device.h"
#include "engine/Input.h"
#include "engine/Log.h"
#include "support/HubKit.h"
#include "tutorial/TutorialController.h"
#include "ui/AppLinks.h"
#include "ui/ToggleButton.h"
#include "localization/LanguagePopup.h"
#include "ui/popups/FeedbackPanel.h"
#include "ui/popups/RatePanel.h"
#include "ui/popups/SettingPanel.h"

using engine::Device;

namespace {

struct Settings : ::testing::Test {
    hubkit::HubScene s;
    SettingPanel* settings = nullptr;
    RatePanel* rate = nullptr;
    FeedbackPanel* feedback = nullptr;

    void SetUp() override {
        // Device and AppLinks hold static values, so they are set before the hub starts and put
        // back in TearDown; otherwise they would leak into other tests.
        Device::Reset();
        Device::SetProductName("Merge Garden");
        Device::SetVersion("2.4.1");
        Device::SetModel("Pixel 7");
        AppLinks::SupportEmail = "help@studio.test";
        AppLinks::PrivacyPolicyUrl = "https://studio.test/privacy";
        s.StartHub();
        settings = s.hub->SettingPanel.Get();
        rate = s.hub->RatePanel.Get();
        feedback = s.eng.FindObjectOfType<FeedbackPanel>(true);
        ASSERT_TRUE(settings && rate && feedback);
        // Each popup keeps its own copy of the address, which lets a test clear one of them
        // without touching the other.
        settings->EMAIL_ADDRESS = feedback->EMAIL_ADDRESS = AppLinks::SupportEmail;
    }
    void TearDown() override {
        AppLinks::SupportEmail.clear();
        AppLinks::PrivacyPolicyUrl.clear();
        Device::Reset();
    }
    GameData& gd() { return s.dm->GD(); }
    // Taps the middle of the object as it lies on the screen, then runs one frame of a sixtieth of
    // a second so that work waiting for a tick is done before the checks.
    void Tap(const engine::Object& o) {
        engine::Input::Tap(SceneWidgets::ScreenCentre(o));
        s.eng.Tick(1.0 / 60);
    }
    engine::Object& Child(PanelUIController* p, const char* name) {
        engine::Object* o = p->boxPanel->FindChild(name);
        EXPECT_NE(o, nullptr) << name;
        return *o;
    }
    // Gives an empty string when nothing has been opened, so a missing link shows up as a failed
    // comparison and not as a read from an empty list.
    std::string LastUrl() const { return Device::OpenedURLs().empty() ? "" : Device::OpenedURLs().back(); }
};

}  // namespace

TEST_F(Settings, OpeningShowsTheSavedSwitchesAtRestTheVersionAndKeepsTheLanguagePickerHidden) {
    // The music flag differs from the other two, so switches that all showed the same state would
    // fail.
    gd().SFXOn = false;
    gd().BGMOn = true;
    gd().VIBOn = false;
    settings->OnOpen();
    EXPECT_TRUE(settings->IsOpen);
    EXPECT_FALSE(settings->TBSFX->Toggle);
    EXPECT_TRUE(settings->TBBGM->Toggle);
    EXPECT_FALSE(settings->TBVIB->Toggle);
    EXPECT_EQ(settings->TxtVer->GetText(), "Version 2.4.1_");
    EXPECT_FALSE(settings->btnLanguage->ActiveSelf());
    EXPECT_FALSE(settings->languagePopup->GetObject().ActiveSelf());

    // A tap on the music switch flips it (what it writes is the switch's own business).
    Tap(Child(settings, "ToggleBGM"));
    EXPECT_FALSE(settings->TBBGM->Toggle);
}

TEST_F(Settings, TheLinksOpenTheStorePageThePrivacyPageAndAnEncodedSupportMail) {
    Device::SetProductName("Tom's Garden");
    Device::SetModel("Galaxy S21 Ultra");
    settings->OnOpen();
    Tap(Child(settings, "BtnPrivacy"));
    EXPECT_EQ(LastUrl(), "https://studio.test/privacy");
    EXPECT_TRUE(settings->IsOpen);  // the privacy page leaves the popup open

    Tap(Child(settings, "BtnContact"));
    const std::string id = Device::UniqueId();
    // The apostrophe is dropped from the product name while the spaces stay. In the link each
    // space becomes %20 and each colon %3A; dots and underscores pass unchanged, and the body is
    // empty.
    EXPECT_EQ(settings->SUBJECT, "Toms Garden_Ver:2.4.1_User:" + id + "_Device:Galaxy S21 Ultra");
    EXPECT_EQ(LastUrl(), "mailto:help@studio.test?subject=Toms%20Garden_Ver%3A2.4.1_User%3A" + id +
                             "_Device%3AGalaxy%20S21%20Ultra&body=");
    EXPECT_FALSE(settings->IsOpen);

    // Contact closed the popup, so it is opened again before its rate button can be tapped.
    settings->OnOpen();
    Tap(Child(settings, "BtnRate"));
    EXPECT_EQ(LastUrl(), "https://play.google.com/store/apps/details?id=" + Device::PackageId());
    EXPECT_FALSE(settings->IsOpen);

    // Without a support address nothing is opened.
    const size_t opened = Device::OpenedURLs().size();
    settings->EMAIL_ADDRESS.clear();
    // The number of links is compared, not the last link, because LastUrl would still return the
    // store page from the step before.
    settings->OnContact();
    EXPECT_EQ(Device::OpenedURLs().size(), opened);
}

TEST_F(Settings, TheTestZonesAndTheirSwitchShowOnlyForTestersOfATesterBuild) {
    auto& hub = *s.hub;
    settings->SetCheatActive(false);
    EXPECT_FALSE(hub.GOWinZone->ActiveSelf());
    EXPECT_FALSE(settings->BtnTestActive->ActiveSelf());  // not a tester
    EXPECT_EQ(settings->txtTestStatus->GetText(), "Cheat Mode: Off");

    // The click is a toggle. In a tester build the first click turns the zones and the status on
    // and the second turns them off again; in other builds the single click leaves cheat mode off.
    // The checks after the #endif therefore hold for both.
    settings->OnClickTestZone();
#ifdef GARDEN_TESTER_BUILD
    EXPECT_TRUE(hub.GOTestZone->ActiveSelf());
    EXPECT_TRUE(hub.GOWinZone->ActiveSelf());
    EXPECT_TRUE(hub.GOLoseZone->ActiveSelf());
    EXPECT_TRUE(hub.GOGameplayTestZone->ActiveSelf());
    EXPECT_EQ(settings->txtTestStatus->GetText(), "Cheat Mode: On");
    settings->OnClickTestZone();
#endif
    EXPECT_FALSE(hub.GOTestZone->ActiveSelf());
    EXPECT_EQ(settings->txtTestStatus->GetText(), "Cheat Mode: Off");
}

TEST_F(Settings, APlayerTheServerMarksAsTesterGetsTheSwitchOnlyInATesterBuild) {
    auto* rova = s.eng.CreateObject("RovaController")->AddComponent<RovaController>();
    rova->isTester = true;  // a Development configuration arrived
    s.eng.RunFrames(1);
    // Cleared here so that a device id found in the log below can only come from the Start call.
    engine::Log::Clear();
    // Start is called by hand because the tester mark was set only after the hub was up.
    settings->Start();
    auto& hub = *s.hub;
#ifdef GARDEN_TESTER_BUILD
    EXPECT_TRUE(settings->BtnTestActive->ActiveSelf());
    EXPECT_TRUE(hub.GOTestZone->ActiveSelf());
    EXPECT_EQ(settings->txtTestStatus->GetText(), "Cheat Mode: On");
    EXPECT_TRUE(engine::Log::Contains("This Device's device ID is: " + Device::UniqueId()));
#else
    EXPECT_FALSE(settings->BtnTestActive->ActiveSelf());
    EXPECT_FALSE(hub.GOTestZone->ActiveSelf());
    EXPECT_FALSE(hub.GOGameplayTestZone->ActiveSelf());
    EXPECT_EQ(settings->txtTestStatus->GetText(), "Cheat Mode: Off");
    // Searches for the bare id, not for the whole sentence, so the id would be caught in any
    // wording.
    EXPECT_FALSE(engine::Log::Contains(Device::UniqueId())) << "no device id in release logs";
#endif
}

TEST_F(Settings, TheRatePromptStopsAskingAfterTheThirdShowingOrARatingAndNeverOverATutorial) {
    gd().Rated = false;
    gd().ShowRateCount = 0;
    for (int showing = 1; showing <= 3; ++showing) {
        rate->OnOpen();
        ASSERT_TRUE(rate->IsOpen);
        EXPECT_EQ(gd().ShowRateCount, showing);
        EXPECT_TRUE(engine::Log::Contains("Open Rate Panel"));
        rate->OnClose();
        s.eng.RunFor(0.5);
        // The third showing itself marks the player as rated. After showings 1 and 2 the flag is
        // still false, so the prompt gets three chances and no more.
        EXPECT_EQ(gd().Rated, showing == 3) << showing;
    }

    // Rating at the first showing ends the asking and opens the store page.
    gd().Rated = false;
    // The loop above left the flag true and the count at 3. Both go back, so the prompt starts as
    // if it had never been shown.
    gd().ShowRateCount = 0;
    rate->OnOpen();
    Tap(Child(rate, "BtnRate"));
    EXPECT_TRUE(gd().Rated);
    EXPECT_EQ(LastUrl(), "https://play.google.com/store/apps/details?id=" + Device::PackageId());
    EXPECT_FALSE(rate->IsOpen);

    // While a tutorial step shows, the prompt neither opens nor counts.
    gd().Rated = false;
    gd().ShowRateCount = 0;
    s.eng.RunFor(0.5);
    auto* tut = TutorialController::Instance();
    ASSERT_TRUE(tut && tut->TutContent);
    tut->TutContent->SetActive(true);
    rate->OnOpen();
    EXPECT_FALSE(rate->IsOpen);
    // The opening must be refused before the counter moves, or a prompt nobody saw would use up
    // one of the three showings.
    EXPECT_EQ(gd().ShowRateCount, 0);
    tut->TutContent->SetActive(false);
}

TEST_F(Settings, FeedbackMailsSupportDropsCurlyApostrophesAndCountsAsRatedEvenWithoutAMailApp) {
    Device::SetProductName("Garden\u2019s Best");
    Device::SetModel("Moto G\u2019 5");
    gd().Rated = false;
    rate->OnOpen();
    Tap(Child(rate, "BtnFeedback"));  // the rate prompt hands over to the feedback popup
    ASSERT_TRUE(feedback->IsOpen);
    Tap(Child(feedback, "BtnSend"));
    const std::string id = Device::UniqueId();
    EXPECT_EQ(feedback->SUBJECT, "Gardens Best_Ver:2.4.1_User:" + id + "_Device:Moto G 5");
    EXPECT_EQ(LastUrl(), "mailto:help@studio.test?subject=Gardens%20Best_Ver%3A2.4.1_User%3A" + id +
                             "_Device%3AMoto%20G%205&body=");
    // Sending feedback counts as a rating, so the rate prompt has no reason to ask this player
    // again.
    EXPECT_TRUE(gd().Rated);
    EXPECT_FALSE(feedback->IsOpen);

    // No opener takes the link: still counted as rated.
    gd().Rated = false;
    // Without an address there is no mail to open. The flag was just set back to false, so the
    // check below shows that the send marks the player as rated by itself.
    feedback->EMAIL_ADDRESS.clear();
    feedback->OnOpen();
    feedback->OnSendFeedBack();
    EXPECT_TRUE(gd().Rated);
}
