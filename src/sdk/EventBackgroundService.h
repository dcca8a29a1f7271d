#pragma once
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/Routine.h"
#include "sdk/EventItem.h"
#include "sdk/LoginInfo.h"

namespace Rova::Core {
class RovaBehaviour;
}

namespace Rova::Services {

// The event pipeline's senders: the queue cut into pages of LogBatchSize and sent, or kept in
// pending event files when a page cannot go; one batch; one saved login record.
class EventBackgroundService {
public:
    // The pages one drain took, and how far it got: the quit save keeps those not yet resolved.
    struct Drain {
        std::vector<std::vector<Models::EventItem>> pages;
        size_t resolved = 0;
        bool abandoned = false;  // saved at quit: the drain must not touch them again
        // A pause wrote every page not yet resolved to files: the drain only waits for the reply
        // to the page in flight, and takes that page's copy back when it was delivered.
        bool kept = false;
        int answer = -1;  // the reply to the page in flight: -1 none yet, 0 failed, 1 delivered
        std::string keptFile, keptText;  // where the copy of the page in flight went
    };

    EventBackgroundService() = delete;

    // The queue as it is now, stamped with the install channel and cut into pages.
    static std::vector<std::vector<Models::EventItem>> TakePages(Core::RovaBehaviour& instance);
    // A routine: drains the queue and sends (or only saves) each page; `result` gets true when the
    // queue was empty or the first page went out.
    static engine::Routine SendOrSaveEventQueueToFile(Core::RovaBehaviour* instance, bool onlySaveFile,
                                                      std::shared_ptr<Drain> drain, std::shared_ptr<bool> result);
    // Pause save: every page to its own file; a page that cannot be written goes back to the queue.
    static bool SaveEventQueueToFileSync(Core::RovaBehaviour& instance);
    // Pause save of a running drain: the page in flight (unless its reply already said delivered)
    // and every later page to files, so a kill after the pause loses none of them.
    static void KeepDrain(Core::RovaBehaviour& instance, Drain& drain);
    // Writes the pages to files; those that cannot be written go back to the queue.
    static void SavePages(Core::RovaBehaviour& instance, std::vector<std::vector<Models::EventItem>> pages);
    // One page of those: once written, the replay keeps its events (moved out of `page`).
    static void SavePage(Core::RovaBehaviour& instance, std::vector<Models::EventItem>&& page);
    // Sends one batch; false at once when it is empty, offline or without a token.
    static void SendEventBatchBackgroundThread(Core::RovaBehaviour& instance, const std::vector<Models::EventItem>& batch,
                                               std::function<void(bool)> done);
    static void SendLoginBackGround(Core::RovaBehaviour& instance, const Models::LoginInfo& loginData,
                                    std::function<void(bool)> done);
};

}  // namespace Rova::Services
