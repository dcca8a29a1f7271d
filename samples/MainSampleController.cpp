#include "samples/MainSampleController.h"

#include "engine/Engine.h"
#include "engine/Log.h"
#include "engine/Prefs.h"
#include "engine/SceneManager.h"
#include "sdk/DomainHelper.h"
#include "sdk/RovaAnalytics.h"
#include "sdk/RovaApp.h"
#include "sdk/RovaBehaviour.h"
#include "sdk/RovaUser.h"

namespace RovaSamples {

using Rova::Core::RovaBehaviour;

namespace {
void Show(engine::Text* text, const std::string& value) {
    if (text) text->SetText(value);
    engine::Log::Info(value);
}
}  // namespace

void MainSampleController::Awake() {
    // Each run of the sample starts its play-time counting afresh.
    engine::Prefs::DeleteKey("RovaTotalTimePlay");
    engine::Prefs::DeleteKey("is_first_session_time");
    engine::Prefs::DeleteKey("RovaSessionTime");
    subscriptions.Add(RovaBehaviour::OnLoginSuccess.Subscribe([this] { OnLoginSuccess(); }));
    subscriptions.Add(RovaBehaviour::OnApiError.Subscribe([](const std::string& url, int64_t status, const std::string& message) {
        engine::Log::Error("error: " + url + " " + std::to_string(status) + " " + message);
    }));
}

void MainSampleController::Start() {
    if (ui) {
        auto load = [](const char* scene) { return [scene] { engine::Engine::Get().Scenes().Load(scene); }; };
        if (ui->adsSceneButton) subscriptions.Add(ui->adsSceneButton->OnClick().Subscribe(load("SampleAdsScene")));
        if (ui->leaderboardSceneButton) subscriptions.Add(ui->leaderboardSceneButton->OnClick().Subscribe(load("LeaderBoardScene")));
        if (ui->notificationSceneButton) subscriptions.Add(ui->notificationSceneButton->OnClick().Subscribe(load("TestNotification")));
    }
    RovaBehaviour* core = RovaBehaviour::GetInstance();
    if (!core) return;
    core->SetFunctionGetAdjustId(std::function<std::string()>([] { return std::string("rovaiduser"); }));
    auto life = std::weak_ptr<const void>(LifeToken());
    core->GetConfig(
        [this, life, core](const Rova::Models::ConfigResponse& config) {
            if (life.expired()) return;
            core->SetEnvironment(config.environment);
            const auto& login = core->GetLoginInfo();
            std::string info = "DeviceId: " + login.deviceId.value_or("") + "\nOS: " + std::to_string(login.os) +
                               "\nVersion: " + login.version.value_or("") + "\nPackageName: " + login.pkName.value_or("") +
                               "\nSdkVersion: " + login.sdkVersion.value_or("");
            Show(ui ? ui->infoText : nullptr, info);
            CheckUpdate();
        },
        std::nullopt);
}

void MainSampleController::CheckUpdate() {
    auto life = std::weak_ptr<const void>(LifeToken());
    engine::Text* text = ui ? ui->updateText : nullptr;
    Rova::Apps::RovaApp::GetUpdate(
        "en",
        [this, life, text](const Rova::Models::UpdateInfo& update) {
            if (life.expired()) return;
            Show(text, (update.forceUpdate == 1 ? "Force: " : "Not Force: ") + update.version.value_or(""));
            InitRova();
        },
        [this, life, text] {
            if (life.expired()) return;
            Show(text, "Nothing Update");
            InitRova();
        },
        [this, life, text](int64_t, const std::string& message) {
            if (life.expired()) return;
            Show(text, "Get Update Error: " + message);
            InitRova();
        });
}

void MainSampleController::InitRova() {
    RovaBehaviour* core = RovaBehaviour::GetInstance();
    if (!core) return;
    core->SetUserClassify("userA");
    core->Init();
}

void MainSampleController::OnLoginSuccess() {
    Show(ui ? ui->statusText : nullptr, "Rova Logged");
    auto life = std::weak_ptr<const void>(LifeToken());
    Rova::Users::RovaUser::GetProperties(
        std::nullopt,
        [this, life](const std::string& json) {
            if (!life.expired()) Show(ui ? ui->propertiesText : nullptr, json);
        },
        [](int64_t, const std::string& message) { engine::Log::Error("RovaUser.GetProperties error: " + message); });
    Rova::Analytics::RovaAnalytics::LogUserData("map_1", R"({"house":1,"leaf":2,"stone":10})");
}

void MainSampleController::OnGetConfig(const Rova::Models::ConfigResponse& config) {
    engine::Log::Info("apiUrl: " + Rova::Utilities::DomainHelper::DomainRova() + " - " +
                      (config.environment == Rova::Models::Environment::Production ? "Production" : "Development"));
}

}  // namespace RovaSamples
