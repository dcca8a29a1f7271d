#pragma once
#include <functional>
#include <string>
#include <vector>

#include "engine/Handle.h"
#include "ui/PanelUIController.h"

namespace engine {
class Image;
class ParticleSystem;
}  // namespace engine

// The chapter-unlock animation after a won stage that opened a new chapter. Not opened as a
// framework popup: it shows its parent and itself, plays for six seconds of real time, unlocks
// the chapter in the match and hands back to the stage-won popup.
class UnlockChapterPanel : public PanelUIController {
public:
    static constexpr double EffectAt = 2.1, UnlockAt = 5, HideAt = 6;

    engine::Handle<engine::ParticleSystem> PSEffect;
    engine::Handle<engine::Image> ImgMapUnlock;
    std::vector<std::string> iconMap;  // map sprites by chapter - 1

    // Plays the animation; at 5 s unlocks the chapter and runs `onClose`, at 6 s hides and lets
    // the stage-won popup go on.
    void SetupData(std::function<void()> onClose);
};
