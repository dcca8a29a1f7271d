#pragma once
#include <stdlib.h>

#include <filesystem>
#include <string>

#include "boot/GameIdentity.h"
#include "engine/DataFolder.h"
#include "engine/Device.h"
#include "engine/FileUtil.h"
#include "engine/Prefs.h"

// Points the app's data folder at a fresh temporary folder for one test, with empty
// preferences and the game's default device settings, and removes it afterwards.
class TempDataFolder {
public:
    TempDataFolder() {
        std::string pattern = (std::filesystem::temp_directory_path() / "garden-test-XXXXXX").string();
        if (char* made = ::mkdtemp(pattern.data())) path_ = made;
        GameIdentity::Apply();
        engine::DataFolder::SetPath(path_);
        engine::Prefs::Reload();
        engine::Device::Reset();
    }
    ~TempDataFolder() {
        engine::DataFolder::SetPath({});
        engine::Device::Reset();
        std::error_code ec;
        if (!path_.empty()) std::filesystem::remove_all(path_, ec);
    }
    TempDataFolder(const TempDataFolder&) = delete;
    TempDataFolder& operator=(const TempDataFolder&) = delete;

    const std::string& Path() const { return path_; }
    std::string File(const std::string& relative) const { return path_ + "/" + relative; }

private:
    std::string path_;
};
