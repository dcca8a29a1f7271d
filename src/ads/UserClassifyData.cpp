/*
 * Picks the player's ad class from a remote table and keeps it current. Configuration, loaded save
 * data, a changed spend total and a completed rewarded video all arrive as events and end in
 * UpdateClassifyData, which does nothing until both the table and the save are there. The spend,
 * the daily video count and the day stamp live in the save record; only the chosen class and its
 * text are held here.
 */
#include "ads/UserClassifyData.h"

#include <exception>

#include "ads/AdsController.h"
#include "data/DataFactory.h"
#include "data/DataManager.h"
#include "data/GamePlayResource.h"
#include "engine/DateTime.h"
#include "engine/Engine.h"
#include "engine/JsonUtil.h"
#include "engine/Log.h"
#include "engine/WallClock.h"
#include "localization/Localization.h"

using engine::Log;

namespace {
// Looked up on each use and null while there is no DataFactory, which is why the accessors below
// check it.
GameData* Save() {
    auto* f = DataFactory::Instance();
    return f ? &f->GD : nullptr;
}
}  // namespace

double UserClassifyData::lastDay() const { return Save() ? Save()->lastTime : 0; }
void UserClassifyData::SetLastDay(double value) {
    if (auto* gd = Save()) gd->lastTime = value;
}
int UserClassifyData::AdsNum() const { return Save() ? Save()->AdsNum : 0; }
void UserClassifyData::SetAdsNum(int value) {
    if (auto* gd = Save()) gd->AdsNum = value;
}
float UserClassifyData::TotalPaid() const { return Save() ? Save()->TotalInApp : 0; }

void UserClassifyData::Start() {
    instance = this;
    PlayerAdClass::Register(this);
    engine::Engine::Get().DontDestroyOnLoad(&GetObject());
}

void UserClassifyData::OnEnable() {
    // Cleared first so that enabling the component again cannot leave two subscriptions and count
    // one video twice.
    subs_.Clear();
    engine::Handle<UserClassifyData> self(this);
    subs_.Add(GamePlayResource::OnGetConfig.Subscribe([self](GamePlayResource& r) {
        if (auto* s = self.Get()) s->GetClassifyDataConfig(r);
    }));
    subs_.Add(DataManager::OnTotalInAppchange.Subscribe([self] {
        if (auto* s = self.Get()) s->OnTotalPaidChanged();
    }));
    subs_.Add(DataFactory::OnDataLoaded.Subscribe([self] {
        if (auto* s = self.Get()) s->OnDataLoaded();
    }));
    subs_.Add(AdsController::OnRewardedVideoAdCompleted.Subscribe([self] {
        if (auto* s = self.Get()) s->OnRewardAdsCompleted();
    }));
}

void UserClassifyData::OnDisable() { subs_.Clear(); }

void UserClassifyData::OnDestroy() {
    subs_.Clear();
    if (instance == this) instance = nullptr;
    PlayerAdClass::Unregister(this);
}

UserClassifyData::~UserClassifyData() {
    // Covers destruction without OnDestroy; the comparison keeps a newer instance from being
    // cleared by an older one.
    if (instance == this) instance = nullptr;
}

void UserClassifyData::GetClassifyDataConfig(GamePlayResource& gamePlayResource) {
    const std::string text = gamePlayResource.GetFirebaseRemoteConfigValue("user_classify_data");
    ClassifyDataConfig parsed;
    if (!text.empty()) {
        // Exceptions are switched off for the parse, so broken text comes back as a discarded
        // value and is caught by the check below.
        auto json = engine::JsonUtil::Json::parse(text, nullptr, false);
        if (json.is_discarded() || !json.is_object() ||
            !engine::JsonUtil::FromJson(json, parsed, "user_classify_data")) {
            Log::Error("[UserClassifyData] \"user_classify_data\" is not a class table: no player class");
            // FromJson may have filled part of the table before failing, so the partial result is
            // thrown away.
            parsed = {};
            classifyData.reset();
        }
    }
    classifyDataConfig = std::move(parsed);
    isConfigLoaded = true;
    UpdateClassifyData();
}

void UserClassifyData::OnDataLoaded() {
    isDataLoaded = true;
    UpdateClassifyData();
}

void UserClassifyData::OnTotalPaidChanged() { UpdateClassifyData(); }

void UserClassifyData::OnRewardAdsCompleted() {
    try {
        SetAdsNum(AdsNum() + 1);
        UpdateClassifyData();
    } catch (const std::exception& e) {
        Log::Error(std::string("[UserClassifyData] ") + e.what());
    }
}

void UserClassifyData::CheckResetDay() {
    // Today's local date at midnight, counted as if it were UTC.
    const engine::DateTime today = engine::WallClock::Current().Today();
    // Seconds from the 2000 epoch to today's midnight. Because local dates are counted as UTC,
    // consecutive days differ by exactly 86400, whatever daylight saving does.
    const double todayStamp = double(today.Ticks() - engine::DateTime::Epoch2000Ticks) /
                              double(engine::DateTime::TicksPerSecond);
    // Only a later day resets the count; setting the clock back leaves both the count and the
    // stamp as they are.
    if (todayStamp > lastDay()) {
        SetAdsNum(0);
        SetLastDay(todayStamp);
    }
}

void UserClassifyData::UpdateClassifyData() {
    if (classifyDataConfig.classifyIAPData.empty() || !isConfigLoaded || !isDataLoaded) return;
    CheckResetDay();
    const auto& tiers = classifyDataConfig.classifyIAPData;
    // Both loops run from the last row down and take the first threshold reached, so rows must be
    // in ascending order. With spend rows 0, 5, 20 and a spend of 7, i is 1; with video rows 0, 3
    // and 4 videos, j is 1, giving "1_1". If no video row fits, the next lower spend row is tried.
    for (int i = int(tiers.size()) - 1; i >= 0; --i) {
        if (TotalPaid() < tiers[i].totalPaid) continue;
        const auto& ads = tiers[i].classifyAdsData;
        for (int j = int(ads.size()) - 1; j >= 0; --j) {
            if (AdsNum() < ads[j].adsNum) continue;
            classifyData = ads[j].classifyData;
            userType = std::to_string(i) + "_" + std::to_string(j);
            Log::Info(Localization::FormatText("UpdateClassifyData TotalPaid {0} adsNum {1} intialAdsFullCooldown {2}",
                                               {TotalPaid(), AdsNum(), classifyData->AdsFullCooldown}));
            return;
        }
    }
    // No row fits, so AdsFullCooldown falls back to NoClassCooldown.
    classifyData.reset();
}
