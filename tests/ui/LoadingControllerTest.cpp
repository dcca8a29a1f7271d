/*
 * Checks the loading overlay: the text and spinner loop that runs while it is shown, and Init,
 * which fits it over the interface and hides it. The fixture writes its own language file and
 * points the resource root at it before the engine exists, so the expected words don't depend on
 * the game's assets. The overlay is built hidden, and a test starts the loop by activating it.
 */
#include "ui/LoadingController.h"

#include <gtest/gtest.h>

#include <unistd.h>

#include <cmath>
#include <filesystem>
#include <fstream>
#include <string>

#include "engine/Engine.h"
#include "engine/Log.h"
#include "engine/Object.h"
#include "engine/Resources.h"
#include "engine/RectTransform.h"
#include "engine/Screen.h"
#include "engine/Text.h"
#include "localization/Localization.h"
#include "ui/UIController.h"

namespace {

// A built-in English table with the loading text, written for the test.
struct EnglishTable {
    std::filesystem::path root;
    EnglishTable() {
        // The process id keeps test processes that run side by side out of each other's folder.
        root = std::filesystem::temp_directory_path() / ("loading_assets_" + std::to_string(::getpid()));
        std::filesystem::create_directories(root / "Languages");
        // The stream is a temporary, so the file is flushed and closed at the end of this
        // statement, before anything can read it.
        std::ofstream(root / "Languages" / "en.xml", std::ios::binary)
            << "<?xml version=\"1.0\" encoding=\"utf-8\"?>\n<language><item key=\"TEXT_LOADING\">Loading</item></language>";
        // The root changes before the reset, so that a table loaded afterwards comes from this
        // folder.
        engine::Resources::SetRoot(root.string());
        Localization::Reset();
    }
    // The resource root and the language table are global, so they are put back for later tests in
    // the process. Removal uses the error_code form so that a failed delete doesn't throw out of
    // the destructor.
    ~EnglishTable() {
        engine::Resources::SetRoot("");
        Localization::Reset();
        std::error_code ec;
        std::filesystem::remove_all(root, ec);
    }
};

struct LoadingControllerTest : ::testing::Test {
    // Declared before the engine on purpose: members are built in order and destroyed in reverse,
    // so the table outlives everything that reads it.
    EnglishTable table;
    engine::Engine eng;
    engine::Object* overlay = nullptr;
    LoadingController* loading = nullptr;
    engine::Object* spinner = nullptr;
    engine::Text* txt = nullptr;

    LoadingControllerTest() {
        engine::Log::Clear();
        overlay = eng.CreateObject("Loading");
        // Hidden before the controller is added, so the loop can't start until the spinner and the
        // text are wired.
        overlay->SetActive(false);
        loading = overlay->AddComponent<LoadingController>();
        loading->Rect = overlay->AddComponent<engine::RectTransform>();
        spinner = eng.CreateObject("Spinner", overlay);
        loading->TfImgLoad = spinner;
        txt = eng.CreateObject("Text", overlay)->AddComponent<engine::Text>();
        loading->Txt = txt;
    }
};

TEST_F(LoadingControllerTest, TheTextCyclesThroughFourFormsAndTheSpinnerTurnsEachStep) {
    eng.SetTimeScale(0);  // it runs on real time
    overlay->SetActive(true);
    const char* forms[] = {"Loading", "Loading.", "Loading..", "Loading...", "Loading"};
    float angle = 0;
    for (int i = 0; i < 5; ++i) {
        SCOPED_TRACE(i);
        // A step turns the spinner by 2000 degrees, which is 200 after full turns: 200, 40, 240,
        // 80, 280. The angle is advanced before the first check because the first step runs as
        // soon as the overlay is shown. The fifth pass proves that the text wraps to the bare
        // form.
        angle = std::fmod(angle + 2000.f, 360.f);
        EXPECT_EQ(txt->GetText(), forms[i]);
        EXPECT_NEAR(spinner->LocalRotation(), angle, 1e-3);
        eng.RunFor(LoadingController::StepSeconds);
    }
}

TEST_F(LoadingControllerTest, HidingStopsItAndShowingStartsOverWithTheBareText) {
    overlay->SetActive(true);
    eng.RunFor(0.35);
    // Two steps after the first fit into 0.35 s, which gives the third form.
    EXPECT_EQ(txt->GetText(), "Loading..");
    overlay->SetActive(false);
    eng.RunFor(1);
    // Hiding freezes the text where it stood; it is showing again that resets it.
    EXPECT_EQ(txt->GetText(), "Loading..");
    overlay->SetActive(true);
    EXPECT_EQ(txt->GetText(), "Loading");
    // A second showing must not leave two loops turning the same spinner.
    EXPECT_EQ(loading->RunningCoroutineCount(), 1u);
}

TEST_F(LoadingControllerTest, InitPlacesTheOverlayOverTheWholeInterfaceRootAndHidesIt) {
    engine::Screen::SetSize(720, 1280);
    engine::Object* root = eng.CreateObject("InterfaceRoot");
    root->AddComponent<engine::RectTransform>()->SetSize({720, 1280});
    // Init starts from the hub's canvas and attaches the overlay two levels up, so the holder in
    // between is needed to tell the root from the canvas's direct parent.
    engine::Object* holder = eng.CreateObject("CanvasHolder", root);
    engine::Object* canvas = eng.CreateObject("Canvas", holder);
    auto* hub = eng.CreateObject("UIController")->AddComponent<UIController>();
    hub->Canvas = canvas;
    // Shown and scaled beforehand, so that hiding and the scale reset are real changes.
    overlay->SetActive(true);
    overlay->SetLocalScale({2, 2, 1});

    loading->Init();
    EXPECT_EQ(overlay->Parent(), root);
    EXPECT_EQ(loading->Rect->AnchorMin(), (engine::Vec2{0, 0}));
    EXPECT_EQ(loading->Rect->AnchorMax(), (engine::Vec2{1, 1}));
    EXPECT_EQ(loading->Rect->AnchoredPosition(), (engine::Vec2{0, 0}));
    // With the anchors at the parent's corners and no offset, the size is the root's own 720 by
    // 1280.
    EXPECT_EQ(loading->Rect->Size(), (engine::Vec2{720, 1280}));
    EXPECT_EQ(overlay->LocalScale(), (engine::Vec3{1, 1, 1}));
    EXPECT_FALSE(overlay->ActiveSelf());
    EXPECT_EQ(loading->RunningCoroutineCount(), 0u);
}

TEST_F(LoadingControllerTest, InitWithoutAnInterfaceRootLogsAndStillHides) {
    // No UIController is created here, so there is no canvas from which to find a root.
    overlay->SetActive(true);
    loading->Init();
    EXPECT_EQ(overlay->Parent(), nullptr);
    EXPECT_FALSE(overlay->ActiveSelf());
    EXPECT_TRUE(engine::Log::Contains("no interface root"));
}

}  // namespace
