#pragma once

namespace Rova::Core {

// MultipleKey: any number of keys run side by side; SingleKey: starting a key drops the others.
enum class RovaDurationMode { MultipleKey = 1, SingleKey = 2 };

}  // namespace Rova::Core
