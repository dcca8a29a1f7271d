#pragma once
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "engine/DateTime.h"
#include "engine/Routine.h"
#include "sdk/EventItem.h"

namespace Rova::Services {

// Replays the pending event files: each file goes out as one batch and is deleted once the
// server took it; files older than the day limit are deleted unsent. A file that cannot be read
// or deleted is logged and skipped; the others still go.
class ReadFileService {
public:
    // Sends one batch and answers, possibly later, whether it went.
    using Sender = std::function<void(const std::vector<Models::EventItem>&, std::function<void(bool)>)>;

    ReadFileService() = delete;
    // A routine to start on a component.
    static engine::Routine ReadFiles(std::string applicationFolder, Sender send, int limitDay);
    // The write time in a file's name stem, or nullopt when it is not one.
    static std::optional<engine::DateTime> ParseStamp(const std::string& stem);
    // The events of one text, in line order; broken lines are logged and skipped.
    static std::vector<Models::EventItem> ReadEvents(const std::string& text, const std::string& path);
    // A page the game has just written as a new file, so the next replay need not read it back.
    static void RememberPage(const std::string& path, const std::string& text);
};

}  // namespace Rova::Services
