#pragma once

namespace Rova::Models {

// Progress of a level, as the level log sends it (by name).
enum class LevelTrackingStatus { start = 0, win = 1, lose = 2, quit = 3 };

}  // namespace Rova::Models
