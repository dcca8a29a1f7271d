#pragma once
#include <functional>
#include <string>

#include "engine/Routine.h"
#include "sdk/LoginInfo.h"

namespace Rova::Services {

// Replays the saved login records of earlier days, one file after the other; a file goes once
// its send answers true. Today's file is dropped unsent: today's logins are still being retried.
class ReadLoginService {
public:
    // Sends one record and answers, possibly later, whether the file may go.
    using Sender = std::function<void(const Models::LoginInfo&, std::function<void(bool)>)>;

    ReadLoginService() = delete;
    // A routine to start on a component; `done` (optional) gets true when the folder existed and
    // every file was visited, false on the web platform, without the folder, or on a failure.
    static engine::Routine ReadFile(std::string applicationFolder, Sender send, std::function<void(bool)> done = {});
};

}  // namespace Rova::Services
