#pragma once
#include <map>
#include <string>
#include <vector>

#include "sdk/RovaDurationMode.h"

namespace Rova::Core {

// A keyed stopwatch in whole seconds on the core's one-second counter. Paused time is not
// counted: a pause folds every running key into its total and freezes it until the resume.
// A saved tracker keeps its totals in the preferences under `keyData` across launches.
class RovaDuration {
public:
    RovaDuration(std::string keyData, RovaDurationMode mode = RovaDurationMode::MultipleKey, bool hasSave = true);
    virtual ~RovaDuration() = default;

    virtual void OnLoadGame();
    virtual void LoadDataFromCache();
    virtual void InitStartTime();
    virtual bool Exist(const std::string& key) const;
    virtual void ClearAll();
    virtual void Start(const std::string& key);
    virtual int End(const std::string& key);
    virtual int GetDuration(const std::string& key);
    virtual void RemoveKey(const std::string& key);
    virtual void SaveData();
    virtual void Set(const std::string& key, int value);
    virtual void SaveAllData();
    virtual void OnAppPause(bool pause);
    virtual void OnAppQuit();
    void InitStartTime(const std::string& key);

    // Back to the state of a fresh process (the core's first frame loads from there).
    virtual void ResetState();

    const std::vector<std::string>& Keys() const { return keys; }
    const std::string& KeyData() const { return keyData; }
    // The core's one-second counter; 0 while no core runs.
    static float TimeCount();

protected:
    std::map<std::string, float> duration;
    std::vector<std::string> keys;
    std::map<std::string, float> dictStartTime;
    RovaDurationMode mode = RovaDurationMode::MultipleKey;
    std::string keyData;
    std::string lastKey;
    bool hasSave = true;
};

}  // namespace Rova::Core
