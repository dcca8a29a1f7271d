#include "sdk/DomainHelper.h"

#include "engine/AddressCheck.h"
#include "engine/Log.h"
#include "sdk/RovaBehaviour.h"

namespace Rova::Utilities {

namespace {
struct Hosts {
    // stored
    std::string game, rovaProd, rovaDev, sso, ads, analytic, sessionTime;
    // live
    std::string liveSSO, liveRova, liveGame, liveAds, liveAnalytic, liveSessionTime;
    std::string config;
};

Hosts& H() {
    static Hosts hosts;
    return hosts;
}

// A base address without its trailing slashes, when the check allows it; otherwise "".
std::string Checked(const std::string& name, const std::string& url) {
    if (url.empty()) return {};
    std::string why;
    if (!engine::AddressCheck::IsAllowed(url, &why)) {
        engine::Log::Error("[Rova] host " + name + " refused: " + why);
        return {};
    }
    std::string out = url;
    while (!out.empty() && out.back() == '/') out.pop_back();
    return out;
}

void Replace(std::string& stored, const char* name, const std::optional<std::string>& value) {
    if (!value || value->empty()) return;
    std::string ok = Checked(name, *value);
    if (!ok.empty()) stored = ok;
}

bool IsMessagePack() {
    auto* core = Core::RovaBehaviour::GetInstance();
    return !core || core->GetRequestContentType() == Core::RequestContentType::MessagePack;
}
}  // namespace

bool DomainHelper::SetHostByName(Models::DomainConfig& hosts, const std::string& assignment) {
    auto eq = assignment.find('=');
    if (eq == std::string::npos) return false;
    std::string name = assignment.substr(0, eq), url = assignment.substr(eq + 1);
    if (name == "sso") hosts.sso = url;
    else if (name == "main") hosts.rovaProd = url;
    else if (name == "dev") hosts.rovaDev = url;
    else if (name == "game") hosts.game = url;
    else if (name == "ads") hosts.ads = url;
    else if (name == "analytic") hosts.rovaAnalytic = url;
    else if (name == "sessionTime") hosts.rovaSessionTime = url;
    else return false;
    return true;
}

void DomainHelper::SetHosts(const Models::DomainConfig& production, const std::string& configHost) {
    Hosts& h = H();
    h = Hosts{};
    h.game = Checked("game", production.game.value_or(""));
    h.rovaProd = Checked("rovaProd", production.rovaProd.value_or(""));
    h.rovaDev = Checked("rovaDev", production.rovaDev.value_or(""));
    h.sso = Checked("sso", production.sso.value_or(""));
    h.ads = Checked("ads", production.ads.value_or(""));
    h.analytic = Checked("rovaAnalytic", production.rovaAnalytic.value_or(""));
    h.sessionTime = Checked("rovaSessionTime", production.rovaSessionTime.value_or(""));
    h.config = Checked("config", configHost);
    SetDomain(Models::Environment::Production);
}

void DomainHelper::Reset() { H() = Hosts{}; }

void DomainHelper::SetDomain(Models::Environment environment) {
    Hosts& h = H();
    switch (environment) {
        case Models::Environment::Production:
            h.liveSSO = h.sso;
            h.liveRova = h.rovaProd;
            h.liveGame = h.game;
            h.liveAds = h.ads;
            h.liveAnalytic = h.analytic;
            h.liveSessionTime = h.sessionTime;
            break;
        case Models::Environment::Development:
            h.liveSSO = h.liveRova = h.liveGame = h.liveAds = h.liveAnalytic = h.liveSessionTime = h.rovaDev;
            break;
        default: break;
    }
}

void DomainHelper::SetDomain(const Models::DomainConfig& domains) {
    Hosts& h = H();
    Replace(h.game, "game", domains.game);
    Replace(h.rovaProd, "rovaProd", domains.rovaProd);
    Replace(h.rovaDev, "rovaDev", domains.rovaDev);
    Replace(h.sso, "sso", domains.sso);
    Replace(h.ads, "ads", domains.ads);
    Replace(h.analytic, "rovaAnalytic", domains.rovaAnalytic);
    Replace(h.sessionTime, "rovaSessionTime", domains.rovaSessionTime);
}

std::string DomainHelper::GetLoginUrl() {
    return FormatUrl(H().liveSSO, IsMessagePack() ? "/api/auth/sdk/login" : "/api/auth/login");
}

std::string DomainHelper::GetLogEventUrl() {
    return FormatUrl(H().liveAnalytic, IsMessagePack() ? "/api/analytic/log/event/batch" : "/api/analytic/log/eventbatch");
}

std::string DomainHelper::GetConfigUrl() { return FormatUrl(H().config, "/api/config"); }

const std::string& DomainHelper::DomainSSO() { return H().liveSSO; }
const std::string& DomainHelper::DomainRova() { return H().liveRova; }
const std::string& DomainHelper::DomainGame() { return H().liveGame; }
const std::string& DomainHelper::DomainAds() { return H().liveAds; }
const std::string& DomainHelper::DomainAnalytic() { return H().liveAnalytic; }
const std::string& DomainHelper::DomainSessionTime() { return H().liveSessionTime; }
const std::string& DomainHelper::DomainRovaConfig() { return H().config; }

Models::DomainConfig DomainHelper::StoredHosts() {
    const Hosts& h = H();
    Models::DomainConfig d;
    d.game = h.game;
    d.rovaProd = h.rovaProd;
    d.rovaDev = h.rovaDev;
    d.sso = h.sso;
    d.ads = h.ads;
    d.rovaAnalytic = h.analytic;
    d.rovaSessionTime = h.sessionTime;
    return d;
}

}  // namespace Rova::Utilities
