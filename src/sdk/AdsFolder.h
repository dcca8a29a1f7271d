#pragma once
#include <optional>
#include <string>
#include <string_view>

namespace Rova::Ads {

// Where in-house creatives are kept: "adinhouse" in the app's data folder. Names come from the
// ad server, so only their last path part is used and nothing can point outside the folder.
class AdsFolder {
public:
    AdsFolder() = delete;
    static std::string Path();
    // The last path part of `name` ('/' and '\' both split); nullopt for "", "." and "..".
    static std::optional<std::string> FileName(std::string_view name);
    // `folder` joined with FileName(name), or nullopt (one log line) when the name is refused.
    static std::optional<std::string> Join(const std::string& folder, std::string_view name);
};

}  // namespace Rova::Ads
