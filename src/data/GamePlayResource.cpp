/*
 * Loads the game's tuning tables, derives the plant, reward and enemy records from them, and
 * answers lookups over tables and art. Start-up checks the outside services, then fetches and
 * activates remote values; whichever way that ends, SyncRemoteData reads the keys and rebuilds the
 * derived tables. ReadKey prefers the remote text, falls back to the built-in JSON resource and
 * last to a default. DataLoaded turns true only at the end of a sync, so it, not
 * CheckDependenciesDone, tells that tables are ready. SpawnSomething stands apart: it hands out
 * pooled effects and returns them after a delay.
 */
#include "data/GamePlayResource.h"

#include <algorithm>
#include <cctype>

#include "data/ConfigReader.h"
#include "data/ConfigShape.h"
#include "data/DataManager.h"
#include "engine/Engine.h"
#include "engine/JsonUtil.h"
#include "engine/Log.h"
#include "engine/Object.h"
#include "engine/Random.h"
#include "engine/Resources.h"
#include "foundation/SmartPool.h"
#include "engine/Prefs.h"
#include "sdk/RovaUser.h"
#include "services/Services.h"

using engine::Log;

namespace {

// Parses outside text into a fresh T and checks it; `out` changes only when all of it holds.
template <class T>
bool ParseChecked(const std::string& text, T& out, std::string& why, const std::string& key) {
    // Text of blanks alone counts as empty, so it gets that reason instead of a JSON error.
    if (text.find_first_not_of(" \t\r\n") == std::string::npos) {
        why = "empty";
        return false;
    }
    auto json = engine::JsonUtil::Json::parse(text, nullptr, /*allow_exceptions=*/false);
    if (json.is_discarded()) {
        why = "not valid JSON";
        return false;
    }
    std::string where;
    // The shape is checked before conversion so that a wrong type is reported with its place in
    // the document.
    if (!ConfigShape::Fits<T>(json, where)) {
        why = where.empty() ? std::string("wrong JSON kind") : "wrong type at " + where;
        return false;
    }
    // Starting from a new T means nothing of the previous table is carried into the new one, and a
    // refusal at a later step leaves `out` as it was.
    T fresh{};
    if (!engine::JsonUtil::FromJson(json, fresh, key)) {
        why = "wrong JSON kind";
        return false;
    }
    if (!ConfigReader::Check(fresh, why)) return false;
    out = std::move(fresh);
    return true;
}

// Marks one use of a pooled instance handed out by SpawnSomething. The use ends when the
// instance itself is hidden (the pool hides what it takes back) or spawned again, so a return
// timed for one use never takes the instance back in the middle of a later one.
class SpawnUse : public engine::Component {
public:
    // Changes at the start and at the end of a use. A first spawn makes it 1, hiding makes it 2,
    // the next spawn 3; a timed return that remembers 1 then no longer matches.
    uint64_t generation = 0;
    void OnDisable() override {
        if (!GetObject().ActiveSelf()) ++generation;  // hidden itself, not just under a hidden parent
    }
};

}  // namespace

// ---- life cycle

void GamePlayResource::Awake() {
    Base::Awake();
    engine::Engine::Get().SetTargetFrameRate(60);
    // The icon and skeleton lookups read only these dictionaries, so they find nothing before this
    // has run.
    BuildAssetDictionaries();
}

void GamePlayResource::Start() { StartCoroutine(IStart()); }

void GamePlayResource::OnDestroy() {
    messageSubscription_.Reset();
    Base::OnDestroy();
}

engine::Routine GamePlayResource::IStart() {
    // The XML table is always English; the player's language is the localization package's.
    OnStartUp.Invoke();
    CheckDependencies();
    // The flag is set on failure as well as success, so a failed check doesn't hold this routine
    // forever. It says nothing about the tables, whose fetch may still be running.
    co_await engine::WaitUntil([this] { return CheckDependenciesDone; });
}

void GamePlayResource::BuildAssetDictionaries() {
    // Clearing first makes a rebuild drop ids that left the lists. When an id occurs twice in a
    // list, the later entry wins.
    plantDict.clear();
    bossDict.clear();
    enermyDict.clear();
    for (const auto& p : plantList) plantDict[p.plantID] = p;
    for (const auto& b : bossList) bossDict[b.bossID] = b;
    for (const auto& e : enermyList) enermyDict[e.enermyID] = e;
}

// ---- outside-service start-up

void GamePlayResource::CheckDependencies() {
    // The answer may come after this object is destroyed, so callbacks hold a handle and look the
    // object up again instead of capturing `this`.
    engine::Handle<GamePlayResource> self(this);
    services::Services::DependencyCheck().CheckAndFixAsync([self](services::DependencyStatus status) {
        GamePlayResource* holder = self.Get();
        if (!holder) return;
        if (status != services::DependencyStatus::Available) {
            Log::Error(std::string("Could not resolve all Firebase dependencies: ") +
                       services::DependencyStatusName(status));
            holder->CheckDependenciesDone = true;
            // Without the service the tables still come from the built-in resources.
            holder->SyncRemoteData(true);
            return;
        }
        holder->FetchDataAsync();
        services::Services::Messaging().RequestTokenAsync(
            [](services::TaskOutcome outcome, const std::string& token) {
                // A failed token request is only logged; it has no effect on the table fetch
                // started just before.
                if (outcome != services::TaskOutcome::Completed || token.empty()) {
                    Log::Info(std::string("FCMToken request failed: ") + services::TaskOutcomeName(outcome));
                    return;
                }
                Rova::Users::RovaUser::SetUserProperties(
                    {Rova::Models::Property(Rova::Models::PropertyPreset::fcmToken, token)});
#ifdef GARDEN_TESTER_BUILD
                Log::Info("FCMToken from firebase " + token);
#else
                Log::Info("FCMToken from firebase received");  // the token stays out of release logs
#endif
            });
        // The subscription is kept in a member, since it has to outlive this callback for later
        // tokens to arrive.
        holder->tokenSubscription_ = services::Services::Messaging().TokenReceived().Subscribe(
            [self](const std::string& token) {
                if (auto* h = self.Get()) h->OnTokenReceived(token);
            });
        holder->messageSubscription_ = services::Services::Messaging().MessageReceived().Subscribe(
            [self](const services::CloudMessage& message) {
                if (auto* h = self.Get()) h->OnMessageReceived(message);
            });
        holder->CheckDependenciesDone = true;
    });
}

void GamePlayResource::FetchDataAsync() {
    Log::Info("Fetching data...");
    engine::Handle<GamePlayResource> self(this);
    services::Services::RemoteConfig().FetchAsync(0, [self](services::TaskOutcome outcome) {
        if (auto* h = self.Get()) h->FetchComplete(outcome);
    });
}

// Both branches lead to a sync, so a failed fetch still produces tables.
void GamePlayResource::FetchComplete(services::TaskOutcome outcome) {
    if (outcome != services::TaskOutcome::Completed) {
        SyncRemoteData(false);  // what the service already holds, else the built-in values
        return;
    }
    Log::Info("Fetch completed successfully!");
    engine::Handle<GamePlayResource> self(this);
    // The activation result is ignored on purpose of the fallback: ReadKey copes with keys that
    // have no usable remote value.
    services::Services::RemoteConfig().ActivateAsync([self](services::TaskOutcome, bool) {
        if (auto* h = self.Get()) h->SyncRemoteData(false);
    });
}

void GamePlayResource::CheckMultiLanguage() {
    std::string value = services::Services::RemoteConfig().GetValue("Multi_Language");
    std::string lower;
    // All whitespace is dropped, inside the text too, and case is folded, so " TRUE " reads as
    // "true". The casts to unsigned char are required because the character functions are
    // undefined for negative values.
    for (char c : value)
        if (!std::isspace(static_cast<unsigned char>(c))) lower += char(std::tolower(static_cast<unsigned char>(c)));
    if (lower == "true" || lower == "1" || lower == "yes" || lower == "on") {
        multilLanguage = true;
        return;
    }
    // A missing value means false without a warning; only text that is neither a known yes nor a
    // known no is reported.
    if (!lower.empty() && lower != "false" && lower != "0" && lower != "no" && lower != "off")
        Log::Warning("[Config] Multi_Language value \"" + value + "\" is not a flag; read as false");
    multilLanguage = false;
    // Listeners hear only about the off case; the on case returns earlier without an event.
    OnMultiLanguageOff.Invoke();
}

void GamePlayResource::OnTokenReceived(const std::string& token) {
    // Compares with the token stored in Prefs. Nothing is stored here, so the same token is
    // announced again until the stored one matches it.
    if (token.empty() || engine::Prefs::GetString(kFcmTokenKey) == token) return;
    OnNewPushToken.Invoke(token);
}

void GamePlayResource::OnMessageReceived(const services::CloudMessage& message) {
    Log::Info("NEW MESSAGE FROM FIREBASE");
    OnPushMessage.Invoke(message);
}

void GamePlayResource::OnApplicationPause(bool paused) { OnAppPause.Invoke(paused); }

// ---- synchronisation

void GamePlayResource::SyncRemoteData(bool offline) {
    // The raw tables must be read before the Init steps, which derive their records from them.
    GetAllConfig();
    InitDataPlants();
    InitDataLevelReward();
    // Needs the level reward records as input, so it has to follow InitDataLevelReward; swapped,
    // enemies would be built from the previous sync's rewards.
    InitDataEnemies();
    InitDataSkill();
    OnTablesSynced.Invoke(offline);
    Log::Info("SyncRemoteData");
    // Set after the event, so during the first sync OnTablesSynced listeners still see it false
    // although the tables are filled.
    DataLoaded = true;
}

// An empty result stands for "no remote value" and sends the callers to the built-in resource.
std::string GamePlayResource::RemoteValue(const std::string& key) {
    std::string value = services::Services::RemoteConfig().GetValue(key);
    if (key == "user_classify_data")
        Log::Info("Remote config value for key '" + key + "': " + (value.empty() ? std::string("null") : value));
    return value;
}

// A missing resource and an empty one both return an empty string; they differ only in what is
// logged.
std::string GamePlayResource::BuiltInValue(const std::string& key) {
    const std::string name = "Json/" + key;
    std::optional<std::string> text = engine::Resources::TryLoadText(name);
    if (!text) {
        Log::Error("🔥 Exception khi load Resources: for key '" + key + "': missing resource \"" + name + "\"");
        return {};
    }
    if (text->empty()) {
        Log::Warning("Remote config value for key '" + key + "' is empty, using local fallback.");
        return {};
    }
    return *text;
}

// Gives the raw text without parsing it, so malformed remote text is returned as is; the fallback
// here covers only an empty value, unlike ReadKey.
std::string GamePlayResource::GetFirebaseRemoteConfigValue(const std::string& key) {
    std::string value = RemoteValue(key);
    if (!value.empty()) return value;
    return BuiltInValue(key);
}

// Fills `field` from the first source that passes ParseChecked. If the remote text is refused,
// `field` is still unchanged when the built-in text is tried. If neither source is usable,
// `whenEmpty` replaces even a good table left from an earlier sync.
template <class T>
void GamePlayResource::ReadKey(const std::string& key, T& field, const T& whenEmpty) {
    std::string why;
    std::string remote = RemoteValue(key);
    if (!remote.empty()) {
        if (ParseChecked(remote, field, why, key)) return;
        Log::Warning("[Config] remote value of key '" + key + "' refused (" + why + "); built-in value used");
    }
    std::string builtIn = BuiltInValue(key);
    if (builtIn.empty()) {
        field = whenEmpty;
        return;
    }
    if (ParseChecked(builtIn, field, why, key)) return;
    Log::Error("[Config] built-in value of key '" + key + "' refused (" + why + "); defaults used");
    field = whenEmpty;
}

void GamePlayResource::GetAllConfig() {
    GetPlantRangesConfig();
    GetUnlockSlotCostConfig();
    GetSkillChanceConfig();
    GetPlantDataBaseConfig();
    GetEnemyDatabaseConfig();
    GetLevelRewardDatabaseConfig();
    GetStageDataConfig();
    GetAdsConfigConfig();
    GetTestDeviceConfig();
    GetBoosterConfigConfig();
    GetDailyLoginDataConfig();
    GetDailyMissionDataConfig();
    GetUnlockButtonConfigConfig();
    GetFeatureUnlockConfig();
    GetMapDataConfig();
    GetFlipFlopConfig();
    GetEnemySpeedMultiplierConfig();
    GetEnemySpeedStage2MultiplierConfig();
    GetLabResearchDatabaseConfig();
    GetwinRewardConfig();
    GetAttackRangeConfig();
    GetSkillGamesConfig();
    GetNeedGemConfig();
    GetGemRewardConfig();
    GetcollapsibeBannerConfigConfig();
    // Listeners get the tables freshly read, but the derived records (PlantDatas, EnemyDatas and
    // the like) are still those from before this sync, and LogEvent is not read yet.
    if (!OnGetConfig.Empty()) OnGetConfig.Invoke(*this);
    Log::Info("Remote config value for key 'app_name': " + GetFirebaseRemoteConfigValue("app_name"));
    ReadKey<bool>("LogEvent", LogEvent, true);
}

void GamePlayResource::GetPlantRangesConfig() { ReadKey<std::vector<PlantRange>>("plant_range", PlantRanges, {}); }
void GamePlayResource::GetUnlockSlotCostConfig() { ReadKey<SlotDatabase>("unlock_slot", UnlockSlotCost, {}); }
void GamePlayResource::GetSkillChanceConfig() { ReadKey<std::vector<float>>("skill_chance", SkillChance, {}); }
// The leading :: picks the global type, because inside this class the plain name means the member
// PlantDatabase. The same holds for the other tables whose member and type share a name.
void GamePlayResource::GetPlantDataBaseConfig() { ReadKey<::PlantDatabase>("plant_database", PlantDatabase, {}); }
void GamePlayResource::GetEnemyDatabaseConfig() { ReadKey<::EnemyDatabase>("enemy_database", EnemyDatabase, {}); }
void GamePlayResource::GetLevelRewardDatabaseConfig() {
    ReadKey<::LevelRewardDatabase>("level_reward_database", LevelRewardDatabase, {});
}
void GamePlayResource::GetStageDataConfig() { ReadKey<std::vector<StageData>>("stage_data", StageDatas, {}); }
void GamePlayResource::GetAdsConfigConfig() { ReadKey<::AdsConfig>("ads_config", AdsConfig, {}); }
void GamePlayResource::GetTestDeviceConfig() { ReadKey<std::vector<std::string>>("test_device", TestDevice, {}); }
void GamePlayResource::GetBoosterConfigConfig() { ReadKey<::BoosterConfig>("booster_config", BoosterConfig, {}); }
void GamePlayResource::GetDailyLoginDataConfig() {
    ReadKey<::DailyLoginData>("daily_login_data", DailyLoginData, {});
}
void GamePlayResource::GetDailyMissionDataConfig() {
    ReadKey<std::vector<::DailyMissionData>>("daily_mission_data", DailyMissionData, {});
}
void GamePlayResource::GetUnlockButtonConfigConfig() {
    ReadKey<::UnlockButtonConfig>("unlock_button_config", UnlockButtonConfig, {});
}
void GamePlayResource::GetFeatureUnlockConfig() {
    ReadKey<FeatureUnlockConfig>("feature_unlock_config", featureUnlockConfig, {});
}
void GamePlayResource::GetMapDataConfig() { ReadKey<std::vector<::MapData>>("map_data", MapData, {}); }
void GamePlayResource::GetFlipFlopConfig() { ReadKey<bool>("flip_flop", FlipFlop, false); }
void GamePlayResource::GetEnemySpeedMultiplierConfig() {
    // The number is used only when neither the remote nor the built-in text gives a valid float.
    ReadKey<float>("enemy_speed_multiplier", EnemySpeedMultiplier, 1.15f);
}
void GamePlayResource::GetEnemySpeedStage2MultiplierConfig() {
    ReadKey<float>("enemy_speed_stage2_multiplier", EnemySpeedStage2Multiplier, 1.3f);
}
void GamePlayResource::GetLabResearchDatabaseConfig() {
    ReadKey<::LabResearchDatabase>("lab_research_database", LabResearchDatabase, {});
}
void GamePlayResource::GetwinRewardConfig() { ReadKey<WinReward>("win_reward", winReward, {}); }
void GamePlayResource::GetAttackRangeConfig() { ReadKey<AttackRange>("attack_range", attackRangeConfig, {}); }
void GamePlayResource::GetSkillGamesConfig() { ReadKey<std::vector<SkillGame>>("skill_game", SkillGames, {}); }
void GamePlayResource::GetNeedGemConfig() { ReadKey<::NeedGem>("need_gem", NeedGem, {}); }
void GamePlayResource::GetGemRewardConfig() { ReadKey<::GemReward>("gem_reward", GemReward, {}); }
void GamePlayResource::GetcollapsibeBannerConfigConfig() {
    ReadKey<CollapsibeBannerConfig>("collap_banner", collapsibeBannerConfig, {});
}

// ---- derived tables

void GamePlayResource::InitDataPlants() { PlantDatas = PlantData::Build(PlantDatabase); }
void GamePlayResource::InitDataLevelReward() { LevelRewardDatas = LevelRewardData::Build(LevelRewardDatabase); }
// One call fills three parallel tables, for normal enemies, mini-bosses and bosses; GetStageReward
// reads the first two with the same level index.
void GamePlayResource::InitDataEnemies() {
    EnemyData::Build(EnemyDatabase, LevelRewardDatas, EnemyDatas, EnemyMBDatas, EnemyBDatas);
}
// Sorts in place, so positions in SkillGames follow the unlock order and not the order in the
// JSON. GameData::HandleData copies that order into the player's skill list.
void GamePlayResource::InitDataSkill() { SkillGame::SortByIndexUnlock(SkillGames); }

// ---- lookups

bool GamePlayResource::canShowMREC() const {
    // Without a data manager the player is treated as being on stage 0.
    const DataManager* data = DataManager::Instance();
    return canShowMREC(data ? data->CurrentStage() : 0);
}

bool GamePlayResource::canShowMREC(int currentStage) const {
    // Adds one because stages count from 0. With LevelEnableMREC 3, stage 2 gives 3 < 3 and stays
    // off, while stage 3 gives 3 < 4 and shows it.
    return AdsConfig.EnableMREC && AdsConfig.LevelEnableMREC < currentStage + 1;
}

std::string GamePlayResource::GetPlantIcon(int plantID) const {
    auto it = plantDict.find(plantID);
    if (it != plantDict.end()) return it->second.icon;
    Log::Warning("Plant with ID " + std::to_string(plantID) + " not found in plantDict.");
    return {};
}

// The returned shared_ptr keeps the skeleton alive for the caller even if the dictionary is
// rebuilt; an unknown id gives null, which callers must handle.
std::shared_ptr<const engine::SkeletonData> GamePlayResource::GetPlantSkeleton(int plantID) const {
    auto it = plantDict.find(plantID);
    if (it != plantDict.end()) return it->second.plantSkeleton;
    Log::Warning("Plant with ID " + std::to_string(plantID) + " not found in plantDict.");
    return nullptr;
}

std::string GamePlayResource::GetBossIcon(const std::string& bossID) const {
    auto it = bossDict.find(bossID);
    if (it != bossDict.end()) return it->second.icon;
    Log::Warning("Boss with ID " + bossID + " not found in bossDict.");
    return {};
}

std::shared_ptr<const engine::SkeletonData> GamePlayResource::GetBossSkeleton(const std::string& bossID) const {
    auto it = bossDict.find(bossID);
    if (it != bossDict.end()) return it->second.bossSkeleton;
    Log::Warning("Boss with ID " + bossID + " not found in bossDict.");
    return nullptr;
}

std::shared_ptr<const engine::SkeletonData> GamePlayResource::GetEnermySkeleton(const std::string& enermyID) const {
    auto it = enermyDict.find(enermyID);
    if (it != enermyDict.end()) return it->second.enermySkeleton;
    Log::Warning("Enermy with ID " + enermyID + " not found in enermyDict.");
    return nullptr;
}

// Finds the first of at most 60 levels with a gem price above 0. The result 0 is ambiguous: level
// 0 has a price, or no level has one.
int GamePlayResource::GemMinUnlock() const {
    const size_t n = std::min<size_t>(60, PlantDatabase.CostGem.size());
    for (size_t i = 0; i < n; ++i)
        if (PlantDatabase.CostGem[i] > 0) return int(i);
    return 0;
}

int GamePlayResource::GetStageWaterReward(int stage) const {
    // Five stages share an entry: stages 10 to 14 all read index 2.
    return ConfigReader::ValueAt(EnemyDatabase.Water, stage / 5, "enemy water reward");
}

// The first ten stages have their own rows; later ones repeat rows 4 to 8. Stage 10 gives 11 % 5 +
// 4 = 5, stage 13 gives 8, and stage 14 gives 0 + 4 = 4, the same row as stage 4.
int GamePlayResource::StageDataIndex(int stage) {
    if (stage < 10) return stage;
    return (stage + 1) % 5 + 4;
}

const StageData* GamePlayResource::StageDataOf(int stage) const {
    // The only case that returns null, so callers need a null check but no range check of their
    // own for negative stages, which are read as stage 0.
    if (StageDatas.empty()) {
        engine::Log::Error("[GamePlayResource] no stage table; stage " + std::to_string(stage) + " has no waves");
        return nullptr;
    }
    // The pointer leads into table storage; use it at once and don't keep it across a sync, which
    // replaces StageDatas.
    return &ConfigReader::At(StageDatas, StageDataIndex(std::max(0, stage)), "stage_data");
}

double GamePlayResource::GetStageReward(int stage) const {
    if (stage < 0) return 0;
    // Every fifth stage pays half the sum of the four before it: stage 9 adds stages 5 to 8 and
    // halves the total. Those four never meet this condition, so the recursion goes one level
    // deep.
    if (stage % 5 == 4) {
        double sum = 0;
        for (int s = stage - 4; s < stage; ++s) sum += GetStageReward(s);
        return sum / 2;
    }
    const StageData* data = StageDataOf(stage);
    if (!data) return 0;
    const int level = stage / 5;
    const double enemy = ConfigReader::At(EnemyDatas, level, "enemy records").Reward;
    const double miniBoss = ConfigReader::At(EnemyMBDatas, level, "mini-boss records").Reward;
    double sum = 0;
    // Each wave pays for its enemies plus one mini-boss. With enemy 10, mini-boss 50 and waves of
    // 5 and 6, the sum is 100 + 110 = 210. A negative count pays as 0 but still adds the
    // mini-boss.
    for (int count : data->WaveData) sum += enemy * std::max(0, count) + miniBoss;
    return sum;
}

int GamePlayResource::GetTotalWavePlay() const {
    const int lo = std::max(0, collapsibeBannerConfig.minWave);
    // The bounds are kept in order even if the table has them crossed: a minimum of 3 and a
    // maximum of 1 always give 3.
    return engine::Random::RangeInclusive(lo, std::max(lo, collapsibeBannerConfig.maxWave));
}

// ---- pooled effects

engine::Object* GamePlayResource::SpawnSomething(engine::Object* templ, engine::Vec3 position, float rotation,
                                                 float time, engine::Object* parent, bool resetpos, bool resetscale,
                                                 bool isGoldPlant) {
    auto* pool = Tallwick::Tools::SmartPool::Instance();
    engine::Object* obj = pool->Spawn(templ, position, rotation);
    if (!obj) return nullptr;
    // The parent is set before the resets below, since local position and scale are relative to
    // it.
    if (parent) obj->SetParent(parent, true);
    if (resetpos) obj->SetLocalPosition({0, 0, 0});
    if (resetscale) obj->SetLocalScale({1, 1, 1});
    // These instances get no timed return, so `time` is ignored and whoever asked for one has to
    // give it back to the pool.
    if (isGoldPlant) return obj;

    // A pooled instance keeps its component between uses, so it is added once and its count
    // carries on.
    auto* use = obj->GetComponent<SpawnUse>();
    if (!use) use = obj->AddComponent<SpawnUse>();
    const uint64_t generation = ++use->generation;  // a new use begins
    // The call is linked to the instance, so it is dropped if the instance goes; capturing only a
    // pointer and the use number keeps it inside std::function's own storage (no heap per spawn).
    engine::Engine::Get().DelayCall(
        time,
        [use, generation] {
            // Hiding or respawning has raised the number since, so this return belongs to a
            // finished use and must leave the instance alone.
            if (use->generation != generation) return;  // on a later use
            if (auto* p = Tallwick::Tools::SmartPool::Instance()) p->Despawn(&use->GetObject());
        },
        engine::TimeKind::Real, obj);
    return obj;
}
