#pragma once
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

class Object;

// Built-in resources. Texts and bytes come from the assets folder: "assets" beside the
// executable, else the source tree's assets (development builds), unless a test sets a root.
// A name such as "Json/plant_database" is looked up as name + ".json", ".txt", ".xml", ".bytes",
// then the bare name. Names are relative and may not leave the folder ("..", absolute paths).
//
// Object templates (pool prefabs and the like) are registered by code under a resource path
// ("Effect/DashEnd"); LoadAll("Effect") returns the templates in that folder and below.
class Resources {
public:
    // "" (or empty bytes) and one log line when missing.
    static std::string LoadText(std::string_view name);
    static std::vector<uint8_t> LoadBytes(std::string_view name);
    // nullopt when missing, without a log line, for resources that may be absent.
    static std::optional<std::string> TryLoadText(std::string_view name);
    static bool Exists(std::string_view name);
    // The file a name resolves to, or "" when none.
    static std::string ResolvePath(std::string_view name);

    static std::string Root();
    // Test hook: look only in `root`; "" restores the normal search.
    static void SetRoot(std::string root);

    // ---- object templates
    // Creates an inactive object named after the path's last part in the scene that survives
    // scene loads, and registers it; the caller then adds its components. The current engine
    // owns it, so templates go with their engine.
    static Object* CreateTemplate(std::string_view path);
    // Registers an existing object (kept inactive by the caller) under `path`; a second
    // registration of the same path replaces the first.
    static void RegisterTemplate(std::string_view path, Object* templ);
    // The template at `path`, or nullptr and a log line.
    static Object* Load(std::string_view path);
    // Live templates whose path lies in `folder` or below, sorted by path; empty and a log line
    // when there are none.
    static std::vector<Object*> LoadAll(std::string_view folder);
    static void ClearTemplates();
};

}  // namespace engine
