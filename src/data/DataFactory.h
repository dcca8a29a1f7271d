#pragma once
#include <filesystem>
#include <string>
#include <string_view>

#include "data/GameData.h"
#include "engine/Event.h"
#include "engine/JsonUtil.h"
#include "engine/Routine.h"
#include "engine/SceneSingleton.h"
#include "foundation/ComponentCore.h"

// Owns the save record for the whole run: loads it at start-up (save file, then its backup, then
// the legacy preference copy, then new-player values), migrates it, and writes it back at each
// save trigger.
//
// The file "data.dat" in the data folder is the record's JSON text XORed with KEY. A save never
// replaces the only good copy: the previous file becomes "data.dat.bak" and the new one is
// written atomically. A file that cannot be read is moved aside ("data.dat.broken-N") and logged.
class DataFactory : public engine::SceneSingleton<DataFactory, ComponentCore> {
    using Base = engine::SceneSingleton<DataFactory, ComponentCore>;

public:
    static constexpr std::string_view FileName = "data.dat";
    static constexpr std::string_view BackupSuffix = ".bak";
    static constexpr std::string_view BrokenSuffix = ".broken-";
    // The XOR key of the save file. It only obscures the file against casual editing; it is no
    // protection. Changing it makes every existing save unreadable (they fall back as broken).
    static constexpr std::string_view DefaultKey = "Gr4dnM3rg9Df7K";
    // Between two memory clean-ups, seconds of real time.
    static constexpr double CleanUpInterval = 300;

    std::string KEY{DefaultKey};
    std::string dataPath;  // set on wake: the data folder joined with FileName
    GameData GD;
    bool CheckCalcOfflineTime = false;  // a saved record was loaded: offline earnings are due
    double OfflineSeconds = 0;          // since the last save; negative when the clock was set back
    bool DataLoaded = false;            // saving is refused before the load
    int totalPlayingWave = 0;           // waves left before the next collapsible banner
    static inline engine::Event<> OnDataLoaded;
    // The record's owner starts (notifications clear what the last run left), and the app goes
    // to or comes back from the background (true: to it). Raised from its Start and pause.
    static inline engine::Event<> OnSessionStart;
    static inline engine::Event<bool> OnAppPause;

    void Awake() override;
    void Start() override;
    void OnApplicationPause(bool paused) override;

    // Loads, migrates and announces the record. Always ends with DataLoaded set.
    void LoadDataGame();
    // The legacy preference copy into GD; new-player values when there is none or it is garbled.
    // True when a legacy record was taken.
    bool LoadOldData();
    // New-player values on the current GD.
    void LoadDataDefault();
    // Writes the record (after the load only). The flag is not used. False when nothing was
    // written (not loaded yet, or the write failed: logged, last good file kept).
    bool Save(bool tut = false);

    // The day of the year of the last daily reset. Setting it applies the reset first when
    // today's day of the year differs from the stored one.
    int LastOnlineDay() const { return GD.LastOnlineDay; }
    void SetLastOnlineDay(int dayOfYear);
    // Rewarded videos watched in total; setting it saves.
    int TotalWatchedVideoAds() const { return GD.totalWatchedVideoAds; }
    void SetTotalWatchedVideoAds(int value);
    // The user classification's current type text ("" while there is no classification).
    std::string UserType() const;
    void SetUserType(std::string_view) {}

    std::string BackupPath() const { return SavePath() + std::string(BackupSuffix); }
    int CleanUpCount() const { return cleanUps_; }

private:
    std::string SavePath() const;
    // Reads one save file into `out`; false with `why` set when it cannot be used.
    bool ReadSaveFile(const std::string& path, GameData& out, std::string& why) const;
    // Moves an unusable file out of the way under a new name, with one log line.
    void KeepAside(const std::string& path, const std::string& why);
    engine::Routine ICleanUp();

    // The save file and its backup as paths, made again only when dataPath changes.
    struct SaveFiles {
        std::string madeFor;
        std::filesystem::path file, backup;
    };
    const SaveFiles& Files();

    engine::RoutineHandle cleanUpRoutine_;
    // Kept from one save to the next so that a save of a record of the same shape reuses them.
    engine::JsonUtil::Json saveTree_;
    std::string saveText_, saveBytes_;
    SaveFiles files_;
    int cleanUps_ = 0;
    bool fileIsGood_ = false;  // the file at SavePath() was read or written by this run
};
