#pragma once
#include <string>

#include "sdk/LoginInfo.h"

namespace Rova::Services {

// Keeps the login record of a failed attempt in "LoginData/<UTC date>.jsonl", one file a day
// holding the day's first failed record, for a later replay.
class SaveLoginService {
public:
    SaveLoginService() = delete;
    // True when the day's file was written or already there; false on the web platform, for a
    // record that is not valid, or when writing failed (logged).
    static bool WriteFileSync(const std::string& applicationFolder, const Models::LoginInfo& loginInfo);
    // "yyyy-MM-dd.jsonl" of the current UTC day.
    static std::string TodayFileName();
};

}  // namespace Rova::Services
