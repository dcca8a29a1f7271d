#pragma once

// The game's names as the engine files and reports them: the data folder "garden", where every
// save has always been, the product name "Garden" and the package "com.garden.merge". Handed to
// the engine first thing at start, by the program and by the test kits.
class GameIdentity {
public:
    static void Apply();
};
