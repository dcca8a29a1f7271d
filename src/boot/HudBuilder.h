#pragma once
#include "engine/Vec2.h"

namespace engine {
class Object;
}
class UIController;

// The heads-up display of the game scene, under the hub's canvas: the gold, gem and water
// counters with the icons that coins fly to, the top and bottom bars with every heads-up button
// (the quick-buy button in the middle of the bottom bar), booster badges, plus marks, bars and
// effects, the lab button, the stage timeline, the chapter backgrounds, the drone, the hint
// hands, the wave text, the win, lose, boss-warning and cloud effects and the layers that
// bullets, floating texts and flying icons are put under. Positions are on a 1080 x 1920 canvas.
class HudBuilder {
public:
    static constexpr engine::Vec2 BottomBarAt{0, -800};  // from the canvas centre
    static constexpr engine::Vec2 QuickBuySize{300, 160};
    static constexpr int Chapters = 15;

    // Screen point of the quick-buy button's centre (one canvas unit per pixel).
    static engine::Vec2 QuickBuyPoint();
    static void Build(UIController& ui, engine::Object* canvas);
};
