#pragma once

// Where a lab line stands. The save record stores the number.
enum class LabResearchState : int {
    Waiting = 0,   // nothing running; a research can start
    Cooldown = 1,  // a research runs down on real time
    Leveling = 2,  // finished; the next real-time tick raises the level and returns to Waiting
};
