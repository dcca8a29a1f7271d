#pragma once

class GamePlayResource;

// The templates the running game copies from: plant (with its bullet), enemy, flying icon,
// floating amount, golden-pot clock, slot glow and the merge, death, impact and resource
// effects. They hang on the configuration holder, which outlives the game scene, so they are
// kept across scene loads and built only when the holder has none yet.
class GameTemplates {
public:
    static void Build(GamePlayResource& res);
};
