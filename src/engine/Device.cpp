#include "engine/Device.h"

#include <sys/utsname.h>
#include <unistd.h>

#include <algorithm>
#include <cctype>
#include <fstream>
#include <iterator>
#include <random>
#include <thread>

#include "engine/AppIdentity.h"
#include "engine/DataFolder.h"
#include "engine/FileUtil.h"
#include "engine/Log.h"

namespace engine {

namespace {
constexpr const char* kIdFile = "device_id";

struct DeviceState {
    Device::Platform platform = Device::Platform::Android;
    Device::Reachability reachability = Device::Reachability::Any;
    std::string version = "1.0.0";
    std::string product;  // the app's names, from AppIdentity
    std::string package;
    std::string model;
    std::string name;
    std::string deviceType = "Desktop";
    std::string osFamily = "Linux";
    std::string processorType;
    int processorCount = -1;
    int memoryMB = -1;
    bool idAvailable = true;
    std::string id;
    unsigned idGeneration = ~0u;
    int sleepTimeout = Device::kSystemSleep;
    std::vector<int> vibrations;
    std::vector<std::string> urls;
    std::function<void(const std::string&)> opener;
};

std::string HostModel() {
    utsname u{};
    if (::uname(&u) != 0) return {};
    return std::string(u.sysname) + " " + u.machine;
}

std::string HostName() {
    char buf[256] = {};
    if (::gethostname(buf, sizeof buf - 1) != 0) return {};
    return buf;
}

std::string HostProcessor() {
    // /proc files report a size of 0, so read them as a stream.
    std::ifstream in("/proc/cpuinfo");
    std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    size_t at = text.find("model name");
    if (at == std::string::npos) return {};
    size_t colon = text.find(':', at), end = text.find('\n', at);
    if (colon == std::string::npos || (end != std::string::npos && colon > end)) return {};
    std::string value = text.substr(colon + 1, end == std::string::npos ? std::string::npos : end - colon - 1);
    size_t b = value.find_first_not_of(" \t");
    return b == std::string::npos ? std::string() : value.substr(b);
}

DeviceState Defaults() {
    DeviceState s;
    const AppIdentity app = AppIdentity::Current();
    s.product = app.productName;
    s.package = app.packageId;
    s.model = HostModel();
    s.name = HostName();
    static const std::string processor = HostProcessor();  // the host does not change its processor
    s.processorType = processor;
    return s;
}

DeviceState& State() {
    static DeviceState s = Defaults();
    return s;
}

bool ValidId(const std::string& id) {
    return id.size() == 32 && std::all_of(id.begin(), id.end(), [](unsigned char c) { return std::isxdigit(c); });
}

std::string NewId() {
    std::random_device rd;
    static const char* hex = "0123456789abcdef";
    std::string id;
    for (int i = 0; i < 4; ++i) {
        uint32_t v = rd();
        for (int k = 0; k < 4; ++k) {
            id += hex[(v >> (k * 8 + 4)) & 0xF];
            id += hex[(v >> (k * 8)) & 0xF];
        }
    }
    return id;
}

std::string Lower(std::string_view s) {
    std::string out(s);
    for (auto& c : out) c = char(std::tolower(static_cast<unsigned char>(c)));
    return out;
}
}  // namespace

void Device::Reset() { State() = Defaults(); }

Device::Platform Device::CurrentPlatform() { return State().platform; }
void Device::SetPlatform(Platform p) { State().platform = p; }
std::string Device::PlatformName() {
    switch (State().platform) {
        case Platform::Android: return "Android";
        case Platform::IPhone: return "IPhone";
        case Platform::Web: return "Web";
        case Platform::Other: return "Other";
    }
    return "Other";
}
Device::Reachability Device::InternetReachability() { return State().reachability; }
void Device::SetInternetReachability(Reachability r) { State().reachability = r; }

std::string Device::Version() { return State().version; }
std::string Device::ProductName() { return State().product; }
std::string Device::PackageId() { return State().package; }
void Device::SetVersion(std::string v) { State().version = std::move(v); }
void Device::SetProductName(std::string v) { State().product = std::move(v); }
void Device::SetPackageId(std::string v) { State().package = std::move(v); }

std::string Device::UniqueId() {
    auto& s = State();
    if (!s.idAvailable) return {};
    if (s.idGeneration == DataFolder::Generation() && !s.id.empty()) return s.id;
    std::string path = DataFolder::File(kIdFile);
    std::string id = FileUtil::ReadFirstLine(path);
    if (!ValidId(id)) {
        if (!id.empty()) Log::Warning("[Device] unreadable device id file replaced");
        id = NewId();
        // Kept for this run even if the file cannot be written; the next run then makes another.
        if (!FileUtil::WriteAtomic(path, id)) Log::Error("[Device] device id could not be stored");
    }
    s.id = id;
    s.idGeneration = DataFolder::Generation();
    return s.id;
}
void Device::SetUniqueIdAvailable(bool available) { State().idAvailable = available; }

std::string Device::Model() { return State().model; }
std::string Device::Name() { return State().name; }
void Device::SetModel(std::string v) { State().model = std::move(v); }
void Device::SetName(std::string v) { State().name = std::move(v); }
int Device::ProcessorCount() {
    if (State().processorCount >= 0) return State().processorCount;
    return int(std::thread::hardware_concurrency());
}
int Device::SystemMemoryMB() {
    if (State().memoryMB >= 0) return State().memoryMB;
    long pages = ::sysconf(_SC_PHYS_PAGES), size = ::sysconf(_SC_PAGESIZE);
    if (pages <= 0 || size <= 0) return 0;
    return int((long long)pages * size / (1024 * 1024));
}

void Device::SetProcessorCount(int v) { State().processorCount = v; }
void Device::SetSystemMemoryMB(int v) { State().memoryMB = v; }
std::string Device::DeviceType() { return State().deviceType; }
std::string Device::OperatingSystemFamily() { return State().osFamily; }
std::string Device::ProcessorType() { return State().processorType; }
void Device::SetDeviceType(std::string v) { State().deviceType = std::move(v); }
void Device::SetOperatingSystemFamily(std::string v) { State().osFamily = std::move(v); }
void Device::SetProcessorType(std::string v) { State().processorType = std::move(v); }

int Device::SleepTimeout() { return State().sleepTimeout; }
void Device::SetSleepTimeout(int value) { State().sleepTimeout = value; }

void Device::Vibrate(int milliseconds) { State().vibrations.push_back(milliseconds); }
const std::vector<int>& Device::Vibrations() { return State().vibrations; }
void Device::ClearVibrations() { State().vibrations.clear(); }

bool Device::IsAllowedURL(std::string_view url) {
    // Control characters and spaces never belong in a link; they are how injected text travels.
    for (unsigned char c : url)
        if (c <= 0x20 || c == 0x7F) return false;
    size_t colon = url.find(':');
    if (colon == std::string_view::npos || colon == 0) return false;
    std::string scheme = Lower(url.substr(0, colon));
    std::string_view rest = url.substr(colon + 1);
    if (scheme == "mailto") return !rest.empty();
    if (scheme == "https" || scheme == "http") {
        if (rest.substr(0, 2) != "//") return false;
        std::string_view host = rest.substr(2);
        host = host.substr(0, host.find_first_of("/?#"));
        return !host.empty();
    }
    return false;
}

bool Device::OpenURL(std::string_view url) {
    if (!IsAllowedURL(url)) {
        size_t colon = url.find(':');
        std::string scheme = colon == std::string_view::npos ? std::string() : Lower(url.substr(0, std::min<size_t>(colon, 20)));
        // Only the scheme goes to the log, and only its plain characters.
        for (auto& c : scheme)
            if (!std::isalnum(static_cast<unsigned char>(c)) && c != '+' && c != '-' && c != '.') c = '?';
        if (scheme.empty()) scheme = "none";
        Log::Warning("[Device] refused to open a link (scheme " + scheme + ")");
        return false;
    }
    auto& s = State();
    s.urls.emplace_back(url);
    if (s.opener) {
        auto opener = s.opener;  // the hook may open another link or replace itself
        opener(std::string(url));
    }
    return true;
}
const std::vector<std::string>& Device::OpenedURLs() { return State().urls; }
void Device::SetURLOpener(std::function<void(const std::string&)> opener) { State().opener = std::move(opener); }

}  // namespace engine
