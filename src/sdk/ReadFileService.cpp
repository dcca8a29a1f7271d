#include "sdk/ReadFileService.h"

#include <algorithm>
#include <cctype>
#include <iterator>
#include <map>
#include <memory>
#include <set>
#include <string_view>

#include "engine/Device.h"
#include "engine/FileUtil.h"
#include "engine/JsonUtil.h"
#include "engine/Log.h"
#include "engine/SpareList.h"
#include "engine/WallClock.h"
#include "sdk/Constants.h"

namespace Rova::Services {

namespace {
bool IsBlank(std::string_view s) { return s.find_first_not_of(" \t\r\n\f\v") == std::string::npos; }

// What a replay read of a file, or the game wrote to it, so the next cycle, finding it as it was,
// sends the same events without reading and parsing it again (offline, every cycle finds all the
// pages still there).
struct ReadPage {
    engine::FileUtil::Stamp stamp;
    std::shared_ptr<std::string> text;
    std::shared_ptr<std::vector<Models::EventItem>> events;
};
using PageMap = std::map<std::string, ReadPage, std::less<>>;
PageMap& ReadPages() {
    static PageMap pages;
    return pages;
}

// The writer turns text that is not UTF-8 into U+FFFD; only then would the file read back as
// other events than the ones it was made of.
bool ReadsBackAsWritten(std::string_view text) { return text.find("\xEF\xBF\xBD") == std::string_view::npos; }

// The buffers of one running replay, kept from cycle to cycle so that a cycle over unchanged
// pages does not touch the heap. A replay started while another waits for a reply gets its own.
struct Buffers {
    std::string folder, prefix, path, names;
    std::vector<std::string_view> listed, sorted;
};
class BuffersLease {
public:
    BuffersLease() : b_(Spare().Take()) {
        if (!b_) b_ = std::make_unique<Buffers>();
    }
    ~BuffersLease() { Spare().Give(std::move(b_)); }
    BuffersLease(const BuffersLease&) = delete;
    BuffersLease& operator=(const BuffersLease&) = delete;
    Buffers& operator*() { return *b_; }

private:
    static engine::SpareList<std::unique_ptr<Buffers>>& Spare() {
        static engine::SpareList<std::unique_ptr<Buffers>> spare;
        return spare;
    }
    std::unique_ptr<Buffers> b_;
};

// Where the replies to the batches out are written. A reply may come after the replay waiting for
// it was stopped, so it finds its slot by number and round instead of owning a piece of the heap.
struct ReplySlot {
    uint32_t round = 0;
    int answer = -1;  // -1 none yet, 0 failed, 1 delivered
    bool taken = false;
};
std::vector<ReplySlot>& ReplySlots() {
    static std::vector<ReplySlot> slots;
    return slots;
}
class ReplyLease {
public:
    ReplyLease() {
        auto& slots = ReplySlots();
        for (index_ = 0; index_ < slots.size() && slots[index_].taken; ++index_) {}
        if (index_ == slots.size()) slots.emplace_back();
        slots[index_].taken = true;
    }
    ~ReplyLease() {
        ReplySlot& s = ReplySlots()[index_];
        s.taken = false;
        ++s.round;  // a late reply to this replay finds nobody
    }
    ReplyLease(const ReplyLease&) = delete;
    ReplyLease& operator=(const ReplyLease&) = delete;
    // A fresh round for the next batch.
    uint32_t Open() {
        ReplySlot& s = ReplySlots()[index_];
        s.answer = -1;
        return ++s.round;
    }
    uint32_t Index() const { return index_; }
    static void Answer(uint32_t index, uint32_t round, bool ok) {
        ReplySlot& s = ReplySlots()[index];
        if (s.taken && s.round == round) s.answer = ok ? 1 : 0;
    }
    static int Answered(uint32_t index) { return ReplySlots()[index].answer; }

private:
    uint32_t index_ = 0;
};

// The name without its extension, as a path's stem: a leading dot alone starts no extension.
std::string_view Stem(std::string_view name) {
    if (name == "." || name == "..") return name;
    const size_t dot = name.rfind('.');
    return dot == std::string_view::npos || dot == 0 ? name : name.substr(0, dot);
}

int Digits(std::string_view s, size_t at, size_t count) {
    int v = 0;
    for (size_t i = at; i < at + count; ++i) v = v * 10 + (s[i] - '0');
    return v;
}
}  // namespace

std::optional<engine::DateTime> ReadFileService::ParseStamp(std::string_view stem) {
    // yyyyMMdd_HHmmss_fff
    if (stem.size() != 19 || stem[8] != '_' || stem[15] != '_') return std::nullopt;
    for (size_t i = 0; i < stem.size(); ++i)
        if (i != 8 && i != 15 && !std::isdigit(static_cast<unsigned char>(stem[i]))) return std::nullopt;
    int year = Digits(stem, 0, 4), month = Digits(stem, 4, 2), day = Digits(stem, 6, 2);
    int hour = Digits(stem, 9, 2), minute = Digits(stem, 11, 2), second = Digits(stem, 13, 2), ms = Digits(stem, 16, 3);
    static constexpr int kDays[] = {31, 29, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    if (year < 1 || month < 1 || month > 12 || day < 1 || day > kDays[month - 1] || hour > 23 || minute > 59 || second > 59)
        return std::nullopt;
    bool leap = (year % 4 == 0 && year % 100 != 0) || year % 400 == 0;
    if (month == 2 && day == 29 && !leap) return std::nullopt;
    return engine::DateTime::FromCivil(year, month, day, hour, minute, second + ms / 1000.0, engine::DateTime::Kind::Utc);
}

void ReadFileService::EventFolderPath(const std::string& applicationFolder, std::string& out) {
    // Joined as a path joins: no separator after an empty folder or one that ends with one.
    out.assign(applicationFolder);
    if (!out.empty() && out.back() != '/') out += '/';
    out += Utilities::Constants::EventFolder;
}

std::vector<Models::EventItem> ReadFileService::ReadEvents(const std::string& text, const std::string& path) {
    std::vector<Models::EventItem> events;
    for (size_t at = 0; at < text.size();) {
        size_t end = text.find('\n', at);
        if (end == std::string::npos) end = text.size();
        const std::string_view line = std::string_view(text).substr(at, end - at);  // no copy of the line
        at = end + 1;
        if (IsBlank(line)) continue;
        auto json = engine::JsonUtil::Json::parse(line.begin(), line.end(), nullptr, false);
        if (json.is_discarded()) {
            engine::Log::Warning("Deserialize line failed in file " + path + ": not JSON");
            continue;
        }
        if (json.is_null()) {
            engine::Log::Warning("Not DeserializeObject");
            continue;
        }
        Models::EventItem item;
        if (!json.is_object() || !engine::JsonUtil::FromJson(json, item, "EventItem")) {
            engine::Log::Warning("Deserialize line failed in file " + path + ": not an event");
            continue;
        }
        events.push_back(std::move(item));
    }
    return events;
}

void ReadFileService::RememberPage(const std::string& path, const engine::FileUtil::Stamp& before, std::string_view text,
                                   std::vector<Models::EventItem>&& items) {
    auto& pages = ReadPages();
    const auto after = engine::FileUtil::StatPath(path);
    auto it = pages.find(path);
    const bool fresh = !before.regular && before.size < 0;
    // Appended to a file known as it was: a page read from disk may end without a line feed, and
    // then the file no longer reads as that page and this one.
    const bool known = !fresh && it != pages.end() && it->second.stamp.Same(before) &&
                       (it->second.text->empty() || it->second.text->back() == '\n');
    const int64_t was = fresh ? 0 : before.size;
    if ((!fresh && !known) || !after.regular || after.size != was + int64_t(text.size())) {
        if (it != pages.end()) pages.erase(it);
        return;
    }
    // A new file is remembered as empty, then gets the page like any other.
    if (fresh)
        it = pages.insert_or_assign(path, ReadPage{after, std::make_shared<std::string>(),
                                                   std::make_shared<std::vector<Models::EventItem>>()})
                 .first;
    ReadPage& page = it->second;
    // A replay sending this file holds its text: it keeps it as it was.
    if (page.text.use_count() > 1) page.text = std::make_shared<std::string>(*page.text);
    if (page.events.use_count() > 1) page.events = std::make_shared<std::vector<Models::EventItem>>(*page.events);
    auto& events = *page.events;
    if (ReadsBackAsWritten(text) && events.empty()) {
        events = std::move(items);
    } else if (ReadsBackAsWritten(text)) {
        events.reserve(events.size() + items.size());
        std::move(items.begin(), items.end(), std::back_inserter(events));
        items.clear();
    } else {
        auto read = ReadEvents(std::string(text), path);
        events.insert(events.end(), std::make_move_iterator(read.begin()), std::make_move_iterator(read.end()));
    }
    page.text->append(text);
    page.stamp = after;
}

void ReadFileService::ForgetPages() { ReadPages().clear(); }

engine::Routine ReadFileService::ReadFiles(std::string applicationFolder, Sender send, int limitDay) {
    if (engine::Device::CurrentPlatform() == engine::Device::Platform::Web) co_return;
    BuffersLease lease;
    Buffers& b = *lease;
    EventFolderPath(applicationFolder, b.folder);
    if (!engine::FileUtil::StatPath(b.folder).directory) {
        // Every good cycle looks, and the folder is missing until a page is first kept: said once.
        static std::set<std::string> told;
        if (told.insert(b.folder).second) engine::Log::Warning("Folder not found: " + b.folder);
        co_return;
    }
    std::error_code ec;
    if (!engine::FileUtil::ListNamesInto(b.folder, b.names, b.listed, ec)) {
        engine::Log::Error("Read file error: " + ec.message());
        co_return;
    }
    const engine::DateTime now = engine::WallClock::Current().UtcNow();
    auto& pages = ReadPages();
    // Pages of this folder that are gone are forgotten.
    b.prefix.assign(b.folder).push_back('/');
    b.sorted.assign(b.listed.begin(), b.listed.end());
    std::sort(b.sorted.begin(), b.sorted.end());
    for (auto it = pages.lower_bound(b.prefix); it != pages.end() && it->first.compare(0, b.prefix.size(), b.prefix) == 0;) {
        const std::string_view name = std::string_view(it->first).substr(b.prefix.size());
        if (!std::binary_search(b.sorted.begin(), b.sorted.end(), name)) it = pages.erase(it);
        else ++it;
    }
    ReplyLease reply;
    for (const std::string_view name : b.listed) {
        b.path.assign(b.prefix).append(name);
        if (auto stamp = ParseStamp(Stem(name)); stamp && now.SecondsSince(*stamp) > double(limitDay) * 86400.0) {
            if (auto it = pages.find(b.path); it != pages.end()) pages.erase(it);
            if (!engine::FileUtil::DeleteFile(b.path)) engine::Log::Error("Read file error: cannot delete " + b.path);
            continue;
        }
        const auto stat = engine::FileUtil::StatPath(b.path);
        if (!stat.regular) continue;  // taken meanwhile
        std::shared_ptr<const std::string> text;
        std::shared_ptr<const std::vector<Models::EventItem>> kept;
        if (auto it = pages.find(b.path); it != pages.end() && it->second.stamp.Same(stat)) {
            text = it->second.text;
            kept = it->second.events;
        } else {
            if (it != pages.end()) pages.erase(it);
            auto read = engine::FileUtil::TryReadAllText(b.path);
            if (!read) continue;  // unreadable: logged by the reader; the others still go
            auto readText = std::make_shared<std::string>(std::move(*read));
            auto readEvents = std::make_shared<std::vector<Models::EventItem>>(ReadEvents(*readText, b.path));
            if (stat.size == int64_t(readText->size())) pages.insert_or_assign(b.path, ReadPage{stat, readText, readEvents});
            text = std::move(readText);
            kept = std::move(readEvents);
        }
        if (kept->empty()) continue;
        const uint32_t slot = reply.Index(), round = reply.Open();
        if (send) send(*kept, [slot, round](bool ok) { ReplyLease::Answer(slot, round, ok); });
        else ReplyLease::Answer(slot, round, false);
        kept.reset();  // the sender took what it needs; a page appended meanwhile extends the list in place
        // A page a frame, answered at once or not: the replay's pace decides how later events
        // are grouped into pages.
        auto answered = [slot] { return ReplyLease::Answered(slot) >= 0; };
        co_await engine::WaitUntil(answered);
        if (ReplyLease::Answered(slot) != 1) continue;
        if (auto it = pages.find(b.path); it != pages.end()) pages.erase(it);
        // A page written to the same file while the batch was out stays for the next replay.
        bool gone;
        if (engine::FileUtil::StatPath(b.path).size > int64_t(text->size())) {
            auto whole = engine::FileUtil::TryReadAllText(b.path);
            if (whole && whole->size() > text->size() && whole->compare(0, text->size(), *text) == 0)
                gone = engine::FileUtil::WriteAtomic(b.path, std::string_view(*whole).substr(text->size()));
            else
                gone = engine::FileUtil::DeleteFile(b.path);
        } else {
            gone = engine::FileUtil::DeleteFile(b.path);
        }
        if (!gone) engine::Log::Error("Failed to delete file " + b.path + ": the file stays and may be sent again");
    }
}

}  // namespace Rova::Services
