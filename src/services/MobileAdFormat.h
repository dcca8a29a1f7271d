#pragma once

namespace services {

// The formats the game takes from the mobile-ads SDK.
enum class MobileAdFormat { AppOpen, Native };

}  // namespace services
