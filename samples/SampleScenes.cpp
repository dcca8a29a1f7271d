/*
 * Creates the objects of the four sample scenes in code and hands their widgets to the controllers
 * through public pointers. Each builder makes a canvas, adds the controllers and then fills in
 * their labels, buttons and input field. Register gives the builders to the scene manager under a
 * name, and main.cpp loads the first scene by that name. Object names matter too, because main.cpp
 * looks up what it presses, reads and types into by name.
 */
#include "samples/SampleScenes.h"

#include "engine/Button.h"
#include "engine/Engine.h"
#include "engine/InputField.h"
#include "engine/SceneManager.h"
#include "engine/Text.h"
#include "samples/BackController.h"
#include "samples/LeaderboardController.h"
#include "samples/MainGameUI.h"
#include "samples/MainSampleController.h"
#include "samples/RovaDurationSample.h"
#include "samples/RovaSample.h"
#include "samples/SampleIronSourceAdsController.h"
#include "samples/SampleMAXAdsController.h"
#include "samples/Test.h"
#include "samples/TestAdsController.h"
#include "samples/TestEventBatch.h"
#include "samples/TestSetting.h"
#include "sdk/CustomAdsController.h"
#include "sdk/InhouseAdsSceneBuilder.h"

namespace RovaSamples {

namespace {
engine::Text* Label(const char* name, engine::Object* parent) {
    return engine::Engine::Get().CreateObject(name, parent)->AddComponent<engine::Text>();
}
engine::Button* Button(const char* name, engine::Object* parent) {
    return engine::Engine::Get().CreateObject(name, parent)->AddComponent<engine::Button>();
}
// Gives a scene its way back to the main one. The button is a child of the controller's own
// object, and main.cpp finds it as "Back", so that name has to stay.
void Back(engine::Object* parent) {
    auto* back = engine::Engine::Get().CreateObject("BackController", parent)->AddComponent<BackController>();
    back->backButton = Button("Back", &back->GetObject());
}

void BuildMain(engine::Scene&) {
    engine::Engine& eng = engine::Engine::Get();
    engine::Object* canvas = eng.CreateObject("Canvas");
    auto* ui = canvas->AddComponent<MainGameUI>();
    ui->statusText = Label("Status", canvas);
    ui->infoText = Label("Info", canvas);
    ui->updateText = Label("Update", canvas);
    ui->propertiesText = Label("Properties", canvas);
    // The three button names repeat the registered scene names, with the same spelling and
    // capitals; main.cpp presses them by these names.
    ui->adsSceneButton = Button("SampleAdsScene", canvas);
    ui->leaderboardSceneButton = Button("LeaderBoardScene", canvas);
    ui->notificationSceneButton = Button("TestNotification", canvas);
    auto* controller = eng.CreateObject("MainSampleController")->AddComponent<MainSampleController>();
    controller->ui = ui;
    auto* sample = eng.CreateObject("RovaSample")->AddComponent<RovaSample>();
    sample->statusText = Label("SampleStatus", canvas);
    eng.CreateObject("TestSetting")->AddComponent<TestSetting>();
    eng.CreateObject("Test")->AddComponent<Test>();
}

// The in-house controller comes first because the chooser is built from it.
void BuildAds(engine::Scene&) {
    engine::Engine& eng = engine::Engine::Get();
    auto* inhouse = Rova::Ads::InhouseAdsSceneBuilder::Controller();
    auto* chooser = Rova::Ads::InhouseAdsSceneBuilder::Chooser(inhouse);
    // The outside sources go under the chooser's object. This one is never ready, so it has no ad
    // to offer.
    eng.CreateObject("MAX", &chooser->GetObject())->AddComponent<SampleMAXAdsController>();
    eng.CreateObject("IronSource", &chooser->GetObject())->AddComponent<SampleIronSourceAdsController>();
    Rova::Ads::InhouseAdsSceneBuilder::EventLog();
    Rova::Ads::InhouseAdsSceneBuilder::Icon("AdsIcon");
    engine::Object* canvas = eng.CreateObject("Canvas");
    auto* ads = eng.CreateObject("TestAdsController", canvas)->AddComponent<TestAdsController>();
    // TestAdsController subscribes to its buttons in Start and skips a null one, so both pointers
    // must be set before it starts.
    ads->interstitialButton = Button("ShowInterstitial", canvas);
    ads->videoButton = Button("ShowVideo", canvas);
    ads->timeText = Label("Time", canvas);
    eng.CreateObject("TestEventBatch")->AddComponent<TestEventBatch>();
    Back(canvas);
}

void BuildLeaderboard(engine::Scene&) {
    engine::Engine& eng = engine::Engine::Get();
    engine::Object* canvas = eng.CreateObject("Canvas");
    auto* board = eng.CreateObject("LeaderboardController", canvas)->AddComponent<LeaderboardController>();
    // main.cpp takes text in "Board" as the sign that the list has arrived.
    board->boardText = Label("Board", canvas);
    board->scoreInput = eng.CreateObject("ScoreInput", canvas)->AddComponent<engine::InputField>();
    board->updateScoreButton = Button("UpdateScore", canvas);
    board->reloadButton = Button("Reload", canvas);
    Back(canvas);
}

void BuildNotification(engine::Scene&) {
    engine::Engine& eng = engine::Engine::Get();
    eng.CreateObject("RovaDurationSample")->AddComponent<RovaDurationSample>();
    // This canvas serves just to carry the back button.
    Back(eng.CreateObject("Canvas"));
}
}  // namespace

// Must run before the first Load by name.
void SampleScenes::Register(engine::Engine& eng) {
    eng.Scenes().Register("MainSampleScene", BuildMain);
    eng.Scenes().Register("SampleAdsScene", BuildAds);
    eng.Scenes().Register("LeaderBoardScene", BuildLeaderboard);
    eng.Scenes().Register("TestNotification", BuildNotification);
}

}  // namespace RovaSamples
