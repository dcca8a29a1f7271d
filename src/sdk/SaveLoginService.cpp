/*
 * Writes a valid login record as JSON into a file named after the current UTC day, creating the
 * folder when needed. Failures inside the write are thrown to one handler, which logs them and
 * turns them into false.
 */
#include "sdk/SaveLoginService.h"

#include <filesystem>
#include <fstream>

#include "engine/Device.h"
#include "engine/FileUtil.h"
#include "engine/JsonUtil.h"
#include "engine/Log.h"
#include "engine/WallClock.h"
#include "sdk/Constants.h"

namespace Rova::Services {

std::string SaveLoginService::TodayFileName() {
    return engine::WallClock::Current().UtcNow().Format("yyyy-MM-dd") + ".jsonl";
}

bool SaveLoginService::WriteFileSync(const std::string& applicationFolder, const Models::LoginInfo& loginInfo) {
    if (engine::Device::CurrentPlatform() == engine::Device::Platform::Web) return false;
    if (!loginInfo.IsValid()) return false;
    namespace fs = std::filesystem;
    try {
        fs::path folder = fs::path(applicationFolder) / std::string(Utilities::Constants::LoginFolder);
        std::error_code ec;
        // A folder that already exists is no error here; ec is set only when it cannot be made.
        fs::create_directories(folder, ec);
        if (ec) throw std::runtime_error("cannot create " + folder.string() + ": " + ec.message());
        fs::path file = folder / TodayFileName();
        // An existing file ends the call with success, so a later record of the same day does not
        // replace the first.
        if (fs::exists(file)) return true;
        std::ofstream out(file, std::ios::binary | std::ios::app);
        if (!out) throw std::runtime_error("cannot open " + file.string());
        out << engine::JsonUtil::ToText(loginInfo);
        // Closing flushes the buffered text, so the check after it also catches a write that fails
        // only at that point, such as on a full disk.
        out.close();
        if (!out) throw std::runtime_error("cannot write " + file.string());
        return true;
    } catch (const std::exception& ex) {
        engine::Log::Error(std::string("Write file Login error: ") + ex.what());
        return false;
    }
}

}  // namespace Rova::Services
