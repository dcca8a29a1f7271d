#include "sdk/ReadFileService.h"

#include <algorithm>
#include <cctype>
#include <filesystem>
#include <memory>
#include <map>
#include <set>
#include <string_view>

#include "engine/Device.h"
#include "engine/FileUtil.h"
#include "engine/JsonUtil.h"
#include "engine/Log.h"
#include "engine/WallClock.h"
#include "sdk/Constants.h"

namespace Rova::Services {

namespace {
bool IsBlank(std::string_view s) { return s.find_first_not_of(" \t\r\n\f\v") == std::string::npos; }

// What a replay read of a file, so the next cycle, finding it as it was, sends the same events
// without reading and parsing it again (offline, every cycle finds all the pages still there).
struct ReadPage {
    int64_t size = -1;
    std::filesystem::file_time_type written{};
    std::shared_ptr<const std::string> text;
    std::shared_ptr<const std::vector<Models::EventItem>> events;
};
std::map<std::string, ReadPage>& ReadPages() {
    static std::map<std::string, ReadPage> pages;
    return pages;
}

int Digits(const std::string& s, size_t at, size_t count) {
    int v = 0;
    for (size_t i = at; i < at + count; ++i) v = v * 10 + (s[i] - '0');
    return v;
}
}  // namespace

std::optional<engine::DateTime> ReadFileService::ParseStamp(const std::string& stem) {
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

void ReadFileService::RememberPage(const std::string& path, const std::string& text) {
    namespace fs = std::filesystem;
    std::error_code ec;
    const auto written = fs::last_write_time(path, ec);
    const int64_t size = engine::FileUtil::Size(path);
    if (ec || size != int64_t(text.size())) {
        ReadPages().erase(path);
        return;
    }
    ReadPages()[path] = ReadPage{size, written, std::make_shared<const std::string>(text),
                                 std::make_shared<const std::vector<Models::EventItem>>(ReadEvents(text, path))};
}

engine::Routine ReadFileService::ReadFiles(std::string applicationFolder, Sender send, int limitDay) {
    namespace fs = std::filesystem;
    if (engine::Device::CurrentPlatform() == engine::Device::Platform::Web) co_return;
    fs::path folder = fs::path(applicationFolder) / std::string(Utilities::Constants::EventFolder);
    if (!engine::FileUtil::DirectoryExists(folder)) {
        // Every good cycle looks, and the folder is missing until a page is first kept: said once.
        static std::set<std::string> told;
        if (told.insert(folder.string()).second) engine::Log::Warning("Folder not found: " + folder.string());
        co_return;
    }
    std::vector<std::string> names;
    std::error_code ec;
    for (fs::directory_iterator it(folder, ec), end; !ec && it != end; it.increment(ec))
        if (it->is_regular_file()) names.push_back(it->path().filename().string());
    if (ec) {
        engine::Log::Error("Read file error: " + ec.message());
        co_return;
    }
    const engine::DateTime now = engine::WallClock::Current().UtcNow();
    auto& pages = ReadPages();
    // Pages of this folder that are gone are forgotten.
    const std::string prefix = folder.string() + "/";
    for (auto it = pages.lower_bound(prefix); it != pages.end() && it->first.compare(0, prefix.size(), prefix) == 0;) {
        const std::string name = it->first.substr(prefix.size());
        if (std::find(names.begin(), names.end(), name) == names.end()) it = pages.erase(it);
        else ++it;
    }
    for (const std::string& name : names) {
        const std::string path = (folder / name).string();
        if (auto stamp = ParseStamp(fs::path(name).stem().string());
            stamp && now.SecondsSince(*stamp) > double(limitDay) * 86400.0) {
            pages.erase(path);
            if (!engine::FileUtil::DeleteFile(path)) engine::Log::Error("Read file error: cannot delete " + path);
            continue;
        }
        if (!engine::FileUtil::Exists(path)) continue;  // taken meanwhile
        std::error_code timeEc;
        const auto written = fs::last_write_time(path, timeEc);
        const int64_t size = engine::FileUtil::Size(path);
        std::shared_ptr<const std::string> text;
        std::shared_ptr<const std::vector<Models::EventItem>> kept;
        if (auto it = pages.find(path);
            it != pages.end() && !timeEc && it->second.size == size && it->second.written == written) {
            text = it->second.text;
            kept = it->second.events;
        } else {
            pages.erase(path);
            auto read = engine::FileUtil::TryReadAllText(path);
            if (!read) continue;  // unreadable: logged by the reader; the others still go
            text = std::make_shared<const std::string>(std::move(*read));
            kept = std::make_shared<const std::vector<Models::EventItem>>(ReadEvents(*text, path));
            if (!timeEc && size == int64_t(text->size())) pages[path] = ReadPage{size, written, text, kept};
        }
        const std::vector<Models::EventItem>& events = *kept;
        if (events.empty()) continue;
        // The answer may come on a later frame; a shared slot outlives this routine if it is stopped.
        auto answer = std::make_shared<int>(-1);
        if (send) send(events, [answer](bool ok) { *answer = ok ? 1 : 0; });
        else *answer = 0;
        auto answered = [answer] { return *answer >= 0; };
        co_await engine::WaitUntil(answered);
        if (*answer != 1) continue;
        pages.erase(path);
        // A page written to the same file while the batch was out stays for the next replay.
        auto now = engine::FileUtil::TryReadAllText(path);
        bool gone;
        if (now && now->size() > text->size() && now->compare(0, text->size(), *text) == 0)
            gone = engine::FileUtil::WriteAtomic(path, std::string_view(*now).substr(text->size()));
        else
            gone = engine::FileUtil::DeleteFile(path);
        if (!gone) engine::Log::Error("Failed to delete file " + path + ": the file stays and may be sent again");
    }
}

}  // namespace Rova::Services
