#pragma once
#include <string>
#include <string_view>

namespace engine {

// The app's private data folder: the save file, preferences and SDK files live here.
// Defaults to $XDG_DATA_HOME/<folder>, else ~/.local/share/<folder>, else ./<folder>-data, with
// the folder name of the app's AppIdentity.
// Tests point it at a fresh temporary folder; preferences and the device id follow the change.
class DataFolder {
public:
    // The folder (created on first use, best effort). Never empty.
    static std::string Path();
    // `relative` inside the folder, e.g. File("data.dat"), File("LoginData/2026-01-01.jsonl").
    static std::string File(std::string_view relative);

    // Overrides the folder; an empty path goes back to the default.
    static void SetPath(std::string path);
    // Bumped on every SetPath, so caches tied to a folder know when to reload.
    static unsigned Generation();
    // The default folder, as Path() would choose it without an override.
    static std::string DefaultPath();
};

}  // namespace engine
