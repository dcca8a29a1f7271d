#pragma once

// Kind of a stage-won prize card.
enum class WinPrizeType { Water = 0, Gem = 1, Gold = 2 };
