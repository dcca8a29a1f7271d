/*
 * Serves two separate stores: texts and bytes read from files under the assets root, and object
 * templates listed in memory by path. File lookups all pass through ResolvePath, which checks the
 * name and tries the extensions against the current root. Templates are held by handle, so one
 * whose object is gone reads as empty and is skipped. A single mutex guards the root override and
 * the template list.
 */
#include "engine/Resources.h"

#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <mutex>

#include "engine/Engine.h"
#include "engine/FileUtil.h"
#include "engine/Handle.h"
#include "engine/Log.h"
#include "engine/Object.h"

namespace engine {

namespace fs = std::filesystem;

namespace {
struct Entry {
    std::string path;
    Handle<Object> object;
};
struct ResourceState {
    std::mutex mutex;
    std::string root;  // test override
    std::vector<Entry> templates;
};
ResourceState& State() {
    static ResourceState s;
    return s;
}

// Empty when the executable's link cannot be read or no such folder stands beside it; Root then
// falls back to its other choices.
std::string ExecutableAssets() {
    std::error_code ec;
    fs::path exe = fs::read_symlink("/proc/self/exe", ec);
    if (ec) return {};
    fs::path assets = exe.parent_path() / "assets";
    return fs::is_directory(assets, ec) ? assets.string() : std::string();
}

// Makes "/Effect/" and "Effect" the same path. The result is a view into the caller's text and
// must not outlive it.
std::string_view Trim(std::string_view path) {
    while (!path.empty() && path.front() == '/') path.remove_prefix(1);
    while (!path.empty() && path.back() == '/') path.remove_suffix(1);
    return path;
}

// Resource names stay inside the assets folder.
bool SafeName(std::string_view name) {
    if (name.empty() || name.front() == '/' || name.find('\0') != std::string_view::npos) return false;
    // Compared part by part, so "a..b" is accepted while "a/../b" is refused.
    for (const auto& part : fs::path(name))
        if (part == "..") return false;
    return true;
}
}  // namespace

std::string Resources::Root() {
    {
        auto& s = State();
        std::lock_guard lock(s.mutex);
        if (!s.root.empty()) return s.root;
    }
    // Worked out once per process, on the first call without an override; an assets folder that
    // appears later is not noticed.
    static const std::string beside = ExecutableAssets();
    if (!beside.empty()) return beside;
#ifdef GARDEN_SOURCE_ASSETS
    return GARDEN_SOURCE_ASSETS;
#else
    return "assets";
#endif
}

void Resources::SetRoot(std::string root) {
    auto& s = State();
    std::lock_guard lock(s.mutex);
    // Takes effect on the next lookup, because ResolvePath asks for the root each time.
    s.root = std::move(root);
}

std::string Resources::ResolvePath(std::string_view name) {
    if (!SafeName(name)) return {};
    fs::path base = fs::path(Root()) / std::string(name);
    // The order decides which file wins when several share a name. Extensions are appended, not
    // swapped: "data.txt" tries "data.txt.json" and the rest first, and is found as itself by the
    // final empty one.
    for (const char* ext : {".json", ".txt", ".xml", ".bytes", ""}) {
        fs::path candidate = base;
        candidate += ext;
        if (FileUtil::Exists(candidate)) return candidate.string();
    }
    return {};
}

bool Resources::Exists(std::string_view name) { return !ResolvePath(name).empty(); }

std::optional<std::string> Resources::TryLoadText(std::string_view name) {
    std::string path = ResolvePath(name);
    if (path.empty()) return std::nullopt;
    return FileUtil::TryReadAllText(path);
}

std::string Resources::LoadText(std::string_view name) {
    if (auto text = TryLoadText(name)) return *text;
    Log::Warning("[Resources] missing resource \"" + std::string(name) + "\"" +
                 (SafeName(name) ? std::string() : std::string(" (name refused)")));
    return {};
}

std::vector<uint8_t> Resources::LoadBytes(std::string_view name) {
    std::string text = LoadText(name);
    return std::vector<uint8_t>(text.begin(), text.end());
}

// ---- templates

Object* Resources::CreateTemplate(std::string_view path) {
    std::string_view clean = Trim(path);
    size_t slash = clean.rfind('/');
    std::string name(slash == std::string_view::npos ? clean : clean.substr(slash + 1));
    Engine& engine = Engine::Get();
    Object* obj = engine.CreateObject(name);
    obj->SetActive(false);
    engine.DontDestroyOnLoad(obj);
    // Takes the mutex itself, and that mutex is not recursive, so it must not be held here.
    RegisterTemplate(clean, obj);
    return obj;
}

void Resources::RegisterTemplate(std::string_view path, Object* templ) {
    auto& s = State();
    std::lock_guard lock(s.mutex);
    std::string clean(Trim(path));
    // Templates of engines that are gone are dropped here, so the list does not grow across runs.
    std::erase_if(s.templates, [](const Entry& e) { return !e.object; });
    // Reusing the entry keeps one per path; a duplicate would stay hidden behind the first in
    // Load.
    auto it = std::find_if(s.templates.begin(), s.templates.end(), [&](const Entry& e) { return e.path == clean; });
    if (it != s.templates.end())
        it->object = Handle<Object>(templ);
    else
        s.templates.push_back({std::move(clean), Handle<Object>(templ)});
}

Object* Resources::Load(std::string_view path) {
    auto& s = State();
    std::unique_lock lock(s.mutex);
    std::string_view clean = Trim(path);
    for (auto& e : s.templates)
        if (e.path == clean)
            if (Object* o = e.object.Get()) return o;
    // Released first so that logging does not run under the lock.
    lock.unlock();
    Log::Warning("[Resources] missing template \"" + std::string(path) + "\"");
    return nullptr;
}

std::vector<Object*> Resources::LoadAll(std::string_view folder) {
    auto& s = State();
    std::unique_lock lock(s.mutex);
    std::string_view clean = Trim(folder);
    // These point into the template list, which a registration may reallocate, so they are valid
    // only while the lock is held; the objects are fetched before it is released.
    std::vector<const Entry*> found;
    for (auto& e : s.templates) {
        // The character after the prefix must be a slash: "Effect" takes in "Effect/DashEnd" but
        // not "Effects/DashEnd". An empty folder matches every template.
        bool inside = clean.empty() || e.path == clean ||
                      (e.path.size() > clean.size() && e.path.compare(0, clean.size(), clean) == 0 &&
                       e.path[clean.size()] == '/');
        if (inside && e.object) found.push_back(&e);
    }
    std::sort(found.begin(), found.end(), [](const Entry* a, const Entry* b) { return a->path < b->path; });
    std::vector<Object*> out;
    for (auto* e : found) out.push_back(e->object.Get());
    lock.unlock();
    if (out.empty()) Log::Warning("[Resources] no templates in \"" + std::string(folder) + "\"");
    return out;
}

void Resources::ClearTemplates() {
    auto& s = State();
    std::lock_guard lock(s.mutex);
    s.templates.clear();
}

}  // namespace engine
