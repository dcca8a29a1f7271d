#pragma once
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/DateTime.h"
#include "engine/FileUtil.h"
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
    static std::optional<engine::DateTime> ParseStamp(std::string_view stem);
    // The events of one text, in line order; broken lines are logged and skipped.
    static std::vector<Models::EventItem> ReadEvents(const std::string& text, const std::string& path);
    // The pending event folder inside an application folder, as the writer and the replay spell it.
    static void EventFolderPath(const std::string& applicationFolder, std::string& out);
    // A page the game has just appended to `path` as `text`, made of `items` (taken). `before` is
    // how the file was before the write: when it was new, or held just what the replay remembers
    // of it, the page is remembered at its end, so the next replay need not read the file back.
    // Otherwise the file is forgotten and read afresh.
    static void RememberPage(const std::string& path, const engine::FileUtil::Stamp& before, std::string_view text,
                             std::vector<Models::EventItem>&& items);
    // Forgets every remembered page, as a new process starts: the next replay reads them all.
    static void ForgetPages();
};

}  // namespace Rova::Services
