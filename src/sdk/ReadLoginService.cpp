/*
 * Goes through the login folder once, handing each stored record to the sender and waiting for the
 * answer before it opens the next file. File names are gathered first, then visited. A file that
 * cannot be parsed or whose send is refused stays on disk and the run goes on, while a failed
 * listing or delete ends the run with false.
 */
#include "sdk/ReadLoginService.h"

#include <filesystem>
#include <memory>

#include "engine/Device.h"
#include "engine/FileUtil.h"
#include "engine/JsonUtil.h"
#include "engine/Log.h"
#include "sdk/Constants.h"
#include "sdk/SaveLoginService.h"

namespace Rova::Services {

namespace {
bool IsBlank(const std::string& s) { return s.find_first_not_of(" \t\r\n\f\v") == std::string::npos; }
}  // namespace

engine::Routine ReadLoginService::ReadFile(std::string applicationFolder, Sender send, std::function<void(bool)> done) {
    namespace fs = std::filesystem;
    // `done` is a coroutine parameter and so lives in the routine's frame, which keeps this
    // reference valid after a wait.
    auto finish = [&done](bool result) {
        if (done) done(result);
    };
    if (engine::Device::CurrentPlatform() == engine::Device::Platform::Web) {
        finish(false);
        co_return;
    }
    fs::path folder = fs::path(applicationFolder) / std::string(Utilities::Constants::LoginFolder);
    if (!engine::FileUtil::DirectoryExists(folder)) {
        finish(false);
        co_return;
    }
    std::string today = (folder / SaveLoginService::TodayFileName()).string();
    std::vector<std::string> names;
    std::error_code ec;
    // Names are copied out before the loop that deletes, because a directory changed during
    // iteration may or may not show the change. The `ec` overloads report a listing error without
    // throwing.
    for (fs::directory_iterator it(folder, ec), end; !ec && it != end; it.increment(ec))
        if (it->is_regular_file()) names.push_back(it->path().filename().string());
    if (ec) {
        engine::Log::Error("Write file error: " + ec.message());
        finish(false);
        co_return;
    }
    for (const std::string& name : names) {
        std::string path = (folder / name).string();
        if (path == today) {
            if (!engine::FileUtil::DeleteFile(path)) {
                engine::Log::Error("Write file error: cannot delete " + path);
                finish(false);
                co_return;
            }
            continue;
        }
        std::string line = engine::FileUtil::ReadFirstLine(path);
        if (IsBlank(line)) continue;
        Models::LoginInfo info;
        // With exceptions turned off, bad text comes back as a discarded value, so one broken file
        // cannot end the routine.
        auto json = engine::JsonUtil::Json::parse(line, nullptr, false);
        if (json.is_discarded() || !json.is_object() || !engine::JsonUtil::FromJson(json, info, "LoginInfo")) {
            engine::Log::Warning("Deserialize line failed in file " + path + ": not a login record");
            continue;
        }
        // The answer may come on a later frame; a shared slot outlives this routine if it is stopped.
        auto answer = std::make_shared<int>(-1);
        // The slot holds -1 while waiting, 1 for sent and 0 for refused. Without a sender it
        // becomes 0 at once, so the wait ends and the file is kept.
        if (send) send(info, [answer](bool ok) { *answer = ok ? 1 : 0; });
        else *answer = 0;
        auto answered = [answer] { return *answer >= 0; };
        co_await engine::WaitUntil(answered);
        if (*answer == 1 && !engine::FileUtil::DeleteFile(path)) {
            engine::Log::Error("Write file error: cannot delete " + path);
            finish(false);
            co_return;
        }
    }
    finish(true);
}

}  // namespace Rova::Services
