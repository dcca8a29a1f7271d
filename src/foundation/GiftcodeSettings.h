#pragma once
#include <string>

// Settings of the gift-code check. The log server must be reached over https; plain http is
// accepted only for a server on this machine (tests).
struct GiftcodeSettings {
    // Scheme and host of the publisher's log server; empty until the publisher supplies it.
    static inline std::string LogServerBaseUrl;
    static constexpr const char* Path = "/api/giftcode/check";
    // The app's id at the gift-code back end (24 hex digits); a placeholder until supplied.
    static inline std::string AppId = "000000000000000000000000";
    static inline int isTest = 1;
    static inline int TimeoutSeconds = 15;

    static std::string Url() { return LogServerBaseUrl + Path; }
};
