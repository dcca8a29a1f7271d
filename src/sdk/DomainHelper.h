#pragma once
#include <string>

#include "sdk/DomainConfig.h"
#include "sdk/Environment.h"

namespace Rova::Utilities {

// Base addresses of the publisher's hosts and the URLs built on them. Stored hosts are the
// production values (or what a configuration reply moved them to); live hosts are what requests
// use, chosen by environment. Every host passes the shared address check before it is kept.
class DomainHelper {
public:
    DomainHelper() = delete;

    // The build's hosts (from the SDK settings): stored and live hosts start from them, and the
    // configuration host is fixed from here on. A host the address check refuses is left empty,
    // with one error line, so requests to it fail instead of going somewhere unexpected.
    static void SetHosts(const Models::DomainConfig& production, const std::string& configHost);
    // One "name=URL" host of a command line (sso, main, dev, game, ads, analytic, sessionTime)
    // into a host record; false for any other name or text without '='.
    static bool SetHostByName(Models::DomainConfig& hosts, const std::string& assignment);
    // Back to no hosts at all (tests and a new run).
    static void Reset();

    // Points the live hosts at an environment; any other value changes nothing.
    static void SetDomain(Models::Environment environment);
    // Replaces a stored host only when the record names it with an address the check allows;
    // absent, empty or refused values keep the stored host (a refused one is logged).
    static void SetDomain(const Models::DomainConfig& domains);

    static std::string FormatUrl(const std::string& domain, const std::string& api) { return domain + api; }
    // Read the content-type mode of the registered core (MessagePack without one).
    static std::string GetLoginUrl();
    static std::string GetLogEventUrl();
    static std::string GetConfigUrl();

    // Live hosts.
    static const std::string& DomainSSO();
    static const std::string& DomainRova();
    static const std::string& DomainGame();
    static const std::string& DomainAds();
    static const std::string& DomainAnalytic();
    static const std::string& DomainSessionTime();
    static const std::string& DomainRovaConfig();
    // Stored hosts, as a record.
    static Models::DomainConfig StoredHosts();
};

}  // namespace Rova::Utilities
