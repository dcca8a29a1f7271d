#include "data/DataFactory.h"

#include <malloc.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <optional>
#include <string>

#include "data/GamePlayResource.h"
#include "data/PlayerAdClass.h"
#include "data/SlotDatabase.h"
#include "engine/DataFolder.h"
#include "engine/DateTime.h"
#include "engine/Device.h"
#include "engine/FileUtil.h"
#include "engine/JsonUtil.h"
#include "engine/Log.h"
#include "engine/Prefs.h"
#include "engine/TweenManager.h"
#include "engine/WallClock.h"
#include "foundation/Constants.h"
#include "foundation/Extensions.h"
#include "foundation/Vibration.h"
#include "services/Services.h"

using engine::FileUtil;
using engine::JsonUtil;
using engine::Log;

namespace {

constexpr int kMaxKeptAside = 100;

// "yyyy-MM-ddTHH:mm:ss[.fffffff][Z|+hh:mm]" as written by the old serializer. The zone part is
// ignored: the stamp is taken as the device's local time, as the old game did.
std::optional<engine::DateTime> ParseIsoDate(const std::string& text) {
    int y = 0, mo = 0, d = 0, h = 0, mi = 0;
    double s = 0;
    int used = 0;
    if (std::sscanf(text.c_str(), "%4d-%2d-%2dT%2d:%2d:%lf%n", &y, &mo, &d, &h, &mi, &s, &used) != 6) return {};
    if (y < 1 || mo < 1 || mo > 12 || d < 1 || d > 31 || h > 23 || mi > 59 || !(s >= 0 && s < 61)) return {};
    return engine::DateTime::FromCivil(y, mo, d, h, mi, s, engine::DateTime::Kind::Local);
}

// The player's vibration switch; on while there is no save record.
bool VibrationOn() {
    auto* df = DataFactory::Instance();
    return !df || df->GD.VIBOn;
}

// A clock set back gives a negative time: the settlement makes the running timers grow by it.
double FiniteSeconds(double seconds) { return std::isfinite(seconds) ? seconds : 0; }

}  // namespace

void DataFactory::Awake() {
    Base::Awake();
#ifdef GARDEN_TESTER_BUILD
    Log::Info("Device id " + engine::Device::UniqueId());  // personal data: never in release logs
#endif
    Tallwick::Tools::Vibration::SetSetting(&VibrationOn);
    dataPath = engine::DataFolder::File(FileName);
}

void DataFactory::Start() {
    OnSessionStart.Invoke();
    RestartCoroutine(cleanUpRoutine_, ICleanUp());
}

void DataFactory::OnApplicationPause(bool paused) { OnAppPause.Invoke(paused); }

engine::Routine DataFactory::ICleanUp() {
    while (true) {
        // No garbage collector here: hand freed heap pages back to the system instead.
        ::malloc_trim(0);
        ++cleanUps_;
        co_await engine::WaitRealSeconds(CleanUpInterval);
    }
}

std::string DataFactory::SavePath() const {
    return dataPath.empty() ? engine::DataFolder::File(FileName) : dataPath;
}

const DataFactory::SaveFiles& DataFactory::Files() {
    if (dataPath.empty() || files_.madeFor != dataPath || files_.file.empty()) {
        files_.madeFor = dataPath;
        files_.file = SavePath();
        files_.backup = BackupPath();
    }
    return files_;
}

bool DataFactory::ReadSaveFile(const std::string& path, GameData& out, std::string& why) const {
    std::optional<std::string> raw = FileUtil::TryReadAllText(path);
    if (!raw) {
        why = "cannot be opened";
        return false;
    }
    std::string text = Extensions::XOROperator(*raw, KEY);
    JsonUtil::Json json;
    try {
        json = JsonUtil::Json::parse(text);
    } catch (const std::exception& e) {
        why = e.what();
        return false;
    }
    if (!json.is_object()) {
        why = "not a record";
        return false;
    }
    GameData fresh;
    if (!JsonUtil::FromJson(json, fresh, "save file")) {
        why = "not a record";
        return false;
    }
    out = std::move(fresh);
    return true;
}

void DataFactory::KeepAside(const std::string& path, const std::string& why) {
    for (int n = 1; n <= kMaxKeptAside; ++n) {
        std::string aside = path + std::string(BrokenSuffix) + std::to_string(n);
        if (FileUtil::Exists(aside)) continue;
        if (FileUtil::Rename(path, aside)) {
            Log::Error("[DataFactory] save file " + path + " unreadable (" + why + "); kept as " + aside);
            return;
        }
        break;
    }
    Log::Error("[DataFactory] save file " + path + " unreadable (" + why + "); left in place");
}

void DataFactory::LoadDataGame() {
    engine::TweenManager::SetCapacity(200, 200);
    GD = GameData();
    CheckCalcOfflineTime = false;
    OfflineSeconds = 0;
    fileIsGood_ = false;
    bool newPlayer = false;

    // The file, then the copy the last save kept; an unusable one is moved aside so the next
    // save cannot mistake it for a good backup.
    bool fromFile = false;
    for (const std::string& path : {SavePath(), BackupPath()}) {
        if (!FileUtil::Exists(path)) continue;
        GameData fresh;
        std::string why;
        if (ReadSaveFile(path, fresh, why)) {
            GD = std::move(fresh);
            fromFile = true;
            fileIsGood_ = path == SavePath();
            if (!fileIsGood_) Log::Warning("[DataFactory] no usable data.dat; loaded the backup");
            break;
        }
        KeepAside(path, why);
    }
    if (fromFile) {
        CheckCalcOfflineTime = true;
        OfflineSeconds = FiniteSeconds(Extensions::NowStamp() - GD.TimeOffGame);
    } else {
        newPlayer = !LoadOldData();
    }

    if (!GD.DoneHardTut && !newPlayer) {
        // The first play was never finished: start over as a new player.
        GD = GameData();
        LoadDataDefault();
    }

    GD.HandleData();

    if (GamePlayResource* res = GamePlayResource::Instance(); res && res->collapsibeBannerConfig.useCollapsibeBanner) {
        totalPlayingWave = res->GetTotalWavePlay();
    }

    Log::Info("Load data game done...");
    DataLoaded = true;
    OnDataLoaded.Invoke();
}

bool DataFactory::LoadOldData() {
    const std::string key(Constants::PP_PLAYER_DATA);
    std::string text = engine::Prefs::HasKey(key) ? engine::Prefs::GetString(key) : std::string();
    if (!text.empty()) {
        Log::Info("Loading Data...");
        GameData fresh;
        std::optional<JsonUtil::Json> json = JsonUtil::Parse(text, "legacy save record");
        if (json && json->is_object() && JsonUtil::FromJson(*json, fresh, "legacy save record")) {
            GD = std::move(fresh);
            std::string offline = JsonUtil::Get<std::string>(*json, "TimeOffline", "");
            if (auto date = ParseIsoDate(offline)) {
                GD.TimeOffline = *date;
                OfflineSeconds = FiniteSeconds(engine::WallClock::Current().Now().SecondsSince(*date));
            } else {
                Log::Warning("[DataFactory] legacy save record has no readable TimeOffline; no offline time");
                OfflineSeconds = 0;
            }
            CheckCalcOfflineTime = true;
            return true;
        }
        Log::Error("[DataFactory] legacy save record is garbled; starting as a new player");
    }
    LoadDataDefault();
    return false;
}

void DataFactory::LoadDataDefault() {
    GD.Gold = 600;
    GD.Gem = 0;
    services::Services::AnalyticsEvents().SetUserProperty("stage_user", "1");
    const GamePlayResource* res = GamePlayResource::Instance();
    if (!res) Log::Warning("[DataFactory] no configuration: free slots counted from the built-in prices");
    const auto& prices = res ? res->PriceSlot : SlotDatabase::BuiltInPriceSlot;
    int free = 0;
    while (free < int(prices.size()) && free < GameData::GridSize && prices[size_t(free)] <= 0) ++free;
    GD.SlotUnlockedCount += free;
    engine::Prefs::SetInt("NewUserLab", 1);
    engine::Prefs::Save();
}

bool DataFactory::Save(bool /*tut*/) {
    if (!DataLoaded) return false;
    GD.TimeOffGame = Extensions::NowStamp();
    // Saves come at every wave start: the tree and texts of the last one are written over.
    JsonUtil::ToJsonInto(saveTree_, GD);
    JsonUtil::DumpInto(saveTree_, saveText_);
    Extensions::XOROperatorInto(saveText_, KEY, saveBytes_);
    const SaveFiles& files = Files();
    const std::filesystem::path& path = files.file;
    const std::filesystem::path& backup = files.backup;

    // The file on disk is the last good save: it becomes the backup before the new one goes in,
    // so a crash at any point leaves one of the two readable.
    bool movedToBackup = false;
    if (fileIsGood_ && FileUtil::Exists(path)) {
        movedToBackup = FileUtil::Rename(path, backup);
        if (!movedToBackup) Log::Warning("[DataFactory] could not keep the previous save as " + backup.string());
    }
    if (!FileUtil::WriteAtomic(path, saveBytes_)) {
        Log::Error("[DataFactory] saving failed; the last good save is kept");
        if (movedToBackup && !FileUtil::Exists(path)) FileUtil::Rename(backup, path);
        fileIsGood_ = FileUtil::Exists(path) && (movedToBackup || fileIsGood_);
        return false;
    }
    fileIsGood_ = true;
    return true;
}

void DataFactory::SetLastOnlineDay(int dayOfYear) {
    const bool newDay = engine::WallClock::Current().Now().DayOfYear() != GD.LastOnlineDay;
    if (newDay) {
        GD.AdsShowCount = 0;
        GD.CanShowLoginReward = true;
        GD.WaterFreeCount = 0;
        GD.GemFreeCount = 0;
    }
    // Yesterday's missions give way to today's; a save without its five (older file, damaged
    // list) gets a fresh set too.
    const size_t missions = GD.DailyMission.size();
    if (newDay || missions != size_t(GameData::DailyMissionCount)) {
        if (!newDay && missions > 0)
            Log::Warning("[DataFactory] " + std::to_string(missions) + " daily missions saved; a new set is drawn");
        GD.GenerateDailyMission();
    }
    GD.LastOnlineDay = dayOfYear;
}

void DataFactory::SetTotalWatchedVideoAds(int value) {
    GD.totalWatchedVideoAds = value;
    Save();
}

std::string DataFactory::UserType() const {
    auto* adClass = PlayerAdClass::Current();
    return adClass ? adClass->UserType() : std::string();
}
