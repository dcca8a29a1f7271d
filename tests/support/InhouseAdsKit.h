#pragma once
// The SDK logged in against the loopback publisher, whose ad host answers the in-house ad
// endpoints with what the test sets: the configuration, a campaign per ad kind, the source
// choice and creative files to download. Show and click reports are kept as they came.
#include <algorithm>
#include <map>
#include <mutex>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/Prefs.h"
#include "sdk/AdInhouseController.h"
#include "sdk/InhouseAdsSceneBuilder.h"
#include "support/ImageBytes.h"
#include "support/RovaLoopbackKit.h"

namespace testsupport {

struct AdReport {
    std::string campId;
    int act = 0;
    int type = 0;
    bool operator==(const AdReport&) const = default;
};

class InhouseAdsKit {
public:
    InhouseAdsKit() {
        rova.core->SetAccessToken("tok");
        auto& ads = rova.server.ads;
        ads.Route("/api/ads/config", [this](const PublisherRequest&) {
            std::lock_guard lock(mutex_);
            return PublisherReply::Json(configJson_);
        });
        ads.Route("/api/ads/load", [this](const PublisherRequest& r) {
            std::lock_guard lock(mutex_);
            int type = std::atoi(r.query.substr(r.query.find('=') + 1).c_str());
            loads_.push_back(type);
            auto it = campaigns_.find(type);
            return PublisherReply::Json(it == campaigns_.end() ? "{}" : it->second);
        });
        ads.Route("/api/ads/interact", [this](const PublisherRequest& r) {
            std::lock_guard lock(mutex_);
            auto body = nlohmann::json::parse(r.body, nullptr, false);
            if (body.is_object())
                reports_.push_back({body.value("campId", ""), body.value("act", 0), body.value("type", 0)});
            return PublisherReply::Text("1");
        });
        ads.Route("/api/ads/getAdSource", [this](const PublisherRequest&) {
            std::lock_guard lock(mutex_);
            ++sourceAsks_;
            return source_;
        });
    }

    void SetConfig(std::string json) {
        std::lock_guard lock(mutex_);
        configJson_ = std::move(json);
    }
    void SetSource(PublisherReply reply) {
        std::lock_guard lock(mutex_);
        source_ = std::move(reply);
    }
    // A campaign of one creative of `type`, served at "/files/<name>" with `bytes`.
    void OfferCreative(int type, const std::string& campaignId, const std::string& name, std::string bytes = PngBytes(100, 100),
                       const std::string& link = "https://store.example/app") {
        Serve("/files/" + name, std::move(bytes));
        nlohmann::json item = {{"type", type}, {"url", rova.server.ads.Url("/files/" + name)}, {"name", name}, {"installLink", link}};
        SetCampaign(type, nlohmann::json{{"id", campaignId}, {"ads", nlohmann::json::array({item})}}.dump());
    }
    void SetCampaign(int type, std::string json) {
        std::lock_guard lock(mutex_);
        campaigns_[type] = std::move(json);
    }
    void Serve(const std::string& path, std::string bytes) {
        rova.server.ads.Route(path, [bytes](const PublisherRequest&) {
            PublisherReply r = PublisherReply::Status(200, "OK", bytes);
            r.contentType = "application/octet-stream";
            return r;
        });
    }
    // The kinds asked for, sorted: requests sent together may arrive in any order.
    std::vector<int> Loads() const {
        std::lock_guard lock(mutex_);
        std::vector<int> sorted = loads_;
        std::sort(sorted.begin(), sorted.end());
        return sorted;
    }
    std::vector<AdReport> Reports() const {
        std::lock_guard lock(mutex_);
        return reports_;
    }
    int SourceAsks() const {
        std::lock_guard lock(mutex_);
        return sourceAsks_;
    }
    void ClearSeen() {
        std::lock_guard lock(mutex_);
        loads_.clear();
        reports_.clear();
        sourceAsks_ = 0;
    }
    // How many requests of each creative file arrived.
    size_t Downloads(const std::string& name) const {
        size_t n = 0;
        for (auto& r : rova.server.ads.Requests()) n += r.path == "/files/" + name;
        return n;
    }

    // The controller with its view templates, started (its first frame has run) and settled.
    Rova::AdInhouseController* StartController() {
        auto* c = Rova::Ads::InhouseAdsSceneBuilder::Controller();
        rova.Settle();
        return c;
    }
    std::string AdsFolder() const { return rova.data.Path() + "/adinhouse"; }

    RovaLoopbackKit rova;

private:
    mutable std::mutex mutex_;
    std::string configJson_ = R"({"fileLimitCount":60,"enableFirstRequestAds":true})";
    std::map<int, std::string> campaigns_;
    std::vector<int> loads_;
    std::vector<AdReport> reports_;
    PublisherReply source_ = PublisherReply::Text("1");
    int sourceAsks_ = 0;
};

}  // namespace testsupport
