#pragma once

namespace Rova::Models {

// Which of the publisher's server sets the SDK talks to.
enum class Environment { Production = 0, Development = 1 };

}  // namespace Rova::Models
