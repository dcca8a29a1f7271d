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

void WriteFileService::PutPageText(const std::vector<Models::EventItem>& items, std::string& out) {
    // One event tree and one line, written over from event to event: a fresh tree costs dozens
    // of allocations an event.
    thread_local engine::JsonUtil::Json tree;
    thread_local std::string line;
    out.clear();
    for (const auto& e : items) {
        engine::JsonUtil::ToJsonInto(tree, e);
        engine::JsonUtil::DumpInto(tree, line);
        out += line;
        out += '\n';
    }
}

std::string WriteFileService::PageText(const std::vector<Models::EventItem>& items) {
    std::string text;
    PutPageText(items, text);
    return text;
}

// No asynchronous file access here: the loop runs between frames and a page is a few kilobytes.
bool WriteFileService::WriteFile(const std::string& applicationFolder, const std::vector<Models::EventItem>& items) {
    return WriteFileSync(applicationFolder, items);
}

bool WriteFileService::WriteFileSync(const std::string& applicationFolder, const std::vector<Models::EventItem>& items) {
    return Write(applicationFolder, items, nullptr, nullptr);
}

bool WriteFileService::WriteFileSync(const std::string& applicationFolder, std::vector<Models::EventItem>&& items) {
    return Write(applicationFolder, items, &items, nullptr);
}

std::optional<std::string> WriteFileService::WritePage(const std::string& applicationFolder,
                                                       const std::vector<Models::EventItem>& items) {
    std::string file;
    if (!Write(applicationFolder, items, nullptr, &file)) return std::nullopt;
    return file;
}

bool WriteFileService::Write(const std::string& applicationFolder, const std::vector<Models::EventItem>& items,
                             std::vector<Models::EventItem>* take, std::string* written) {
    if (items.empty()) return false;
    // Kept from page to page, so a page costs its text and little else.
    thread_local std::string folder, file, text;
    try {
        ReadFileService::EventFolderPath(applicationFolder, folder);
        if (!engine::FileUtil::StatPath(folder).directory && !engine::FileUtil::CreateDirectory(folder))
            throw std::runtime_error("cannot create " + folder);
        file.assign(folder).push_back('/');
        file += engine::WallClock::Current().UtcNow().Format("yyyyMMdd_HHmmss_fff");
        file += ".jsonl";
        const auto before = engine::FileUtil::StatPath(file);
        PutPageText(items, text);
        if (!engine::FileUtil::AppendText(file, text)) {
            // The page goes back to the queue: a half-written copy must not stay to be sent as well,
            // nor run into the next page appended here.
            std::error_code ec;
            if (before.size < 0) std::filesystem::remove(file, ec);
            else std::filesystem::resize_file(file, uintmax_t(before.size), ec);
            throw std::runtime_error("cannot write " + file);
        }
        // The replay sends it from memory.
        ReadFileService::RememberPage(file, before, text, take ? std::move(*take) : std::vector<Models::EventItem>(items));
        if (written) *written = file;
        return true;
    } catch (const std::exception& ex) {
        engine::Log::Error(std::string("Write file error: ") + ex.what());
        return false;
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
