/*
 * Sends ad impressions through the static tracking functions and reads back what reached two
 * recording services, one for analytics events and one for attribution revenue. The fixture
 * installs both services before each test and resets them afterwards, so one test's events don't
 * leak into the next. Getters handed to the trackers note their name in a shared list when they
 * are called, which reveals whether and in what order they were read. The value helpers look only
 * at the first analytics event, so a test that wants them for a later impression has to clear the
 * events first.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <variant>
#include <vector>

#include "ads/AdmobMediationTracking.h"
#include "ads/AdmobNativeAdTracking.h"
#include "ads/MAXImpressionTracking.h"
#include "engine/Log.h"
#include "services/LocalAnalyticsEvents.h"
#include "services/LocalAttribution.h"
#include "services/Services.h"

using services::AnalyticsParameter;

namespace {

struct Revenue : ::testing::Test {
    std::shared_ptr<services::LocalAnalyticsEvents> analytics = std::make_shared<services::LocalAnalyticsEvents>();
    std::shared_ptr<services::LocalAttribution> attribution = std::make_shared<services::LocalAttribution>();
    std::vector<std::string> asked;  // getters in the order they were read
    // The name is recorded when the getter is called, not when it is made, so a getter that is
    // passed but never read leaves no trace. It captures the fixture, so it must not be called
    // after the test has ended.
    TextGetter Getter(std::string name, std::string value) {
        return [this, name, value] {
            asked.push_back(name);
            return value;
        };
    }
    void SetUp() override {
        services::Services::SetAnalyticsEvents(analytics);
        services::Services::SetAttribution(attribution);
        // The log is static and keeps earlier lines, which could otherwise satisfy a later
        // Contains check.
        engine::Log::Clear();
    }
    void TearDown() override { services::Services::Reset(); }

    // Throws, and so fails the test, when there is no event, when the index is past the end, or
    // when the parameter holds a number instead of text.
    std::string Text(size_t i) const { return std::get<std::string>(analytics->Events().at(0).parameters.at(i).value); }
    // Index 4 is "value" in the parameter order checked below, the one parameter of the six that
    // is stored as a double.
    double Value() const { return std::get<double>(analytics->Events().at(0).parameters.at(4).value); }
};

// With unreadable set, reading the source name fails whatever source says, and the trackers then
// report "na".
services::MobileAd Ad(std::string source = "Pangle", bool unreadable = false) {
    services::MobileAd ad;
    ad.response = services::MobileAd::ResponseInfo{services::MobileAd::AdapterResponseInfo{source, unreadable}};
    return ad;
}

}  // namespace

TEST_F(Revenue, AMediationImpressionGoesToAnalyticsAttributionAndTheSdk) {
    const services::AdImpression info{"Mintegral", "unit-7", "REWARDED", "", 0.02};
    MAXImpressionTracking::LogImpression(&info, Getter("level", "4"), Getter("group", "g"), Getter("sub", "s"),
                                         Getter("user", "1_0"));
    ASSERT_EQ(analytics->Events().size(), 1u);
    const auto& e = analytics->Events()[0];
    EXPECT_EQ(e.name, "ad_impression");
    std::vector<std::string> names;
    for (const auto& p : e.parameters) names.push_back(p.name);
    EXPECT_EQ(names, (std::vector<std::string>{"ad_platform", "ad_source", "ad_unit_name", "ad_format", "value",
                                               "currency"}));
    EXPECT_EQ(Text(0), "AppLovin");
    EXPECT_EQ(Text(1), "Mintegral");
    EXPECT_EQ(Text(2), "unit-7");
    EXPECT_EQ(Text(3), "REWARDED");
    EXPECT_DOUBLE_EQ(Value(), 0.02);
    EXPECT_EQ(Text(5), "USD");
    ASSERT_EQ(attribution->Revenue().size(), 1u);
    const auto& r = attribution->Revenue()[0];
    EXPECT_EQ(r.source, "applovin_max_sdk");
    EXPECT_EQ(r.network, "Mintegral");
    EXPECT_EQ(r.unit, "unit-7");
    EXPECT_EQ(r.currency, "USD");
    EXPECT_DOUBLE_EQ(r.revenue, 0.02);
    EXPECT_EQ(r.placement, "");  // an empty placement is not set
    // All four getters are read once, in argument order, although none of their values goes into
    // the analytics event.
    EXPECT_EQ(asked, (std::vector<std::string>{"level", "group", "sub", "user"}));

    const services::AdImpression placed{"Mintegral", "unit-7", "INTER", "home", 0.01};
    // Without getters the analytics event and the revenue are still sent. The first revenue entry
    // is still in the list, so this one is at index 1.
    MAXImpressionTracking::LogImpression(&placed, nullptr, nullptr, nullptr, nullptr);
    EXPECT_EQ(attribution->Revenue().at(1).placement, "home");
}

TEST_F(Revenue, NoImpressionSendsNothingAndNoLevelGetterSkipsOnlyTheSdk) {
    // A null impression ends the call before the level getter is read, even though one was given.
    MAXImpressionTracking::LogImpression(nullptr, Getter("level", "1"), nullptr, nullptr, nullptr);
    EXPECT_TRUE(analytics->Events().empty());
    EXPECT_TRUE(attribution->Revenue().empty());
    EXPECT_TRUE(asked.empty());

    const services::AdImpression info{"Mintegral", "unit-7", "REWARDED", "", 0.02};
    // Only the level getter decides whether the SDK log is made: it is missing here, so the user
    // getter stays unread although it was passed.
    MAXImpressionTracking::LogImpression(&info, nullptr, nullptr, nullptr, Getter("user", "0_0"));
    EXPECT_EQ(analytics->Events().size(), 1u);
    EXPECT_EQ(attribution->Revenue().size(), 1u);
    EXPECT_TRUE(asked.empty());  // the SDK log is skipped, so no getter is read
}

TEST_F(Revenue, MobileAdsPaidEventsByKind) {
    struct Case {
        const char* kind;
        // The three functions share this signature. A call through a pointer gets no default
        // arguments, so the loop passes all four getters itself, with {} for an empty one.
        void (*log)(const services::MobileAd*, const services::AdValue*, const TextGetter&, const TextGetter&,
                    const TextGetter&, const TextGetter&);
        const char* unitName;
        const char* format;
    };
    const Case cases[] = {{"app open", &AdmobMediationTracking::LogImpression, "App Open Ads", "app_open"},
                          {"native", &AdmobNativeAdTracking::LogImpression, "Native Ad", "native_ad"},
                          {"collapsible", &AdmobMediationTracking::LogImpressionCollapsibleBanner,
                           "Collapsible Banner", "collapsible_banner"}};
    for (const Case& c : cases) {
        // Text and Value read event 0, so the previous case's event has to go. The attribution
        // list is not cleared, which is why the newest entry is taken with back() below.
        analytics->Clear();
        const auto ad = Ad();
        const services::AdValue value{1500, "EUR"};
        c.log(&ad, &value, Getter("level", "2"), {}, {}, {});
        ASSERT_EQ(analytics->Events().size(), 1u) << c.kind;
        EXPECT_EQ(Text(0), "Google AdMob");
        EXPECT_EQ(Text(1), "Pangle");
        EXPECT_EQ(Text(2), c.unitName);
        EXPECT_EQ(Text(3), c.format);
        // 1500 millionths are 0.0015. The nearest float to that, widened to double, is
        // 0.001500000013038516, so an exact comparison shows that the conversion goes through
        // float.
        EXPECT_EQ(Value(), 0.001500000013038516);  // single precision, widened
        EXPECT_EQ(Text(5), "EUR");
        const auto& r = attribution->Revenue().back();
        EXPECT_EQ(r.source, "admob_sdk");
        EXPECT_EQ(r.unit, c.format);  // the format text, not the display name
        EXPECT_EQ(r.revenue, 0.001500000013038516);
    }
    // Same rounding on a larger amount: 1234567 / 1000000 is 1.234567 and becomes
    // 1.2345670461654663 as a float.
    EXPECT_EQ(AdmobMediationTracking::GetAdmobRevenue(1234567), 1.2345670461654663);
}

TEST_F(Revenue, AMobileAdWithoutInformationSendsNothingAndAnUnreadableSourceIsNa) {
    const services::AdValue value{1500, "USD"};
    // Four ways to lack information, each of which must send nothing: no response at all, a
    // response without an adapter, a null value and a null ad.
    services::MobileAd bare;
    AdmobMediationTracking::LogImpression(&bare, &value);
    services::MobileAd noAdapter;
    noAdapter.response = services::MobileAd::ResponseInfo{};
    AdmobMediationTracking::LogImpression(&noAdapter, &value);
    const auto ad = Ad();
    AdmobMediationTracking::LogImpression(&ad, nullptr);
    AdmobMediationTracking::LogImpression(nullptr, &value);
    EXPECT_TRUE(analytics->Events().empty());
    EXPECT_TRUE(attribution->Revenue().empty());

    const auto unreadable = Ad("x", true);
    // Unlike missing information, an unreadable source name doesn't stop the impression: both
    // services still get it, with "na" as the source, and the error is logged.
    AdmobMediationTracking::LogImpression(&unreadable, &value);
    ASSERT_EQ(analytics->Events().size(), 1u);
    EXPECT_EQ(Text(1), "na");
    EXPECT_EQ(attribution->Revenue().at(0).network, "na");
    EXPECT_TRUE(engine::Log::Contains("Get AdsSourceName Error: "));
}
