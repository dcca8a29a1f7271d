#pragma once

namespace Rova::Models {

// What happened to an ad, as the ad log sends it (by number).
enum class AdActionType { start = 0, show = 1, click = 2, view = 3, end = 4 };

}  // namespace Rova::Models
