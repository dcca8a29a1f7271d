#pragma once
#include <string>
#include <string_view>

namespace engine {

// Key-value preferences kept in DataFolder "prefs.json". Loaded on first use (and again after
// DataFolder::SetPath), written atomically by Save(). Values keep their kind: GetInt on a key
// holding a string gives the default. Unsaved changes are lost if the app dies, so callers that
// must keep a value call Save() after setting it.
class Prefs {
public:
    static constexpr const char* kFileName = "prefs.json";

    static int GetInt(std::string_view key, int defaultValue = 0);
    static void SetInt(std::string_view key, int value);
    static float GetFloat(std::string_view key, float defaultValue = 0.0f);
    static void SetFloat(std::string_view key, float value);
    static std::string GetString(std::string_view key, std::string_view defaultValue = {});
    static void SetString(std::string_view key, std::string_view value);
    static bool HasKey(std::string_view key);
    static void DeleteKey(std::string_view key);
    static void DeleteAll();
    // Writes the file now; false (logged) when it cannot, and the values stay in memory.
    static bool Save();
    static bool IsDirty();

    // Drops the values in memory and reads the file again, as after a restart.
    static void Reload();
};

}  // namespace engine
