#include "engine/DataFolder.h"

#include <cstdlib>
#include <filesystem>
#include <mutex>

#include "engine/AppIdentity.h"
#include "engine/Log.h"

namespace engine {

namespace {
struct FolderState {
    std::mutex mutex;
    std::string override;
    std::string resolved;
    unsigned generation = 0;
};
FolderState& State() {
    static FolderState s;
    return s;
}
}  // namespace

std::string DataFolder::DefaultPath() {
    const std::string folder = AppIdentity::Current().folderName;
    if (const char* xdg = std::getenv("XDG_DATA_HOME"); xdg && *xdg) return std::string(xdg) + "/" + folder;
    if (const char* home = std::getenv("HOME"); home && *home) return std::string(home) + "/.local/share/" + folder;
    return folder + "-data";
}

std::string DataFolder::Path() {
    auto& s = State();
    std::lock_guard lock(s.mutex);
    if (s.resolved.empty()) {
        s.resolved = s.override.empty() ? DefaultPath() : s.override;
        std::error_code ec;
        std::filesystem::create_directories(s.resolved, ec);
        if (ec) Log::Error("[DataFolder] cannot create " + s.resolved + ": " + ec.message());
    }
    return s.resolved;
}

std::string DataFolder::File(std::string_view relative) {
    std::string p = Path();
    if (!relative.empty() && relative.front() != '/') p += '/';
    p += relative;
    return p;
}

void DataFolder::SetPath(std::string path) {
    auto& s = State();
    std::lock_guard lock(s.mutex);
    s.override = std::move(path);
    s.resolved.clear();
    ++s.generation;
}

unsigned DataFolder::Generation() {
    auto& s = State();
    std::lock_guard lock(s.mutex);
    return s.generation;
}

}  // namespace engine
