#pragma once
#include <optional>
#include <string>
#include <vector>

#include "sdk/EventItem.h"

namespace Rova::Services {

// Writes one page of events to a pending event file in "EventData": one compact JSON line per
// event, the file named after the UTC time of the write (yyyyMMdd_HHmmss_fff.jsonl) and opened
// for appending, so pages of the same millisecond share a file.
class WriteFileService {
public:
    WriteFileService() = delete;
    // False (one error line) when nothing could be written; an empty page writes no file.
    static bool WriteFile(const std::string& applicationFolder, const std::vector<Models::EventItem>& items);
    static bool WriteFileSync(const std::string& applicationFolder, const std::vector<Models::EventItem>& items);
    // The same for a page its caller is done with: once written, its items are taken to be
    // replayed from memory; when nothing was written (false) they are left as they were.
    static bool WriteFileSync(const std::string& applicationFolder, std::vector<Models::EventItem>&& items);
    // The same, giving the file the page went to (nullopt when nothing was written).
    static std::optional<std::string> WritePage(const std::string& applicationFolder,
                                                const std::vector<Models::EventItem>& items);
    // Takes back a page written by WritePage once it was delivered after all: the file loses that
    // page when it still starts with it (and goes when nothing else is left in it).
    static void TakeBackPage(const std::string& file, const std::string& pageText);
    // The whole text of one page, as written.
    static std::string PageText(const std::vector<Models::EventItem>& items);

private:
    // Writes the page; `take` (the items themselves) is moved from once written, else they are
    // copied for the replay. `file` gets the file written to.
    static bool Write(const std::string& applicationFolder, const std::vector<Models::EventItem>& items,
                      std::vector<Models::EventItem>* take, std::string* file);
    // The page's text into `out` (cleared first, its room kept).
    static void PutPageText(const std::vector<Models::EventItem>& items, std::string& out);
};

}  // namespace Rova::Services
