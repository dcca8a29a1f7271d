/*
 * Measures time per key from two parts: a stored total in duration, and a start mark in
 * dictStartTime for keys that are running now. GetDuration adds them, and the key list decides
 * which keys exist at all. A pause or quit folds the running part into the totals and writes them
 * as one JSON object; a load or resume sets new start marks. While no core exists the clock reads
 * 0.
 */
#include "sdk/RovaDuration.h"

#include <algorithm>
#include <cmath>

#include "engine/JsonUtil.h"
#include "engine/Log.h"
#include "engine/Prefs.h"
#include "sdk/RovaBehaviour.h"

namespace Rova::Core {

RovaDuration::RovaDuration(std::string keyData_, RovaDurationMode mode_, bool hasSave_)
    : mode(mode_), keyData(std::move(keyData_)), hasSave(hasSave_) {}

float RovaDuration::TimeCount() {
    auto* core = RovaBehaviour::GetInstance();
    return core ? float(core->TimeCount()) : 0.f;
}

void RovaDuration::OnLoadGame() { LoadDataFromCache(); }

void RovaDuration::LoadDataFromCache() {
    if (!hasSave) return;
    std::string text = engine::Prefs::GetString(keyData, "");
    if (text.empty()) return;
    try {
        auto json = engine::JsonUtil::Json::parse(text);
        if (!json.is_object()) throw std::runtime_error("not an object");
        // Read into locals first, so a bad entry throws before any member has changed and the
        // tracker keeps what it had.
        std::map<std::string, float> read;
        std::vector<std::string> order;
        for (auto it = json.begin(); it != json.end(); ++it) {
            if (!it.value().is_number()) throw std::runtime_error("value of \"" + it.key() + "\" is not a number");
            read[it.key()] = it.value().get<float>();
            order.push_back(it.key());
        }
        duration = std::move(read);
        keys = std::move(order);
        // Loaded totals start running at once: a stored 40 loaded at count 3 reads 47 at count 10.
        InitStartTime();
    } catch (const std::exception& ex) {
        engine::Log::Error(std::string("RovaDuration From Cache: ") + ex.what());
    }
}

void RovaDuration::InitStartTime() {
    for (const auto& key : keys) InitStartTime(key);
}

void RovaDuration::InitStartTime(const std::string& key) { dictStartTime[key] = TimeCount(); }

bool RovaDuration::Exist(const std::string& key) const { return std::find(keys.begin(), keys.end(), key) != keys.end(); }

void RovaDuration::ClearAll() {
    duration.clear();
    keys.clear();
    dictStartTime.clear();
}

void RovaDuration::ResetState() {
    ClearAll();
    lastKey.clear();
}

void RovaDuration::Start(const std::string& key) {
    if (mode == RovaDurationMode::SingleKey) {
        lastKey = key;
        ClearAll();
    }
    // Starting a key that already runs sets it back to zero, but keeps its single place in the
    // list.
    duration[key] = 0;
    if (!Exist(key)) keys.push_back(key);
    InitStartTime(key);
}

int RovaDuration::End(const std::string& key) {
    int value = GetDuration(key);
    RemoveKey(key);
    return value;
}

int RovaDuration::GetDuration(const std::string& key) {
    try {
        if (!Exist(key)) return 0;
        float elapsed = 0;
        // A key without a start mark is frozen and yields its stored total alone.
        if (auto it = dictStartTime.find(key); it != dictStartTime.end()) elapsed = TimeCount() - it->second;
        float total = elapsed + duration[key];
        // Halves go to the even neighbour, as the server's own rounding does.
        return int(std::nearbyint(total));
    } catch (const std::exception& ex) {
        engine::Log::Exception(ex.what());
        return 0;
    }
}

void RovaDuration::RemoveKey(const std::string& key) {
    std::erase(keys, key);
    duration.erase(key);
    dictStartTime.erase(key);
}

void RovaDuration::SaveData() {
    if (!hasSave) return;
    try {
        engine::JsonUtil::Json json = engine::JsonUtil::Json::object();
        // Writes stored totals only; the time since a start mark is lost unless SaveAllData has
        // folded it in first.
        for (const auto& key : keys) json[key] = double(duration[key]);
        engine::Prefs::SetString(keyData, json.dump());
        engine::Prefs::Save();  // saved at pause and quit: it must outlive a kill that follows
    } catch (...) {
        // A failed save keeps the previous text; the next pause writes again.
    }
}

// Leaves the key list alone, so a key that was neither started nor loaded still reads 0 from
// GetDuration and is not saved.
void RovaDuration::Set(const std::string& key, int value) {
    duration[key] = float(value);
    dictStartTime[key] = TimeCount();
}

void RovaDuration::SaveAllData() {
    std::vector<std::string> order = keys;
    // With a total of 12 and a start mark of 30, a pause at count 45 stores 27 and moves the mark
    // to 45, so no second is counted twice.
    for (const auto& key : order) Set(key, GetDuration(key));
    // Dropping the marks is what freezes the keys: GetDuration keeps answering 27 until the resume
    // sets new ones.
    dictStartTime.clear();
    SaveData();
}

void RovaDuration::OnAppPause(bool pause) {
    if (pause) SaveAllData();
    else InitStartTime();
}

void RovaDuration::OnAppQuit() { SaveAllData(); }

}  // namespace Rova::Core
