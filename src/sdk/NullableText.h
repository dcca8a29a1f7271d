#pragma once
#include <optional>
#include <string>

namespace Rova::Models {

// A text the wire may carry as nil: absent is not the same as empty.
using NullableText = std::optional<std::string>;

}  // namespace Rova::Models
