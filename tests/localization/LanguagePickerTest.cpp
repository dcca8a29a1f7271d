/*
 * Opens a language popup wired by hand and checks the rows it shows, what pressing a row changes
 * and how the popup closes. Activating the popup's root drives the rest: the list fills, a row is
 * selected and the Appear state starts. Pressing a row saves the choice, sends a message on the
 * bus and redraws the rows. Localization and Language hold static state, so the fixture resets
 * both before and after each test.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/Animator.h"
#include "engine/Button.h"
#include "engine/Engine.h"
#include "engine/Image.h"
#include "engine/Log.h"
#include "engine/Object.h"
#include "engine/RectTransform.h"
#include "engine/Resources.h"
#include "engine/Text.h"
#include "foundation/MessageManager.h"
#include "localization/LabelLanguages.h"
#include "localization/Language.h"
#include "localization/LanguageCell.h"
#include "localization/LanguagePopup.h"
#include "localization/LanguageScrollView.h"
#include "localization/Localization.h"
#include "support/TempDataFolder.h"

using engine::Object;

namespace {

struct PickerFixture : ::testing::Test {
    TempDataFolder folder;
    // The bus handler writes to this counter. Members are destroyed in reverse order, so being
    // declared above busSub and eng keeps it alive longer than both.
    int sent = 0;
    engine::Subscription busSub;
    engine::Engine eng;
    MessageManager* bus = nullptr;
    LanguagePopup* popup = nullptr;
    LanguageScrollView* view = nullptr;
    engine::Animator* anim = nullptr;

    void SetUp() override {
        engine::Resources::SetRoot("");
        Localization::Reset();
        Language::Reset();
        // Loads the English XML table for labels such as the one with ENOUGH_GOLD; choosing a row
        // in the picker does not load it.
        Language::ChangeLanguage(Languages::en);
        bus = eng.CreateObject("MessageManager")->AddComponent<MessageManager>();
        busSub = bus->Subscribe(QelMessageType::OnUpdateTranslateLanguage, [this](const Message&) { ++sent; });

        Object* root = eng.CreateObject("LanguagePopup");
        // Kept inactive while the parts are wired. Activating the root is what opens the popup, so
        // the animator, scroll view and cell template must all be in place before a test does it.
        root->SetActive(false);
        anim = root->AddComponent<engine::Animator>();
        engine::AnimatorController ctrl;
        // Disappear lasts 0.3 s, so the 0.5 s run in the back test goes past its end.
        ctrl.AddState("Idle", 0, true).AddState("Appear", 0.3f).AddState("Disappear", 0.3f).SetDefaultState("Idle");
        anim->SetController(ctrl);
        anim->SetUseRealTime(true);
        popup = root->AddComponent<LanguagePopup>();
        popup->anim = anim;

        Object* list = eng.CreateObject("List", root);
        view = list->AddComponent<LanguageScrollView>();
        view->SetViewportLength(500);
        popup->scrollView = view;

        Object* cell = eng.CreateObject("Cell");
        // The template stays inactive, as it is the pattern for the rows and not a row to be
        // shown.
        cell->SetActive(false);
        cell->AddComponent<engine::RectTransform>();
        auto* img = cell->AddComponent<engine::Image>();
        cell->AddComponent<engine::Button>();
        Object* name = eng.CreateObject("Name", cell);
        name->AddComponent<engine::RectTransform>();
        auto* text = name->AddComponent<engine::Text>();
        Object* tick = eng.CreateObject("Tick", cell);
        auto* c = cell->AddComponent<LanguageCell>();
        c->txtLanguageName = text;
        c->tickObject = tick;
        c->imgButton = img;
        c->sprOn = "btn_on";
        c->sprOff = "btn_off";
        // Offset of the name in the row of the current language: Look reports x=24 there and x=0
        // for a plain row.
        c->posOn = {24, 0};
        view->SetCellTemplate(cell);
    }
    void TearDown() override {
        Localization::Reset();
        Language::Reset();
    }

    // Gives null when the view has no object for the row, which is why the first test asserts both
    // rows before it reads them.
    LanguageCell* Row(int i) const {
        Object* o = view->CellForRow(i);
        return o ? o->GetComponent<LanguageCell>() : nullptr;
    }
    // Name, tick shown, sprite and name offset of a row, as the player sees it.
    static std::string Look(const LanguageCell* c) {
        // The offset is cut to an int further down, so 24.0 prints as "24" and not as "24.000000".
        const auto at = c->txtLanguageName->GetObject().GetComponent<engine::RectTransform>()->AnchoredPosition();
        return c->txtLanguageName->GetText() + (c->tickObject->ActiveSelf() ? " ticked " : " plain ") +
               c->imgButton->Sprite() + " x=" + std::to_string(int(at.x));
    }
};

}  // namespace

TEST_F(PickerFixture, OpeningListsTheLanguagesAndMarksTheCurrentOne) {
    popup->GetObject().SetActive(true);
    EXPECT_TRUE(anim->IsInState("Appear"));
    ASSERT_EQ(view->DataCount(), 2);
    EXPECT_EQ(view->SelectedIndex(), 0);
    ASSERT_TRUE(Row(0) && Row(1));
    EXPECT_EQ(Look(Row(0)), "English ticked btn_on x=24");
    EXPECT_EQ(Look(Row(1)), "Tiếng Việt plain btn_off x=0");
    EXPECT_EQ(Row(1)->keyLanguage, "vn");
    // Marking the current row on opening is not a choice, so no message goes out.
    EXPECT_EQ(sent, 0);
}

TEST_F(PickerFixture, OpeningWithASavedChoiceSelectsItsRow) {
    ASSERT_TRUE(Localization::SetCurrentLanguage("vn"));
    popup->GetObject().SetActive(true);
    EXPECT_EQ(view->SelectedIndex(), 1);
    EXPECT_EQ(Look(Row(1)), "Tiếng Việt ticked btn_on x=24");
}

TEST_F(PickerFixture, ChoosingALanguageTellsTheGameAndRelabels) {
    Object* labelObj = eng.CreateObject("GoldLabel");
    auto* labelText = labelObj->AddComponent<engine::Text>();
    labelObj->AddComponent<LabelLanguages>()->KEY = "ENOUGH_GOLD";
    popup->GetObject().SetActive(true);
    // The label takes its text in its first frame, after KEY has been set.
    eng.RunFrames(1);
    ASSERT_EQ(labelText->GetText(), "Not enough gold!");

    ASSERT_TRUE(Row(1)->btnSelect->Press());
    EXPECT_EQ(sent, 1);
    EXPECT_EQ(Localization::CurrentLanguage(), "vn");
    EXPECT_EQ(labelText->GetText(), "Not enough gold!") << "XML-table labels stay on the English table";
    EXPECT_EQ(Look(Row(0)), "English plain btn_off x=0");
    EXPECT_EQ(Look(Row(1)), "Tiếng Việt ticked btn_on x=24");

    // The language that is already current: still sent, rows still redrawn.
    Row(1)->txtLanguageName->SetText("stale");
    ASSERT_TRUE(Row(1)->btnSelect->Press());
    EXPECT_EQ(sent, 2);
    EXPECT_EQ(Look(Row(1)), "Tiếng Việt ticked btn_on x=24");

    // Reads the preferences again, so "vn" here shows that the press saved the choice and did not
    // just keep it in memory.
    engine::Prefs::Reload();
    EXPECT_EQ(Localization::CurrentLanguage(), "vn");
}

TEST_F(PickerFixture, BackPlaysDisappearThenHides) {
    popup->GetObject().SetActive(true);
    popup->OnBack();
    EXPECT_TRUE(anim->IsInState("Disappear"));
    // The root has to stay active while Disappear plays, as the hide comes only after the
    // animation.
    EXPECT_TRUE(popup->GetObject().ActiveSelf());
    eng.RunFor(0.5);
    EXPECT_FALSE(popup->GetObject().ActiveSelf());
}

TEST_F(PickerFixture, ThreeLanguagesWithTheCurrentOneMissingSelectRowZero) {
    // The current language is still "en", which this list lacks. The selected index falls back to
    // 0, but the tick follows the language code, so row 0 stays plain.
    Localization::SetAvailableLanguages({{"de", "Deutsch"}, {"fr", "Français"}, {"es", "Español"}});
    popup->GetObject().SetActive(true);
    EXPECT_EQ(view->DataCount(), 3);
    EXPECT_EQ(view->SelectedIndex(), 0);
    EXPECT_EQ(Look(Row(0)), "Deutsch plain btn_off x=0") << "no row is the current language";
}
