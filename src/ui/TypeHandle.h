#pragma once

// First value of a free-offer notice on the message bus: the offer came or went.
enum class TypeHandle : int {
    onEnable = 0,
    onDisble = 1,
};
