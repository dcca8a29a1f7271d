#include "sdk/WriteFileService.h"

#include <filesystem>
#include <stdexcept>

#include "engine/FileUtil.h"
#include "engine/JsonUtil.h"
#include "engine/Log.h"
#include "engine/WallClock.h"
#include "sdk/Constants.h"
#include "sdk/ReadFileService.h"

namespace Rova::Services {

std::string WriteFileService::PageText(const std::vector<Models::EventItem>& items) {
    std::string text;
    for (const auto& e : items) {
        text += engine::JsonUtil::ToText(e);
        text += '\n';
    }
    return text;
}

// No asynchronous file access here: the loop runs between frames and a page is a few kilobytes.
bool WriteFileService::WriteFile(const std::string& applicationFolder, const std::vector<Models::EventItem>& items) {
    return WriteFileSync(applicationFolder, items);
}

bool WriteFileService::WriteFileSync(const std::string& applicationFolder, const std::vector<Models::EventItem>& items) {
    return WritePage(applicationFolder, items).has_value();
}

std::optional<std::string> WriteFileService::WritePage(const std::string& applicationFolder,
                                                       const std::vector<Models::EventItem>& items) {
    if (items.empty()) return std::nullopt;
    namespace fs = std::filesystem;
    try {
        fs::path folder = fs::path(applicationFolder) / std::string(Utilities::Constants::EventFolder);
        if (!engine::FileUtil::CreateDirectory(folder)) throw std::runtime_error("cannot create " + folder.string());
        fs::path file = folder / (engine::WallClock::Current().UtcNow().Format("yyyyMMdd_HHmmss_fff") + ".jsonl");
        const int64_t before = engine::FileUtil::Size(file);
        const std::string text = PageText(items);
        if (!engine::FileUtil::AppendText(file, text)) {
            // The page goes back to the queue: a half-written copy must not stay to be sent as well,
            // nor run into the next page appended here.
            std::error_code ec;
            if (before < 0) fs::remove(file, ec);
            else fs::resize_file(file, uintmax_t(before), ec);
            throw std::runtime_error("cannot write " + file.string());
        }
        // A new file holds just this page: the replay sends it from memory.
        if (before < 0) ReadFileService::RememberPage(file.string(), text);
        return file.string();
    } catch (const std::exception& ex) {
        engine::Log::Error(std::string("Write file error: ") + ex.what());
        return std::nullopt;
    }
}

void WriteFileService::TakeBackPage(const std::string& file, const std::string& pageText) {
    auto text = engine::FileUtil::TryReadAllText(file);
    // Another page of the same millisecond ahead of it: leave the file, a copy goes out twice.
    if (!text || pageText.empty() || text->compare(0, pageText.size(), pageText) != 0) return;
    if (text->size() == pageText.size()) {
        engine::FileUtil::DeleteFile(file);
        return;
    }
    // A kill while this runs leaves either the whole file or the rest: never a lost page.
    engine::FileUtil::WriteAtomic(file, std::string_view(*text).substr(pageText.size()));
}

}  // namespace Rova::Services
