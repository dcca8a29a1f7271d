#pragma once
#include <string>

namespace engine {

// Who the engine runs for. The app names itself once at start, before the data folder or the
// device is first read; Device::Reset() takes the names up again.
struct AppIdentity {
    std::string folderName = "app";  // the data folder under the user's data home
    std::string productName = "App";
    std::string packageId = "com.example.app";

    static void Set(AppIdentity identity);
    static AppIdentity Current();
};

}  // namespace engine
