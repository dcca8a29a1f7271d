#pragma once
#include <string>
#include <vector>

// The game's scenes by name, and which of them are loading scenes, in one table.
struct SceneNames {
    static inline std::string Bootstrap = "Bootstrap";
    static inline std::string Splash = "SplashLoading";
    static inline std::string Loading = "Loading";
    static inline std::string Game = "Game";

    // Removed once the game scene runs.
    static std::vector<std::string> LoadingScenes() { return {Bootstrap, Splash, Loading}; }
};
