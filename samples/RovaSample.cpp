#include "samples/RovaSample.h"

#include <vector>

#include "engine/Device.h"
#include "engine/Input.h"
#include "engine/JsonUtil.h"
#include "engine/Log.h"
#include "sdk/DurationWatcher.h"
#include "sdk/RovaAnalytics.h"
#include "sdk/RovaBehaviour.h"
#include "sdk/RovaEventProgress.h"
#include "sdk/RovaEventTimeline.h"
#include "sdk/RovaNotificationData.h"
#include "sdk/RovaSettings.h"
#include "sdk/RovaUser.h"

namespace RovaSamples {

using engine::Input;
using engine::KeyCode;
using engine::Log;
using Rova::Analytics::RovaAnalytics;
using Rova::Core::RovaBehaviour;
using Rova::Events::RovaEventProgress;
using Rova::Events::RovaEventTimeline;
using namespace Rova::Models;

namespace {
void LogError(const char* what, const std::string& message) { Log::Error(std::string(what) + message); }
}  // namespace

void RovaSample::Awake() {
    subscriptions.Add(RovaBehaviour::OnLoginSuccess.Subscribe([this] {
        RovaBehaviour* core = RovaBehaviour::GetInstance();
        std::string text = "Login Success: " + (core ? core->GetLoginInfo().deviceId.value_or("") : std::string());
        if (statusText) statusText->SetText(text);
        Log::Info(text);
        if (core && core->GetInstallDate()) Log::Info("installDate: " + core->GetInstallDate()->ToIso());
        Sample();
    }));
    subscriptions.Add(RovaBehaviour::OnApiError.Subscribe([this](const std::string&, int64_t, const std::string& message) {
        if (statusText) statusText->SetText(message);
    }));
    subscriptions.Add(RovaBehaviour::OnMaintain.Subscribe([](const std::string& message) { Log::Info("Main tain: " + message); }));
    Log::Info("Platform: " + engine::Device::PlatformName());
}

void RovaSample::Start() {
    auto settings = Rova::Core::RovaSettings::LoadSettings();
    if (!settings) return;
    auto banner1 = settings->GetMAXAdUnit("banner1");
    auto banner2 = settings->GetMAXAdUnit("banner2");
    Log::Info("maxBannerUnit: " + std::string(banner1 ? "set" : "none"));
    Log::Info("maxBannerUnit2: " + std::string(banner2 ? "set" : "none"));
}

void RovaSample::Update() {
    if (Input::GetKeyDown(KeyCode::Escape)) SendProgressScore();
    if (Input::GetKeyDown(KeyCode::Backspace)) ScoreEvents();
    if (Input::GetKeyDown(KeyCode::Return)) ClaimFinishedEvents();
    if (Input::GetKeyDown(KeyCode::S)) StartWatch();
    if (Input::GetKeyDown(KeyCode::E)) StopWatch();
}

void RovaSample::Sample() {
    using Rova::Users::RovaNotificationData;
    RovaNotificationData::ClaimNotificationData(
        MailId,
        [](const std::optional<RovaNotificationData::Item>& item) {
            Log::Info(std::string("Claimed notification ") + MailId + (item ? "" : " (no item)"));
        },
        [](int64_t, const std::string& message) { LogError("ClaimNotificationData error: ", message); });
    RovaNotificationData::ClaimNotificationDatas(
        std::vector<std::string>(std::begin(MailIds), std::end(MailIds)),
        [](const std::vector<RovaNotificationData::Item>& items) {
            Log::Info("Claimed notifications: " + std::to_string(items.size()));
        },
        [](int64_t, const std::string& message) { LogError("ClaimNotificationDatas error: ", message); });
    for (const char* level : {"1_1_1", "1_2_1"}) {
        RovaAnalytics::LevelLog(level, LevelTrackingStatus::start, "A", "2", "");
        RovaAnalytics::LevelLog(level, LevelTrackingStatus::win, "A", "2", "");
    }
}

void RovaSample::SendEvent() {
    struct Resource {
        const char* level;
        FlowType flow;
        const char* currency;
        const char* detail;
        int64_t amount;
    } resources[] = {
        {"1_1_1", FlowType::spend, "gem", "buy_item_t_01", 5},  {"1_2_1", FlowType::earn, "gem", "ads_relax", 5},
        {"1_3_1", FlowType::spend, "energy", "r_04", 6},        {"1_4_1", FlowType::earn, "energy", "r_46", 50},
        {"1_5_1", FlowType::spend, "coin", "decoration_d_03", 200}, {"1_6_1", FlowType::earn, "coin", "b_2", 20},
    };
    for (auto& r : resources) RovaAnalytics::ResourceLog(r.level, r.flow, r.currency, "map_1", r.detail, r.amount, "A", "2", "");
    Log::Info("Write AdsLog");
    RovaAnalytics::AdImpressionLog("1_1_1", AdPlatform::Ironsource, "facebook", "rewarded_video", 0.018829, "A", "2", "");
    RovaAnalytics::AdsLog("1_1_1", AdType::videoReward, "pearl_gem", "A", "2", AdActionType::show, "");
    RovaAnalytics::AdsLog("1_2_1", AdType::videoReward, "pearl_gem", "A", "2", AdActionType::click, "");
    RovaAnalytics::AdsLog("1_3_1", AdType::videoReward, "pearl_gem", "A", "2", AdActionType::view, "");
}

void RovaSample::TestJsonParser() {
    std::string result;
    try {
        RovaBehaviour* core = RovaBehaviour::GetInstance();
        AppInfo info = core ? core->GetAppInfo() : AppInfo{};
        std::string text = engine::JsonUtil::ToText(info);
        AppInfo back;
        result = !text.empty() && engine::JsonUtil::FromText(text, back, "app info") ? "Parser success" : "Parser fail";
    } catch (const std::exception&) {
        result = "Parser fail exception";
    }
    if (statusText) statusText->SetText(result);
    Log::Info(result);
}

void RovaSample::SendProgressScore() {
    ++score_;
    // The core drops it quietly while its send-score window is closed.
    RovaEventProgress::UpdateScore(ProgressEventId, score_);
}

void RovaSample::ScoreEvents() {
    RovaEventProgress::GetEventData(
        "level7", [](const RovaEventProgress::EventData& event) { Log::Info("Event Progress " + event.id); },
        [](int64_t, const std::string& message) { LogError("GetEventData error: ", message); });
    RovaEventTimeline::GetActiveEventsData(
        20,
        [](const std::vector<RovaEventTimeline::EventData>& events) {
            for (const auto& event : events)
                RovaEventTimeline::UpdateScoreAndGetLeaderBoard(
                    event.id, 250,
                    [id = event.id](const std::vector<RovaEventTimeline::UserData>& players) {
                        Log::Info("Event Timeline " + id + ": " + std::to_string(players.size()) + " players");
                    },
                    [](int64_t, const std::string& message) { LogError("UpdateScoreAndGetLeaderBoard error: ", message); });
        },
        [](int64_t, const std::string& message) { LogError("GetActiveEventsData error: ", message); });
}

template <class Facade>
void RovaSample::ClaimTwice(const std::string& eventId) {
    Facade::ClaimReward(
        eventId, [] { Log::Info("Claim reward succeeded"); }, [](int64_t, const std::string&) { Log::Info("Claim reward failed"); });
    StartCoroutine(ClaimAgainLater<Facade>(eventId));
}

template <class Facade>
engine::Routine RovaSample::ClaimAgainLater(std::string eventId) {
    co_await engine::WaitRealSeconds(3);
    Facade::ClaimReward(
        eventId, [] { Log::Info("Claim reward succeeded"); }, [](int64_t, const std::string&) { Log::Info("Claim reward failed"); });
}

void RovaSample::ClaimFinishedEvents() {
    auto life = std::weak_ptr<const void>(LifeToken());
    RovaEventProgress::GetFinishEvents(
        [this, life](const std::vector<RovaEventProgress::EventFinishedData>& events) {
            if (life.expired()) return;
            for (const auto& event : events) ClaimTwice<RovaEventProgress>(event.id);
        },
        [](int64_t, const std::string& message) { LogError("GetFinishEvents error: ", message); });
    RovaEventTimeline::GetFinishEvents(
        [this, life](const std::vector<RovaEventTimeline::EventFinishedData>& events) {
            if (life.expired()) return;
            for (const auto& event : events) ClaimTwice<RovaEventTimeline>(event.id);
        },
        [](int64_t, const std::string& message) { LogError("GetFinishEvents error: ", message); });
}

void RovaSample::StartWatch() { Rova::Core::DurationWatcher::StartWatch(WatchKey); }

void RovaSample::StopWatch() { Log::Info("Duration: " + std::to_string(Rova::Core::DurationWatcher::StopWatch(WatchKey))); }

engine::Routine RovaSample::ClearReceiveData() {
    co_await engine::WaitRealSeconds(1);
    Rova::Users::RovaUser::SetUserProperties(Rova::Users::PropertyMap{{"receiveData", ""}});
}

}  // namespace RovaSamples
