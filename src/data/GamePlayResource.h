#pragma once
#include <array>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "data/AchievementDatabase.h"
#include "data/AdsConfig.h"
#include "data/AttackRange.h"
#include "data/BoosterConfig.h"
#include "data/BossDataSO.h"
#include "data/CollapsibeBannerConfig.h"
#include "data/DailyLoginData.h"
#include "data/DailyMissionData.h"
#include "data/EnemyData.h"
#include "data/EnemyDatabase.h"
#include "data/EnermyDataSO.h"
#include "data/FeatureUnlockConfig.h"
#include "data/GemReward.h"
#include "data/LabResearchDatabase.h"
#include "data/LevelRewardData.h"
#include "data/LevelRewardDatabase.h"
#include "data/MapData.h"
#include "data/NeedGem.h"
#include "data/PlantData.h"
#include "data/PlantDataSO.h"
#include "data/PlantDatabase.h"
#include "data/PlantRange.h"
#include "data/SkillGame.h"
#include "data/SlotDatabase.h"
#include "data/SpriteRef.h"
#include "data/StageData.h"
#include "data/UnlockButtonConfig.h"
#include "data/WinReward.h"
#include "engine/Event.h"
#include "engine/Routine.h"
#include "engine/SceneSingleton.h"
#include "engine/Vec3.h"
#include "foundation/ComponentCore.h"
#include "services/CloudMessage.h"
#include "services/TaskOutcome.h"

namespace engine {
class Material;
class Object;
class SkeletonData;
}  // namespace engine

// Holds every tuning table of the game and starts remote configuration and push messaging.
// Each synchronisation reads every key from remote configuration, key by key falling back to
// the built-in resource "Json/" + key; a value that cannot be read or fails its check is
// refused whole, logged once, and the built-in value is used instead. The derived per-level
// tables are then rebuilt and DataLoaded is set.
class GamePlayResource : public engine::SceneSingleton<GamePlayResource, ComponentCore> {
    using Base = engine::SceneSingleton<GamePlayResource, ComponentCore>;

public:
    // ---- tables (keyed fields are replaced whole on every synchronisation)
    bool DataLoaded = false;
    ::PlantDatabase PlantDatabase;
    std::vector<PlantData> PlantDatas;
    ::LevelRewardDatabase LevelRewardDatabase;
    std::vector<LevelRewardData> LevelRewardDatas;
    ::EnemyDatabase EnemyDatabase;
    std::vector<EnemyData> EnemyDatas, EnemyMBDatas, EnemyBDatas;
    std::vector<StageData> StageDatas;
    ::AdsConfig AdsConfig;
    AttackRange attackRangeConfig;
    SlotDatabase UnlockSlotCost;
    std::array<double, SlotDatabase::SlotCount> PriceSlot = SlotDatabase::BuiltInPriceSlot;
    std::vector<float> SkillChance;
    std::vector<PlantRange> PlantRanges;
    ::DailyLoginData DailyLoginData;
    std::vector<std::string> TestDevice;
    ::BoosterConfig BoosterConfig;
    ::UnlockButtonConfig UnlockButtonConfig;
    FeatureUnlockConfig featureUnlockConfig;
    std::vector<::MapData> MapData;
    bool LogEvent = true;
    bool FlipFlop = false;
    float EnemySpeedMultiplier = 1.15f;
    float EnemySpeedStage2Multiplier = 1.3f;
    std::vector<::DailyMissionData> DailyMissionData;
    ::AchievementDatabase AchievementDatabase;
    ::LabResearchDatabase LabResearchDatabase;
    WinReward winReward;
    std::vector<SkillGame> SkillGames;
    ::NeedGem NeedGem;
    ::GemReward GemReward;
    bool multilLanguage = false;
    CollapsibeBannerConfig collapsibeBannerConfig;

    // ---- templates set with the scene, for other parts of the game
    engine::Object* PfPlant = nullptr;
    engine::Object* PfEnemy = nullptr;
    engine::Object* PfSpawnableItem = nullptr;
    engine::Object* GOGlowTileUI = nullptr;
    engine::Object* PfTextGold = nullptr;
    engine::Object* PfClockProcess = nullptr;
    // Pot skeletons by way of appearing (index: PlantShowUpType - 1).
    std::vector<std::shared_ptr<const engine::SkeletonData>> SkeDataAssetsPot;
    engine::Object* PfLoading = nullptr;
    engine::Object* GOEffectMerge = nullptr;
    engine::Object* GOImpact = nullptr;
    engine::Object* GOEffectDie = nullptr;
    engine::Object* GOResourceFly = nullptr;
    // Bullet sprites by plant level (scene data).
    std::vector<SpriteRef> SrBullet;
    // Grey look of locked buttons (a widget falls back to a grey material of its own without it).
    std::shared_ptr<engine::Material> MtGrey;
    std::shared_ptr<engine::Material> MtGrey2, MtFreeze, MtGlow;

    // ---- asset lists set with the scene; looked up by id once the holder wakes
    std::vector<PlantDataSO> plantList;
    std::vector<BossDataSO> bossList;
    std::vector<EnermyDataSO> enermyList;

    // ---- reward of a remote push, set with the scene only
    bool RemoteNoti = false;
    int RemoteNotiABQty = 0, RemoteNotiFGQty = 0, RemoteNotiDRQty = 0, RemoteNotiAMQty = 0, RemoteNotiGemQty = 0;

    // ---- start-up state
    bool CheckDependenciesDone = false;
    // Raised once per synchronisation, after every key is applied.
    static inline engine::Event<GamePlayResource&> OnGetConfig;
    // The holder's moments that the language, push and tracking sides act on; raised where the
    // holder used to call them.
    static inline engine::Event<> OnStartUp;           // start-up begins: the English string table
    static inline engine::Event<> OnMultiLanguageOff;  // back to the default language
    static inline engine::Event<bool> OnTablesSynced;  // after the derived tables, with `offline`
    // A push token differing from the stored one; the tracker stores and reports it.
    static inline engine::Event<const std::string&> OnNewPushToken;
    static inline engine::Event<const services::CloudMessage&> OnPushMessage;
    static inline engine::Event<bool> OnAppPause;  // true: to the background

    void Awake() override;
    void Start() override;
    void OnDestroy() override;

    // Applies configuration: every key, the derived tables, then DataLoaded. `offline` is passed on.
    void SyncRemoteData(bool offline);
    // The text of one key: the remote value, else the built-in resource, else "".
    std::string GetFirebaseRemoteConfigValue(const std::string& key);
    void GetAllConfig();

    void GetPlantRangesConfig();
    void GetUnlockSlotCostConfig();
    void GetSkillChanceConfig();
    void GetPlantDataBaseConfig();
    void GetEnemyDatabaseConfig();
    void GetLevelRewardDatabaseConfig();
    void GetStageDataConfig();
    void GetAdsConfigConfig();
    void GetTestDeviceConfig();
    void GetBoosterConfigConfig();
    void GetDailyLoginDataConfig();
    void GetDailyMissionDataConfig();
    void GetUnlockButtonConfigConfig();
    void GetFeatureUnlockConfig();
    void GetMapDataConfig();
    void GetFlipFlopConfig();
    void GetEnemySpeedMultiplierConfig();
    void GetEnemySpeedStage2MultiplierConfig();
    void GetLabResearchDatabaseConfig();
    void GetwinRewardConfig();
    void GetAttackRangeConfig();
    void GetSkillGamesConfig();
    void GetNeedGemConfig();
    void GetGemRewardConfig();
    void GetcollapsibeBannerConfigConfig();

    void InitDataPlants();
    void InitDataLevelReward();
    void InitDataEnemies();
    void InitDataSkill();

    // ---- outside-service start-up
    void CheckDependencies();
    void FetchDataAsync();
    void FetchComplete(services::TaskOutcome outcome);
    // "Multi_Language" straight from remote configuration, no built-in fallback.
    void CheckMultiLanguage();
    // Logs the message and hands it to the campaign-open report.
    void OnMessageReceived(const services::CloudMessage& message);
    // A new push token: handed to the tracker, which reports it, when it differs from the stored one.
    void OnTokenReceived(const std::string& token);
    static constexpr const char* kFcmTokenKey = "PP_FCM_TOKEN";
    // A pause re-arms the campaign-open report.
    void OnApplicationPause(bool paused) override;

    // ---- lookups
    // Medium-rectangle ads are on and the shown stage number (currentStage + 1) is past their level.
    bool canShowMREC(int currentStage) const;
    // The same at DataManager's current stage (stage 0 without a DataManager).
    bool canShowMREC() const;
    // Icon sprite name; "" and a warning for an unknown id.
    std::string GetPlantIcon(int plantID) const;
    std::shared_ptr<const engine::SkeletonData> GetPlantSkeleton(int plantID) const;
    std::string GetBossIcon(const std::string& bossID) const;
    std::shared_ptr<const engine::SkeletonData> GetBossSkeleton(const std::string& bossID) const;
    std::shared_ptr<const engine::SkeletonData> GetEnermySkeleton(const std::string& enermyID) const;
    // First plant level (0 to 59) sold for gems; 0 when none is.
    int GemMinUnlock() const;
    // Water of a stage: one entry per five stages (bounds-checked).
    int GetStageWaterReward(int stage) const;
    // Entry of the stage table that a stage plays: stages 0 to 9 their own, later ones reuse
    // entries 4 (boss stages) and 5 to 8.
    static int StageDataIndex(int stage);
    // The stage's table entry, bounds-checked (nearest entry, one log line); null without a table.
    const StageData* StageDataOf(int stage) const;
    // Gold of a won stage: every ordinary enemy and one mini-boss per wave at the stage's enemy
    // level; a boss stage pays half of the four stages before it.
    double GetStageReward(int stage) const;
    // Waves until the collapsible banner shows again: uniform in the banner record's range.
    int GetTotalWavePlay() const;

    // An instance of `templ` from the pool at the position and rotation, optionally under
    // `parent` with its local position and scale reset. Unless `isGoldPlant`, it goes back to
    // the pool after `time` seconds of real time, if it is still on that same use by then.
    static engine::Object* SpawnSomething(engine::Object* templ, engine::Vec3 position, float rotation, float time,
                                          engine::Object* parent = nullptr, bool resetpos = false,
                                          bool resetscale = false, bool isGoldPlant = false);

    // Rebuilds the lookups by id after the asset lists change (they are built on waking).
    void BuildAssetDictionaries();
private:
    engine::Routine IStart();
    std::string RemoteValue(const std::string& key);
    std::string BuiltInValue(const std::string& key);
    // Reads one key into `field`: remote value, else built-in value, else `whenEmpty`.
    template <class T>
    void ReadKey(const std::string& key, T& field, const T& whenEmpty);

    std::map<int, PlantDataSO> plantDict;
    std::map<std::string, BossDataSO> bossDict;
    std::map<std::string, EnermyDataSO> enermyDict;
    engine::Subscription messageSubscription_;
    engine::Subscription tokenSubscription_;
};
