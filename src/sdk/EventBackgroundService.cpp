/*
 * Drains the shared event queue into pages and sends them one by one, or writes them to pending
 * files when sending fails or is not wanted. SendOrSaveEventQueueToFile is the drain itself and
 * suspends while it waits for a reply. Its progress lives in a shared Drain, so KeepDrain can step
 * in during that wait, put the unresolved pages in files and leave a mark the routine reads on
 * waking. SaveEventQueueToFileSync does the same job without a routine, for events still in the
 * queue.
 */
#include "sdk/EventBackgroundService.h"

#include <algorithm>
#include <iterator>

#include "engine/Device.h"
#include "engine/Log.h"
#include "sdk/Constants.h"
#include "sdk/DomainHelper.h"
#include "sdk/IRovaRequestResolver.h"
#include "sdk/RovaBehaviour.h"
#include "sdk/WriteFileService.h"

namespace Rova::Services {

std::vector<std::vector<Models::EventItem>> EventBackgroundService::TakePages(Core::RovaBehaviour& instance) {
    std::vector<std::vector<Models::EventItem>> pages;
    auto& queue = Core::RovaBehaviour::RequestQueue();
    const size_t n = queue.Count();
    if (n < 1) return pages;
    // Only what is queued now: events that arrive meanwhile wait for the next cycle. Each page is
    // taken from the queue as it is and stamped in place.
    const size_t size = size_t(std::max(1, Utilities::Constants::LogBatchSize()));
    const std::string channel = instance.GetInstallChannel();
    // Rounds up: 45 events with a page size of 20 reserve (45 + 19) / 20 = 3 pages, filled with
    // 20, 20 and 5.
    pages.reserve((n + size - 1) / size);
    for (size_t left = n; left > 0;) {
        std::vector<Models::EventItem> page = queue.TakeUpTo(std::min(size, left));
        // The count was read under an earlier lock; if the queue has shrunk since, `left` would
        // never reach zero without this exit.
        if (page.empty()) break;
        left -= page.size();
        for (auto& e : page) Core::RovaBehaviour::StampInstallChannel(e, channel);
        pages.push_back(std::move(page));
    }
    return pages;
}

void EventBackgroundService::SavePages(Core::RovaBehaviour& instance, std::vector<std::vector<Models::EventItem>> pages) {
    for (auto& page : pages) SavePage(instance, std::move(page));
}

// Catches standard exceptions here, so one page that fails does not keep SavePages from reaching
// the next.
void EventBackgroundService::SavePage(Core::RovaBehaviour& instance, std::vector<Models::EventItem>&& page) {
    try {
        if (!WriteFileService::WriteFileSync(instance.GetApplicationFolder(), std::move(page)))
            Core::RovaBehaviour::RequestQueue().EnqueueAll(page);
    } catch (const std::exception& ex) {
        engine::Log::Error(std::string("Write file error: ") + ex.what());
        Core::RovaBehaviour::RequestQueue().EnqueueAll(page);
    }
}

// True means there were pages to save, not that each one reached a file; false also covers an
// empty queue.
bool EventBackgroundService::SaveEventQueueToFileSync(Core::RovaBehaviour& instance) {
    try {
        auto pages = TakePages(instance);
        if (pages.empty()) return false;
        SavePages(instance, std::move(pages));
        return true;
    } catch (const std::exception& ex) {
        engine::Log::Error(std::string("Write file error: ") + ex.what());
        return false;
    }
}

void EventBackgroundService::KeepDrain(Core::RovaBehaviour& instance, Drain& drain) {
    if (drain.abandoned || drain.kept || drain.resolved >= drain.pages.size()) return;
    drain.kept = true;
    // With four pages and resolved = 1, page 1 is the one in flight. Answer 1 skips it, answer -1
    // copies it and moves on, so both save pages 2 and 3 below; answer 0 leaves `from` at 1, so
    // the failed page is saved with them.
    size_t from = drain.resolved;
    if (drain.answer == 1) {
        ++from;  // delivered; only the drain's next step has not run yet
    } else if (drain.answer < 0) {
        // In flight: a copy, taken back if the reply says delivered before the process ends.
        const auto& page = drain.pages[from++];
        if (auto file = WriteFileService::WritePage(instance.GetApplicationFolder(), page)) {
            drain.keptFile = *file;
            drain.keptText = WriteFileService::PageText(page);
        } else {
            Core::RovaBehaviour::RequestQueue().EnqueueAll(page);
        }
    }
    // Those pages are done with once saved: the drain only looks past `resolved`.
    SavePages(instance, {std::make_move_iterator(drain.pages.begin() + std::ptrdiff_t(from)),
                         std::make_move_iterator(drain.pages.end())});
    // Marks everything as dealt with, so a second call returns at the top and a save that looks
    // past `resolved` finds nothing.
    drain.resolved = drain.pages.size();
}

// `drain` and `result` are taken by value so that the routine holds its own share across
// suspensions; `instance` is a plain pointer and must outlive the routine.
engine::Routine EventBackgroundService::SendOrSaveEventQueueToFile(Core::RovaBehaviour* instance, bool onlySaveFile,
                                                                   std::shared_ptr<Drain> drain,
                                                                   std::shared_ptr<bool> result) {
    *result = false;
    if (Core::RovaBehaviour::RequestQueue().Count() < 1) {
        *result = true;  // an empty queue counts as a good cycle
        co_return;
    }
    drain->pages = TakePages(*instance);
    drain->resolved = 0;
    if (drain->pages.empty()) co_return;
    bool sendSuccess = false;
    for (size_t i = 0; i < drain->pages.size(); ++i) {
        if (drain->abandoned) co_return;
        const auto& page = drain->pages[i];
        if (!onlySaveFile) {
            // Reset before the call, because an offline or tokenless send answers before it
            // returns; a later reset would wipe that answer and the wait would not end.
            drain->answer = -1;
            // A weak pointer, so a reply that comes after the drain is gone is dropped instead of
            // keeping its pages alive.
            std::weak_ptr<Drain> weak = drain;
            SendEventBatchBackgroundThread(*instance, page, [weak](bool ok) {
                if (auto d = weak.lock()) d->answer = ok ? 1 : 0;
            });
            auto answered = [drain] { return drain->answer >= 0; };
            co_await engine::WaitUntil(answered);
            // The flags may have changed during the wait, so they are read again before any page
            // is touched.
            if (drain->abandoned) co_return;
            if (drain->kept) {
                // A pause put this page and the later ones in files; the replay sends them.
                if (drain->answer == 1) {
                    sendSuccess = true;
                    if (!drain->keptFile.empty()) WriteFileService::TakeBackPage(drain->keptFile, drain->keptText);
                }
                drain->keptFile.clear();
                *result = sendSuccess;
                co_return;
            }
            // With three pages, if the first is delivered and the second fails, the second and
            // third are saved and the result is true. If the first fails, all three are saved and
            // it is false.
            if (drain->answer == 1) {
                sendSuccess = true;
                drain->resolved = i + 1;
                continue;
            }
            // Every later page of this cycle is only saved.
            onlySaveFile = true;
        }
        SavePage(*instance, std::move(drain->pages[i]));  // done with: only pages past `resolved` are looked at
        drain->resolved = i + 1;
    }
    *result = sendSuccess;
}

void EventBackgroundService::SendEventBatchBackgroundThread(Core::RovaBehaviour& instance,
                                                            const std::vector<Models::EventItem>& batch,
                                                            std::function<void(bool)> done) {
    // Captures by reference because it is called only before this method returns; the reply
    // callback below outlives the call and copies `done`.
    auto answer = [&done](bool ok) {
        if (done) done(ok);
    };
    if (batch.empty() || !engine::Device::IsOnline() || instance.GetAccessToken().empty()) {
        answer(false);
        return;
    }
    auto request = Core::RovaBehaviour::MakeRequest(Utilities::DomainHelper::GetLogEventUrl(), "POST");
    if (!request) {
        answer(false);
        return;
    }
    // A batch that cannot be encoded is answered as a failed send, so the drain saves the page and
    // goes on.
    try {
        instance.GetRequestResolver().Resolve(*request, batch);
    } catch (const std::exception& ex) {
        engine::Log::Error(std::string("[Rova] event batch not encoded: ") + ex.what());
        answer(false);
        return;
    }
    instance.SendRequestAsync(std::move(*request), {}, true, [done](bool ok, int) {
        if (done) done(ok);
    });
}

void EventBackgroundService::SendLoginBackGround(Core::RovaBehaviour& instance, const Models::LoginInfo& loginData,
                                                 std::function<void(bool)> done) {
    instance.SendLoginBackGround(loginData, std::move(done));
}

}  // namespace Rova::Services
