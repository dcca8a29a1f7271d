#pragma once
#include <filesystem>
#include <memory>
#include <string>

#include "data/DataFactory.h"
#include "data/GameData.h"
#include "data/GamePlayResource.h"
#include "engine/DateTime.h"
#include "engine/Engine.h"
#include "engine/FileUtil.h"
#include "engine/JsonUtil.h"
#include "engine/WallClock.h"
#include "foundation/Extensions.h"

// Helpers for tests of the save record and file.
namespace save_kit {

// The configuration holder, synchronised once from the built-in tables (no start-up routine
// needed, so the tables stay as the test leaves them until it ticks).
inline GamePlayResource* AddBuiltInConfig(engine::Engine& eng) {
    auto* holder = eng.CreateObject("GamePlayResource")->AddComponent<GamePlayResource>();
    holder->SyncRemoteData(false);
    return holder;
}

// A hand-set wall clock for the length of a test; the system clock comes back afterwards.
class ScopedClock {
public:
    explicit ScopedClock(engine::DateTime local = engine::DateTime::FromCivil(2026, 3, 10, 12, 0, 0))
        : clock_(std::make_shared<engine::ManualWallClock>()) {
        clock_->SetLocal(local);
        engine::WallClock::Install(clock_);
    }
    ~ScopedClock() { engine::WallClock::Install(nullptr); }
    ScopedClock(const ScopedClock&) = delete;
    ScopedClock& operator=(const ScopedClock&) = delete;
    engine::ManualWallClock& operator*() const { return *clock_; }
    engine::ManualWallClock* operator->() const { return clock_.get(); }

private:
    std::shared_ptr<engine::ManualWallClock> clock_;
};

// Bytes of a test folder's fixture file: tests/<folder>/fixtures/<name>. The folder is named, not
// taken from __FILE__, which a compiler cache may have made relative to the build folder.
inline std::string Fixture(const std::string& folder, const std::string& name) {
    return engine::FileUtil::ReadAllText(std::filesystem::path(GARDEN_TESTS_DIR) / folder / "fixtures" / name);
}

// The record a save file holds, read the way the game reads it (JSON under the default key).
// False when the file is missing or does not read as a record.
inline bool ReadSaveFile(const std::string& path, GameData& out) {
    if (!engine::FileUtil::Exists(path)) return false;
    const std::string raw = engine::FileUtil::ReadAllText(path);
    return engine::JsonUtil::FromText(Extensions::XOROperator(raw, DataFactory::DefaultKey), out);
}

}  // namespace save_kit
