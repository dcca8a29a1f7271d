#pragma once

// Kind of an enemy on the path.
enum class EnemyType {
    Enemy = 0,     // normal zombie, drawn at 0.7 scale
    MiniBoss = 1,  // the last enemy of a wave
    Boss = 2,      // the boss of every fifth stage
};
