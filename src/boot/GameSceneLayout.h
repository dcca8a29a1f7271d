#pragma once
#include <array>

#include "engine/Vec3.h"

namespace engine {
class Object;
class Scene;
}  // namespace engine

// The match's part of the game scene, as the scene file would place it on a portrait phone
// screen of 1080 x 1920 units (world units are screen pixels, origin at the bottom left): the
// enemy path across the upper half, the twelve board slots in three rows of four below it, each
// with its plant holder, lock, labels, effect skeleton and attack ellipse, the holder of a dragged
// plant, the enemy parent, the trash can beside the bottom row with its catalogue skeleton, and
// the quick-buy button's logic on the hub.
class GameSceneLayout {
public:
    static constexpr float Width = 1080, Height = 1920;
    static constexpr int Columns = 4, Rows = 3;
    static constexpr float SlotWidth = 220, SlotHeight = 190;
    static constexpr float SlotGap = 20;  // between the slots' touch areas
    static constexpr float PlantSize = 160;
    static constexpr float BulletSpeed = 2000;  // pixels per second
    static constexpr float AttackWidth = 1300, AttackHeight = 900;  // until the configuration sizes it
    static constexpr float GrowEffectSeconds = 1;  // the burst when a pot opens
    static constexpr std::array<engine::Vec3, 6> PathPoints{
        engine::Vec3{-80, 1580, 0}, engine::Vec3{900, 1580, 0}, engine::Vec3{900, 1360, 0},
        engine::Vec3{180, 1360, 0}, engine::Vec3{180, 1140, 0}, engine::Vec3{1160, 1140, 0}};
    static constexpr engine::Vec3 TrashPosition{960, 300, 0};

    // Centre of slot `index` (0..11, row by row from the top left).
    static engine::Vec3 SlotPosition(int index);

    // The plant template of the pool: a plant with its plant and pot skeletons, level text and
    // muzzle points, kept across scene loads (the configuration holder that names it lives on).
    static engine::Object* BuildPlantTemplate();
    // Builds the board into the scene being built and wires it into the scene's match controller
    // (and the hub, when there is one). Logs and does nothing without a match controller.
    static void BuildBoard(engine::Scene& scene);
};
