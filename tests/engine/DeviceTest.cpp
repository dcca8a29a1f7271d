/*
 * Checks the static Device settings, the names an app gives itself, the stored device id, and the
 * filter in front of the link opener. Device, AppIdentity and the environment are shared by the
 * whole process, so each test begins with a TempDataFolder, and the one that changes names and
 * environment puts them back. Reset drops what was set on Device, but an id already written to the
 * data folder is read again.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

#include "boot/GameIdentity.h"
#include "engine/AppIdentity.h"
#include "engine/DataFolder.h"
#include "engine/Device.h"
#include "engine/FileUtil.h"
#include "engine/Log.h"
#include "support/TempDataFolder.h"

using engine::Device;
using engine::Log;

TEST(Device, DefaultsAndSettings) {
    TempDataFolder dir;
    EXPECT_EQ(Device::CurrentPlatform(), Device::Platform::Android);
    EXPECT_EQ(Device::PlatformName(), "Android");
    EXPECT_TRUE(Device::IsOnline());
    EXPECT_EQ(Device::Version(), "1.0.0");
    EXPECT_EQ(Device::ProductName(), "Garden");
    EXPECT_EQ(Device::PackageId(), "com.garden.merge");
    Device::SetPlatform(Device::Platform::IPhone);
    Device::SetInternetReachability(Device::Reachability::None);
    // An empty package id is a value of its own and is not replaced by the default until Reset.
    Device::SetPackageId("");
    Device::SetSleepTimeout(Device::kNeverSleep);
    EXPECT_EQ(Device::PlatformName(), "IPhone");
    EXPECT_FALSE(Device::IsOnline());
    EXPECT_EQ(Device::PackageId(), "");
    EXPECT_EQ(Device::SleepTimeout(), Device::kNeverSleep);
    // What the SDK reports about the device: host values by default, settable for tests.
    EXPECT_EQ(Device::DeviceType(), "Desktop");
    // This default comes from the host, so the expected name ties the test to Linux.
    EXPECT_EQ(Device::OperatingSystemFamily(), "Linux");
    // Processor count and memory differ between hosts, so only their sign is checked.
    EXPECT_GT(Device::ProcessorCount(), 0);
    EXPECT_GT(Device::SystemMemoryMB(), 0);
    Device::SetDeviceType("Handheld");
    Device::SetOperatingSystemFamily("Other");
    Device::SetProcessorType("ARM64 FP ASIMD AES");
    Device::SetProcessorCount(8);
    Device::SetSystemMemoryMB(3712);
    EXPECT_EQ(Device::DeviceType(), "Handheld");
    EXPECT_EQ(Device::OperatingSystemFamily(), "Other");
    EXPECT_EQ(Device::ProcessorType(), "ARM64 FP ASIMD AES");
    EXPECT_EQ(Device::ProcessorCount(), 8);
    EXPECT_EQ(Device::SystemMemoryMB(), 3712);
    Device::Reset();
    EXPECT_EQ(Device::PackageId(), "com.garden.merge");
    EXPECT_EQ(Device::DeviceType(), "Desktop");
    // The host's own processor name is not known here, so the test only asks that the set one has
    // gone.
    EXPECT_NE(Device::ProcessorType(), "ARM64 FP ASIMD AES");
}

TEST(Device, TheAppNamesItsDataFolderProductAndPackage) {
    TempDataFolder dir;  // the game's names, as every test kit sets them
    EXPECT_EQ(Device::ProductName(), "Garden");
    const char* xdg = std::getenv("XDG_DATA_HOME");
    // The text is copied because setenv may invalidate the pointer from getenv. After that xdg
    // only tells whether the variable was set at all.
    const std::string savedXdg = xdg ? xdg : "";
    ::setenv("XDG_DATA_HOME", "/data/home", 1);
    EXPECT_EQ(engine::DataFolder::DefaultPath(), "/data/home/garden");  // where saves have always been

    engine::AppIdentity::Set({.folderName = "orchard", .productName = "Orchard", .packageId = "org.orchard.app"});
    // Device is reset after each change of identity, before its product and package names are
    // read.
    Device::Reset();
    EXPECT_EQ(engine::DataFolder::DefaultPath(), "/data/home/orchard");
    EXPECT_EQ(Device::ProductName(), "Orchard");
    EXPECT_EQ(Device::PackageId(), "org.orchard.app");

    // Empty names select the engine's neutral defaults, \"app\" for the folder and com.example.app
    // for the package.
    engine::AppIdentity::Set({});
    Device::Reset();
    EXPECT_EQ(engine::DataFolder::DefaultPath(), "/data/home/app");  // the engine names no game of its own
    EXPECT_EQ(Device::PackageId(), "com.example.app");

    // A variable that was unset is removed again rather than left empty, so later tests see the
    // environment as it was.
    if (xdg) ::setenv("XDG_DATA_HOME", savedXdg.c_str(), 1);
    else ::unsetenv("XDG_DATA_HOME");
    GameIdentity::Apply();
    Device::Reset();
    EXPECT_EQ(Device::PackageId(), "com.garden.merge");
}

TEST(Device, UniqueIdIsStablePerDataFolder) {
    std::string first;
    {
        // The first folder goes out of scope before the second is made, so the two ids cannot come
        // from the same device_id file.
        TempDataFolder dir;
        first = Device::UniqueId();
        EXPECT_EQ(first.size(), 32u);
        Device::Reset();  // a restart reads it back from the folder
        EXPECT_EQ(Device::UniqueId(), first);
        EXPECT_EQ(engine::FileUtil::ReadAllText(dir.File("device_id")), first);
        // With the id unavailable the answer is empty, even though one is stored in the folder.
        Device::SetUniqueIdAvailable(false);
        EXPECT_EQ(Device::UniqueId(), "");
    }
    TempDataFolder other;
    EXPECT_NE(Device::UniqueId(), first);
}

TEST(Device, VibrationsAreRecorded) {
    TempDataFolder dir;
    Device::Vibrate(20);
    Device::Vibrate(30);
    EXPECT_EQ(Device::Vibrations(), (std::vector<int>{20, 30}));
    Device::ClearVibrations();
    EXPECT_TRUE(Device::Vibrations().empty());
}

TEST(Device, LinkOpenerAcceptsOnlyWebAndMail) {
    TempDataFolder dir;
    std::vector<std::string> handed;
    // The opener receives each accepted address, so handed shows what would have left the program.
    Device::SetURLOpener([&](const std::string& url) { handed.push_back(url); });
    // Schemes are compared without regard to case, and the address is passed on as it was written.
    const std::string good[] = {
        "https://play.google.com/store/apps/details?id=com.garden.merge",
        "HTTP://example.com",
        "mailto:support@example.com?subject=Feedback%20Garden",
    };
    // Besides foreign schemes this covers a web address with one slash or no host, a mail link
    // with no recipient, and otherwise valid addresses holding spaces, a line break or backticks.
    const std::string bad[] = {
        "javascript:alert(1)",
        "JavaScript:alert(1)",
        "file:///etc/passwd",
        "market://details?id=x",
        "intent://x",
        "data:text/html,hi",
        "https:/one-slash",
        "https://",
        "mailto:",
        "no scheme",
        "https://ok.com/\nrm -rf /",
        "https://ok.com/ `touch x`",
        "",
    };
    for (auto& u : good) EXPECT_TRUE(Device::OpenURL(u)) << u;
    // Cleared after the good links, so the count below is one line for each bad one.
    Log::Clear();
    for (auto& u : bad) EXPECT_FALSE(Device::OpenURL(u)) << u;
    EXPECT_EQ(Log::Count("[Device] refused to open a link"), std::size(bad));
    EXPECT_TRUE(Log::Contains("(scheme javascript)"));
    EXPECT_EQ(Device::OpenedURLs(), (std::vector<std::string>(std::begin(good), std::end(good))));
    EXPECT_EQ(handed, Device::OpenedURLs());
}
