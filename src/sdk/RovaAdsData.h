/*
 * Carries what is needed to show a creative and follow its link, from the store's slots to the
 * icon and the event log.
 */
#pragma once
#include <string>

#include "sdk/RovaAdsType.h"

namespace Rova::Models {

// One downloaded creative ready to show.
struct RovaAdsData {
    std::string id;  // the campaign's
    Ads::RovaAdsType type = Ads::RovaAdsType::Icon;
    std::string fileName;
    std::string urlRedirect;
    // RovaAdsStore drops a stored record unless this is the ad folder, a slash and the file name.
    std::string filePath;

    RovaAdsData() = default;
    RovaAdsData(std::string id, Ads::RovaAdsType type, std::string fileName, std::string urlRedirect, std::string filePath)
        : id(std::move(id)), type(type), fileName(std::move(fileName)), urlRedirect(std::move(urlRedirect)),
          filePath(std::move(filePath)) {}

    // The file is on disk.
    bool IsAdsAvaiable() const;
    const std::string& GetAdsPath() const { return filePath; }

    static constexpr const char* FullName = "Rova.Models.RovaAdsData";
    template <class V>
    void Fields(V& v) {
        // These strings are the keys of the written form; a renamed key no longer matches records
        // written before.
        v("id", id); v("type", type); v("fileName", fileName); v("urlRedirect", urlRedirect); v("filePath", filePath);
    }
};

}  // namespace Rova::Models
