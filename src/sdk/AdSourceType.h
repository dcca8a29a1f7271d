#pragma once

namespace Rova::Ads {

// Who should show the next ad: the publisher's own server or an outside network. The server may
// answer other numbers; they pass through as they are.
enum class AdSourceType { InHouse = 0, OutHouse = 1 };

}  // namespace Rova::Ads
