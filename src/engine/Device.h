#pragma once
#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

// What the game asks of the device and the app package. Tests set every value; Reset() puts
// the defaults back. Nothing here touches the outside world: vibration and links are recorded,
// and a link is handed to the opener hook only when its scheme is allowed.
class Device {
public:
    enum class Platform { Android, IPhone, Web, Other };
    enum class Reachability { None, Any };
    static constexpr int kNeverSleep = -1;
    static constexpr int kSystemSleep = -2;

    static void Reset();

    // ---- platform and network
    static Platform CurrentPlatform();
    static void SetPlatform(Platform p);
    static std::string PlatformName();  // "Android", "IPhone", "Web", "Other"
    static Reachability InternetReachability();
    static void SetInternetReachability(Reachability r);
    static bool IsOnline() { return InternetReachability() != Reachability::None; }

    // ---- app identity
    static std::string Version();      // "1.0.0"
    static std::string ProductName();  // AppIdentity's until set
    static std::string PackageId();    // AppIdentity's until set
    static void SetVersion(std::string v);
    static void SetProductName(std::string v);
    static void SetPackageId(std::string v);

    // ---- device identity; each may be unavailable and then reads ""
    // Generated once per data folder and kept in its file "device_id".
    static std::string UniqueId();
    static void SetUniqueIdAvailable(bool available);
    static std::string Model();  // e.g. "Linux x86_64"
    static std::string Name();
    static void SetModel(std::string v);
    static void SetName(std::string v);
    static int ProcessorCount();
    static int SystemMemoryMB();
    // Kind of device ("Handheld", "Desktop", ...), operating-system family ("Linux", "Other", ...)
    // and the processor's description, as the SDK reports them.
    static std::string DeviceType();
    static std::string OperatingSystemFamily();
    static std::string ProcessorType();
    static void SetDeviceType(std::string v);
    static void SetOperatingSystemFamily(std::string v);
    static void SetProcessorType(std::string v);
    // Below 0 (the default): what the host reports.
    static void SetProcessorCount(int v);
    static void SetSystemMemoryMB(int v);

    // ---- screen sleep (seconds, or kNeverSleep / kSystemSleep); stored only
    static int SleepTimeout();
    static void SetSleepTimeout(int value);

    // ---- vibration: recorded; the game decides whether to vibrate
    static void Vibrate(int milliseconds);
    static const std::vector<int>& Vibrations();
    static void ClearVibrations();

    // ---- links: https, http (with a host) and mailto only; anything else is refused with a
    // log line. Accepted links are recorded and passed to the opener hook, if one is set.
    static bool OpenURL(std::string_view url);
    static bool IsAllowedURL(std::string_view url);
    static const std::vector<std::string>& OpenedURLs();
    static void SetURLOpener(std::function<void(const std::string&)> opener);
};

}  // namespace engine
