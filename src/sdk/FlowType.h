#pragma once

namespace Rova::Models {

// Whether a resource was earned or spent, as the resource log sends it (by number).
enum class FlowType { earn = 1, spend = 2 };

}  // namespace Rova::Models
