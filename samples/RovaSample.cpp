#include "samples/RovaSample.h"

#include "engine/Device.h"
#include "engine/JsonUtil.h"
#include "engine/Log.h"
#include "sdk/RovaAnalytics.h"
#include "sdk/RovaBehaviour.h"
#include "sdk/RovaSettings.h"

namespace RovaSamples {

using Rova::Analytics::RovaAnalytics;
using Rova::Core::RovaBehaviour;
using namespace Rova::Models;

void RovaSample::Awake() {
    subscriptions.Add(RovaBehaviour::OnLoginSuccess.Subscribe([this] {
        RovaBehaviour* core = RovaBehaviour::GetInstance();
        std::string text = "Login Success: " + (core ? core->GetLoginInfo().deviceId.value_or("") : std::string());
        if (statusText) statusText->SetText(text);
        engine::Log::Info(text);
        if (core && core->GetInstallDate()) engine::Log::Info("installDate: " + core->GetInstallDate()->ToIso());
        Sample();
    }));
    subscriptions.Add(RovaBehaviour::OnApiError.Subscribe([this](const std::string&, int64_t, const std::string& message) {
        if (statusText) statusText->SetText(message);
    }));
    subscriptions.Add(RovaBehaviour::OnMaintain.Subscribe([](const std::string& message) { engine::Log::Info("Main tain: " + message); }));
    engine::Log::Info("Platform: " + engine::Device::PlatformName());
}

void RovaSample::Start() {
    auto settings = Rova::Core::RovaSettings::LoadSettings();
    if (!settings) return;
    auto banner1 = settings->GetMAXAdUnit("banner1");
    auto banner2 = settings->GetMAXAdUnit("banner2");
    engine::Log::Info("maxBannerUnit: " + std::string(banner1 ? "set" : "none"));
    engine::Log::Info("maxBannerUnit2: " + std::string(banner2 ? "set" : "none"));
}

void RovaSample::Sample() {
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
    engine::Log::Info("Write AdsLog");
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
    engine::Log::Info(result);
}

}  // namespace RovaSamples
