#include "engine/Prefs.h"

#include <cmath>
#include <limits>
#include <mutex>
#include <nlohmann/json.hpp>

#include "engine/DataFolder.h"
#include "engine/FileUtil.h"
#include "engine/Log.h"

namespace engine {

namespace {
using Json = nlohmann::ordered_json;

struct PrefsState {
    std::recursive_mutex mutex;
    Json values = Json::object();  // int, float or string per key
    bool loaded = false;
    bool dirty = false;
    unsigned generation = 0;
    // The folder generation whose file holds these values; none until a load or save.
    unsigned written = ~0u;
};
PrefsState& State() {
    static PrefsState s;
    return s;
}

// Moves a broken file out of the way so the next Save does not destroy the evidence.
void SetAside(const std::string& path, const std::string& why) {
    std::string target = path + ".corrupt";
    for (int i = 1; FileUtil::Exists(target) && i < 100; ++i) target = path + ".corrupt" + std::to_string(i);
    bool moved = FileUtil::Rename(path, target);
    Log::Error("[Prefs] " + path + " is corrupt (" + why + "); " +
               (moved ? "set aside as " + target : std::string("could not set it aside")) + ", starting empty");
}

void Load(PrefsState& s) {
    s.values = Json::object();
    s.dirty = false;
    s.loaded = true;
    s.generation = DataFolder::Generation();
    std::string path = DataFolder::File(Prefs::kFileName);
    s.written = ~0u;
    auto text = FileUtil::TryReadAllText(path);
    if (!text) return;
    Json parsed = Json::parse(*text, nullptr, false);
    if (parsed.is_discarded()) return SetAside(path, "not JSON");
    if (!parsed.is_object()) return SetAside(path, "not an object");
    size_t dropped = 0;
    for (auto& [key, value] : parsed.items()) {
        bool ok = value.is_string() || value.is_number_float() ||
                  (value.is_number_unsigned() && value.get<uint64_t>() <= uint64_t(std::numeric_limits<int>::max())) ||
                  (value.is_number_integer() && !value.is_number_unsigned() &&
                   value.get<int64_t>() >= std::numeric_limits<int>::min() &&
                   value.get<int64_t>() <= std::numeric_limits<int>::max());
        if (ok)
            s.values[key] = value;
        else
            ++dropped;
    }
    if (dropped) Log::Warning("[Prefs] " + std::to_string(dropped) + " unreadable value(s) in " + path + " ignored");
}

PrefsState& Ready() {
    auto& s = State();
    if (!s.loaded || s.generation != DataFolder::Generation()) Load(s);
    return s;
}

const Json* Find(PrefsState& s, std::string_view key) {
    auto it = s.values.find(key);  // looked up by view: keys are read all through play
    return it == s.values.end() ? nullptr : &*it;
}

void Put(std::string_view key, Json value) {
    auto& s = State();
    std::lock_guard lock(s.mutex);
    Json& slot = Ready().values[std::string(key)];
    // The same value again leaves nothing to write.
    if (slot == value && slot.type() == value.type()) return;
    slot = std::move(value);
    s.dirty = true;
}
}  // namespace

int Prefs::GetInt(std::string_view key, int defaultValue) {
    std::lock_guard lock(State().mutex);
    const Json* v = Find(Ready(), key);
    return v && v->is_number_integer() ? v->get<int>() : defaultValue;
}

void Prefs::SetInt(std::string_view key, int value) { Put(key, Json(value)); }

float Prefs::GetFloat(std::string_view key, float defaultValue) {
    std::lock_guard lock(State().mutex);
    const Json* v = Find(Ready(), key);
    return v && v->is_number_float() ? float(v->get<double>()) : defaultValue;
}

void Prefs::SetFloat(std::string_view key, float value) {
    // JSON has no NaN or infinity; they would make the file unreadable.
    Put(key, Json(std::isfinite(value) ? double(value) : 0.0));
}

std::string Prefs::GetString(std::string_view key, std::string_view defaultValue) {
    std::lock_guard lock(State().mutex);
    const Json* v = Find(Ready(), key);
    return v && v->is_string() ? v->get<std::string>() : std::string(defaultValue);
}

void Prefs::SetString(std::string_view key, std::string_view value) { Put(key, Json(std::string(value))); }

bool Prefs::HasKey(std::string_view key) {
    std::lock_guard lock(State().mutex);
    return Find(Ready(), key) != nullptr;
}

void Prefs::DeleteKey(std::string_view key) {
    auto& s = State();
    std::lock_guard lock(s.mutex);
    if (Ready().values.erase(std::string(key))) s.dirty = true;
}

void Prefs::DeleteAll() {
    auto& s = State();
    std::lock_guard lock(s.mutex);
    Ready().values = Json::object();
    s.dirty = true;
}

bool Prefs::Save() {
    auto& s = State();
    std::lock_guard lock(s.mutex);
    Ready();
    const std::string path = DataFolder::File(kFileName);
    // Nothing changed since the file was written: writing it again would only cost a write.
    if (!s.dirty && s.written == s.generation && FileUtil::Exists(path)) return true;
    // Replace, not throw, on text that is not UTF-8: a bad string must not cost every other value.
    std::string text = s.values.dump(1, '\t', false, Json::error_handler_t::replace);
    if (!FileUtil::WriteAtomic(path, text)) {
        Log::Error("[Prefs] save failed; values kept in memory");
        return false;
    }
    s.dirty = false;
    s.written = s.generation;
    return true;
}

bool Prefs::IsDirty() {
    std::lock_guard lock(State().mutex);
    return Ready().dirty;
}

void Prefs::Reload() {
    auto& s = State();
    std::lock_guard lock(s.mutex);
    Load(s);
}

}  // namespace engine
