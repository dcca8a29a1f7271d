#pragma once
#include <string>
#include <string_view>

// Addresses the settings, rate and feedback popups open. They are settings of the build: the
// privacy page and the support address are empty until the publisher supplies them, and a link
// that has no address is not opened (one log line).
struct AppLinks {
    // The store page is this address with "?id=" and the package id.
    static inline std::string StorePageUrl = "https://play.google.com/store/apps/details";
    static inline std::string PrivacyPolicyUrl;
    static inline std::string SupportEmail;

    // The store page of `packageId`.
    static std::string StorePage(std::string_view packageId);
    // "mailto:" + address + "?subject=" + subject + "&body=" + body, subject and body
    // percent-encoded (a blank becomes %20).
    static std::string MailTo(std::string_view address, std::string_view subject, std::string_view body);
    // The support mail's subject: product, version, device id and model, with `dropped` removed.
    static std::string SupportSubject(std::string_view dropped);
    // Opens `url` through the device, or logs why not when `what` has no address.
    static bool Open(const std::string& url, bool hasAddress, const char* what);
};
