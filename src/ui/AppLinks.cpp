/*
 * Builds the store and mail addresses and hands them to the device; Open is the one place that
 * checks whether an address was set.
 */
#include "ui/AppLinks.h"

#include "engine/Device.h"
#include "engine/HttpEncoding.h"
#include "engine/Log.h"

std::string AppLinks::StorePage(std::string_view packageId) {
    return StorePageUrl + "?id=" + engine::HttpEncoding::EncodeQueryValue(packageId);
}

std::string AppLinks::MailTo(std::string_view address, std::string_view subject, std::string_view body) {
    return "mailto:" + std::string(address) + "?subject=" + engine::HttpEncoding::EncodeQueryValue(subject) +
           "&body=" + engine::HttpEncoding::EncodeQueryValue(body);
}

std::string AppLinks::SupportSubject(std::string_view dropped) {
    std::string s = engine::Device::ProductName() + "_Ver:" + engine::Device::Version() + "_User:" +
                    engine::Device::UniqueId() + "_Device:" + engine::Device::Model();
    // An empty `dropped` would match at every position and erase nothing, so the loop would never
    // end.
    if (!dropped.empty())
        for (size_t at = s.find(dropped); at != std::string::npos; at = s.find(dropped, at)) s.erase(at, dropped.size());
    return s;
}

bool AppLinks::Open(const std::string& url, bool hasAddress, const char* what) {
    // The caller judges `hasAddress`, because a built "mailto:" text is not empty even when its
    // address is.
    if (!hasAddress) {
        engine::Log::Warning(std::string("[AppLinks] no ") + what + " address is set; nothing opened");
        return false;
    }
    return engine::Device::OpenURL(url);
}
