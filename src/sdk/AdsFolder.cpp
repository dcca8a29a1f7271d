#include "sdk/AdsFolder.h"

#include "engine/DataFolder.h"
#include "engine/Log.h"

namespace Rova::Ads {

std::string AdsFolder::Path() { return engine::DataFolder::Path() + "/adinhouse"; }

std::optional<std::string> AdsFolder::FileName(std::string_view name) {
    size_t cut = name.find_last_of("/\\");
    std::string_view last = cut == std::string_view::npos ? name : name.substr(cut + 1);
    if (last.empty() || last == "." || last == "..") return std::nullopt;
    if (last.find('\0') != std::string_view::npos) return std::nullopt;
    return std::string(last);
}

std::optional<std::string> AdsFolder::Join(const std::string& folder, std::string_view name) {
    auto file = FileName(name);
    if (!file) {
        engine::Log::Error("[RovaAds] creative name refused: it names no file");
        return std::nullopt;
    }
    return folder + "/" + *file;
}

}  // namespace Rova::Ads
