#pragma once
#include <string>
#include <utility>

namespace Tallwick::Tools {

// Asks for a sound to be played; the clip is named as in the audio clip table.
struct TWSfxEvent {
    std::string ClipToPlay;
    explicit TWSfxEvent(std::string clipToPlay) : ClipToPlay(std::move(clipToPlay)) {}
};

}  // namespace Tallwick::Tools
