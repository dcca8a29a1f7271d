/*
 * Boots the configuration holder with scripted services and checks which language each of the two
 * systems ends up with. Language holds the XML table, which the start sets to English;
 * Localization holds the player's choice, which the start leaves alone. Hooks, services and resets
 * must come before Boot, because the holder uses them while it starts. All of this is static
 * state, so it is put back after each test.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "boot/ConfigHooks.h"
#include "data/DailyMissionData.h"
#include "data/GamePlayResource.h"
#include "engine/Engine.h"
#include "engine/Log.h"
#include "engine/Object.h"
#include "engine/Resources.h"
#include "localization/Language.h"
#include "localization/Localization.h"
#include "localization/LocalizationController.h"
#include "services/LocalCloudMessaging.h"
#include "services/LocalDependencyCheck.h"
#include "services/LocalRemoteConfig.h"
#include "services/Services.h"
#include "support/TempDataFolder.h"

using services::Services;

namespace {

// The configuration holder's start-up with scripted outside services and a fresh data folder.
struct LocalizationStartHooks : ::testing::Test {
    TempDataFolder folder;
    // Shared with Services and kept here too, so that a test can change a config value after the
    // holder has started.
    std::shared_ptr<services::LocalRemoteConfig> rc = std::make_shared<services::LocalRemoteConfig>();
    engine::Engine eng;

    void SetUp() override {
        ConfigHooks::Wire();  // as the bootstrap scene does before it builds the holder
        Services::SetRemoteConfig(rc);
        Services::SetDependencyCheck(std::make_shared<services::LocalDependencyCheck>());
        Services::SetMessaging(std::make_shared<services::LocalCloudMessaging>());
        engine::Resources::SetRoot("");
        Localization::Reset();
        Language::Reset();
    }
    void TearDown() override {
        Services::Reset();
        Localization::Reset();
        Language::Reset();
    }
    GamePlayResource* Boot() {
        auto* h = eng.CreateObject("GamePlayResource")->AddComponent<GamePlayResource>();
        // Waits up to 5 s for the data. A timeout marks the test as failed but does not stop it,
        // and the holder is returned all the same.
        EXPECT_TRUE(eng.RunUntil([h] { return h->DataLoaded; }, 5));
        return h;
    }
};

}  // namespace

TEST_F(LocalizationStartHooks, StartLoadsTheEnglishTableForMissionNames) {
    GamePlayResource* h = Boot();
    EXPECT_EQ(Language::LoadedLanguage(), Languages::en);
    // An assert and not an expect, because front() on an empty list is undefined.
    ASSERT_FALSE(h->DailyMissionData.empty());
    const ::DailyMissionData& first = h->DailyMissionData.front();
    EXPECT_EQ(first.NameString, "DM_LOGIN");
    EXPECT_EQ(first.Name(), "Log in to the game");
}

// The XML table is English whatever the player picked; the picked language is the package's.
TEST_F(LocalizationStartHooks, StartLoadsEnglishEvenAfterAnotherChoice) {
    ASSERT_TRUE(Localization::SetCurrentLanguage("vn"));
    // Together with the reset below this imitates a new start: the choice comes back from the
    // saved preferences and no XML table is loaded.
    engine::Prefs::Reload();
    Language::Reset();
    Boot();
    EXPECT_EQ(Localization::CurrentLanguage(), "vn");
    EXPECT_EQ(Language::LoadedLanguage(), Languages::en);
    EXPECT_EQ(Language::GetKey("DM_LOGIN"), "Log in to the game");

    // "vn" is already current, so "en" is chosen first to make the second selection a real change.
    ASSERT_TRUE(LocalizationController::SelectLanguage("en"));
    ASSERT_TRUE(LocalizationController::SelectLanguage("vn"));  // the picker moves only the package
    EXPECT_EQ(Language::LoadedLanguage(), Languages::en);
    EXPECT_EQ(Language::GetKey("DM_LOGIN"), "Log in to the game");
}

TEST_F(LocalizationStartHooks, MultiLanguageOffResetsToTheDefaultLanguage) {
    GamePlayResource* h = Boot();
    // Only "true" keeps the player's language. An empty or unreadable value counts as off, so
    // "garbage" takes the choice from "vn" back to "en".
    for (auto [value, want] : std::vector<std::pair<std::string, std::string>>{
             {"true", "vn"}, {"false", "en"}, {"", "en"}, {"garbage", "en"}}) {
        // Chosen again in each round, because the round before may have reset it to "en" and the
        // check would then prove nothing.
        ASSERT_TRUE(LocalizationController::SelectLanguage("vn"));
        rc->SetActiveValue("Multi_Language", value);
        h->CheckMultiLanguage();
        EXPECT_EQ(Localization::CurrentLanguage(), want) << value;
        EXPECT_EQ(Language::LoadedLanguage(), Languages::en) << value;
    }
}
