#include <gtest/gtest.h>

#include "engine/JsonUtil.h"
#include "sdk/AppInfo.h"
#include "sdk/ConfigResponse.h"
#include "sdk/EventItem.h"
#include "sdk/JsonHelper.h"
#include "sdk/LoginInfo.h"
#include "sdk/SDKVersion.h"

using engine::JsonUtil;
using namespace Rova::Models;

TEST(SdkJsonForms, EventsKeepParameterOrder) {
    EventItem e("level_log");
    e.AddParameter(Parameter("a", "1"));
    e.AddParameter(Parameter("b", 2.5));
    e.AddParameter(Parameter("a", int64_t(3)));  // replaced: moves to the end
    EXPECT_EQ(JsonUtil::ToText(e),
              R"({"eventName":"level_log","parameters":[{"name":"b","value":"2.5"},{"name":"a","value":"3"}]})");
    EXPECT_EQ(JsonUtil::Read<EventItem>(JsonUtil::ToText(e)), e);
}

TEST(SdkJsonForms, NumbersBecomeText) {
    const struct {
        double value;
        const char* text;
    } cases[] = {{1.5, "1.5"}, {0.0000015, "1.5E-06"}, {1e15, "1E+15"}, {123456.789, "123456.789"}, {-0.25, "-0.25"}, {0, "0"}};
    for (auto& c : cases) EXPECT_EQ(Parameter("x", c.value).value, c.text) << c.value;
    EXPECT_EQ(Parameter("x", int64_t(-9000000000)).value, "-9000000000");
}

TEST(SdkJsonForms, LoginRecordKeepsFieldOrderAndNulls) {
    LoginInfo info;
    info.appId = "app";
    info.loginDate = 5;
    info.sdkVersion = "1.2.3.9";
    info.utcOffset = "7";
    info.countryCode = std::nullopt;
    EXPECT_EQ(JsonUtil::ToText(info),
              R"({"appId":"app","deviceId":"","version":"","os":0,"pkName":"","sdkVersion":"1.2.3.9","deviceName":"",)"
              R"("deviceModel":"","deviceType":"","operatingSystemFamily":"","processorType":"","processorCount":0,)"
              R"("systemMemorySize":0,"userClassify":"","loginDate":5,"countryCode":null,"installChannel":"","utcOffset":"7"})");
    EXPECT_EQ(JsonUtil::Read<LoginInfo>(JsonUtil::ToText(info)), info);
}

TEST(SdkJsonForms, MediationReportStartsEmptyAndTrimsKeys) {
    AppInfo app;
    EXPECT_EQ(JsonUtil::ToText(app),
              R"({"adjustInfo":null,"ironSourceInfo":null,"maxInfo":null,"admobInfo":null,"facebookInfo":null,"packageName":""})");
    app.SetAdjustInfo(AdjustInfo(" tok ", "sandbox", " 4.38 "));
    app.SetFacebookInfo(FacebookInfo{" id", "ct "});
    EXPECT_EQ(JsonUtil::ToText(app.adjustInfo), R"({"appTokenKey":"tok","environment":"sandbox","sdkVersion":"4.38"})");
    EXPECT_EQ(JsonUtil::ToText(app.facebookInfo), R"({"appId":" id","clientToken":"ct "})");
    Mediations::MAXInfo max(" key\n", "12.1", {{"inter", "u1", Mediations::MAXInfo::MAXAdFormat::Interstitial}});
    EXPECT_EQ(JsonUtil::ToText(max), R"({"sdkKey":"key","sdkVersion":"12.1","adUnits":[{"adName":"inter","adUnitId":"u1","adFormat":2}]})");
}

TEST(SdkJsonForms, ConfigurationReplyKeepsDefaultsForMissingKeys) {
    auto c = JsonUtil::Read<ConfigResponse>(R"({"environment":1,"domains":{"sso":"https://sso.example.test"},"extra":3})");
    EXPECT_EQ(c.environment, Environment::Development);
    EXPECT_EQ(c.domains.sso, "https://sso.example.test");
    EXPECT_FALSE(c.domains.game);
    EXPECT_EQ(c.backgroundInterval, 2000);
    EXPECT_EQ(c.backgroundIntervalMax, 5000);
    EXPECT_FALSE(c.enableLogError);
}

TEST(SdkJsonForms, ArraysTravelInsideAnItemsObject) {
    std::vector<Parameter> list{Parameter("a", "1")};
    EXPECT_EQ(Rova::Extension::JsonHelper::ArrayToJsonString(list), R"({"Items":[{"name":"a","value":"1"}]})");
    auto back = Rova::Extension::JsonHelper::ArrayFromJson<Parameter>(R"([{"name":"b","value":"2"}])");
    ASSERT_TRUE(back);
    EXPECT_EQ(*back, (std::vector<Parameter>{Parameter("b", "2")}));
    EXPECT_FALSE(Rova::Extension::JsonHelper::ArrayFromJson<Parameter>("not json"));
}

TEST(SdkJsonForms, VersionReportLeavesUnfilledFieldsAbsentAndNamesTheEngine) {
    SDKVersion v;
    v.rovaSdk = "1.2.3.9";
    v.firebaseSdk = "11.0";
    EXPECT_EQ(JsonUtil::ToText(v),
              R"({"rovaSdk":"1.2.3.9","adjustSdk":null,"ironSourceSdk":null,"maxSdk":null,"admobSdk":null,)"
              R"("firebaseSdk":"11.0","facebookSdk":null,"engineVersion":"2026.1.0"})");
}
