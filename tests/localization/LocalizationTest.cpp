/*
 * Checks the player's language choice: the default, saving it, looking texts up, filling
 * placeholders and the controller that maps the choice to a row. The choice lives both in static
 * state and in the preferences, so tests use a data folder of their own and reset the static part
 * on both sides. A key without a text gives the key itself, and a code that is not on offer is
 * refused.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/Log.h"
#include "engine/Prefs.h"
#include "engine/Resources.h"
#include "localization/Language.h"
#include "localization/Localization.h"
#include "localization/LocalizationController.h"
#include "support/TempDataFolder.h"

using engine::Log;

namespace {

struct LocalizationFixture : ::testing::Test {
    TempDataFolder folder;
    void SetUp() override {
        engine::Resources::SetRoot("");
        Localization::Reset();
        Language::Reset();
        Log::Clear();
    }
    void TearDown() override {
        Localization::Reset();
        Language::Reset();
    }
};

}  // namespace

TEST_F(LocalizationFixture, DefaultsToEnglishWithBothLanguagesOnOffer) {
    EXPECT_EQ(Localization::DefaultLanguage(), "en");
    EXPECT_EQ(Localization::CurrentLanguage(), "en");
    // Asserted, because the next lines read the element at index 1.
    ASSERT_EQ(Localization::AvailableLanguages().size(), 2u);
    EXPECT_EQ(Localization::AvailableLanguages()[1].code, "vn");
    EXPECT_EQ(Localization::AvailableLanguages()[1].name, "Tiếng Việt");
    EXPECT_EQ(Localization::Translate("TEXT_LOADING"), "Loading");
    EXPECT_EQ(Localization::Translate("NO_SUCH_KEY"), "NO_SUCH_KEY");
}

TEST_F(LocalizationFixture, ChosenLanguageOutlivesAPrefsReload) {
    std::vector<std::string> raised;
    // Collects every code that is raised. The single "vn" expected at the end shows that the
    // reload, the reset and the refused "fr" raise nothing.
    auto sub = Localization::LanguageChanged.Subscribe([&](const std::string& c) { raised.push_back(c); });
    ASSERT_TRUE(Localization::SetCurrentLanguage("vn"));
    EXPECT_EQ(Localization::Translate("NOT_SPACE"), "Hết ô trống! Hãy gộp hoặc bỏ bớt cây trước.");
    engine::Prefs::Reload();  // as after a restart
    // Clears the choice held in memory, so "vn" can come only from the saved preferences.
    Localization::Reset();
    EXPECT_EQ(Localization::CurrentLanguage(), "vn");
    EXPECT_EQ(Localization::Format("VER", {"1.2.0"}), "Phiên bản 1.2.0");

    Log::Clear();
    // A refused code logs one line and leaves the current language as it was.
    EXPECT_FALSE(Localization::SetCurrentLanguage("fr"));
    EXPECT_EQ(Log::Lines().size(), 1u);
    EXPECT_EQ(Localization::CurrentLanguage(), "vn");
    EXPECT_EQ(raised, (std::vector<std::string>{"vn"}));
}

TEST_F(LocalizationFixture, FormatsFillPlaceholdersWithPointDecimals) {
    struct Case {
        std::string format;
        std::vector<std::string> args;
        std::string want;
    };
    // Doubled braces give literal ones, so "{{0}} is {0}" with "a" becomes "{0} is a". Text in
    // braces that is not a plain index, such as "{ 0}" or "{x}", is copied through, and so is a
    // lone brace. None of these logs anything.
    for (const Case& c : std::vector<Case>{
             {"{1} {0}/1", {"0", "Claim"}, "Claim 0/1"},
             {"{0}{0}", {"x"}, "xx"},
             {"{{0}} is {0}", {"a"}, "{0} is a"},
             {"{0:0.0} min", {"1.5"}, "1.5 min"},
             {"no placeholder", {"a"}, "no placeholder"},
             {"{ 0} {x} {", {"a"}, "{ 0} {x} {"},
         }) {
        Log::Clear();
        EXPECT_EQ(Localization::FormatText(c.format, c.args), c.want) << c.format;
        EXPECT_TRUE(Log::Lines().empty()) << c.format;
    }
    // 60.0 makes this a floating-point division that gives 1.5; with 60 it would be cut to 1.
    EXPECT_EQ(Localization::Format("REDUCE", {90 / 60.0}), "Reduce 1.5 min");
    // A whole number loses its decimals: 1.0 is written as "1".
    EXPECT_EQ(Localization::Format("ADD_10_MINUTES", {1.0}), "+1 min");
    EXPECT_EQ(Localization::Format("SKILL_DES_1", {12.25f}), "Slow chance: 12.25%");
    // Widened to double, 0.1f is about 0.1000000015, so it has to be written out with float
    // precision to give "0.1".
    EXPECT_EQ(Localization::Format("SKILL_DES_1", {0.1f}), "Slow chance: 0.1%");  // not the widened double
    EXPECT_EQ(Localization::Format("STAGE", {int64_t{10}}), "Stage 10");
    EXPECT_EQ(Localization::NumberText(0.1), "0.1");
    EXPECT_EQ(Localization::NumberText(-3), "-3");

    Log::Clear();
    // Index 1 has no argument, so its placeholder stays in the text and one line is logged.
    EXPECT_EQ(Localization::FormatText("{0} and {1}", {"a"}), "a and {1}");
    EXPECT_EQ(Log::Lines().size(), 1u);
}

TEST_F(LocalizationFixture, MissingTableIsLoggedOnceAndKeysShowThemselves) {
    Localization::SetAvailableLanguages({{"en", "English"}, {"fr", "Français"}});
    // Accepted because "fr" is in the list of languages, although it has no table; that shows only
    // on lookup. Two lookups then log a single line.
    ASSERT_TRUE(Localization::SetCurrentLanguage("fr"));
    EXPECT_EQ(Localization::Translate("CLAIM"), "CLAIM");
    EXPECT_EQ(Localization::Translate("LAB"), "LAB");
    EXPECT_EQ(Log::Count("[Localization] missing string table \"Languages/fr\""), 1u);
}

TEST_F(LocalizationFixture, ControllerIndexAndResetToDefault) {
    EXPECT_EQ(LocalizationController::GetIndexLanguage(), 0);
    ASSERT_TRUE(LocalizationController::SelectLanguage("vn"));
    EXPECT_EQ(LocalizationController::GetIndexLanguage(), 1);
    EXPECT_FALSE(Language::LoadedLanguage()) << "the picker leaves the XML table alone";

    // Goes back to the default language and does not reload the chosen one: "vn" becomes "en".
    LocalizationController::ReloadCurrentLanguage();
    EXPECT_EQ(Localization::CurrentLanguage(), "en");
    EXPECT_FALSE(Language::LoadedLanguage());
    engine::Prefs::Reload();
    EXPECT_EQ(Localization::CurrentLanguage(), "en") << "the reset was saved";

    // The list changed since the choice was made: the picker falls back to row 0.
    ASSERT_TRUE(LocalizationController::SelectLanguage("vn"));
    Localization::SetAvailableLanguages({{"de", "Deutsch"}, {"fr", "Français"}, {"es", "Español"}});
    EXPECT_EQ(LocalizationController::GetIndexLanguage(), 0);
}
