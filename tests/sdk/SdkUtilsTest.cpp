#include <gtest/gtest.h>

#include <memory>

#include "engine/DateTime.h"
#include "engine/Device.h"
#include "engine/Log.h"
#include "engine/WallClock.h"
#include "foundation/Extensions.h"
#include "sdk/Utils.h"
#include "sdk/glue/Utils.h"

using engine::DateTime;

TEST(SdkUtils, UtcOffsetTextKeepsWholeHours) {
    auto clock = std::make_shared<engine::ManualWallClock>();
    engine::WallClock::Install(clock);
    const struct {
        double hours;
        const char* text;
    } cases[] = {{7, "7"}, {-5, "-5"}, {5.5, "5"}, {-3.5, "-3"}, {0, "0"}, {14, "14"}};
    for (auto& c : cases) {
        clock->SetOffset(c.hours * 3600);
        EXPECT_EQ(Rova::Utilities::Utils::GetUtcOffsetString(), c.text) << c.hours;
        EXPECT_DOUBLE_EQ(Rova::Utilities::Utils::GetUtcOffsetNow(), c.hours * 3600);
    }
    engine::WallClock::Install(nullptr);
}

TEST(SdkUtils, PackageNameIsEmptyOnTheWeb) {
    engine::Device::SetPackageId("com.example.garden");
    EXPECT_EQ(Rova::Utilities::Utils::GetPackageName(), "com.example.garden");
    engine::Device::SetPlatform(engine::Device::Platform::Web);
    EXPECT_EQ(Rova::Utilities::Utils::GetPackageName(), "");
    engine::Device::Reset();
}

TEST(SdkGlueUtils, TheGlueNamesTheGamesOwnHelpers) {
    using Rova::Glue::Utils;
    EXPECT_EQ(Utils::FormatTime(59), "59:00");
    EXPECT_EQ(Utils::FormatTime(61), "1:01:00");
    EXPECT_EQ(Utils::FormatTimeSecond(3661), "1:01:01");
    EXPECT_EQ(Utils::GetHours(7322.9), 2);
    EXPECT_EQ(Utils::GetMinutes(7322.9), 2);
    EXPECT_EQ(Utils::GetSeconds(7322.9), 2);
    DateTime d = DateTime::FromCivil(2000, 1, 2, 0, 0, 1.5);
    EXPECT_DOUBLE_EQ(Utils::ConvertToUnixTime(d), 86401.5);
    EXPECT_EQ(Utils::ConvertFromUnixTime(86401.5).Ticks(), d.Ticks());
    EXPECT_EQ(Utils::GenerateSHA256NonceFromRawNonce("abc"),
              "ba7816bf8f01cfea414140de5dae2223b00361a396177a9cb410ff61f20015ad");
    std::string x = Utils::XOROperator("garden", "k");
    EXPECT_NE(x, "garden");
    EXPECT_EQ(Utils::XOROperator(x, "k"), "garden");

    auto nonce = Utils::GenerateRandomString(10);
    ASSERT_TRUE(nonce);
    ASSERT_EQ(nonce->size(), 10u);
    for (char c : *nonce) EXPECT_NE(Extensions::NonceCharset.find(c), std::string_view::npos) << c;
    EXPECT_EQ(Extensions::NonceCharset.find('W'), std::string_view::npos);
    engine::Log::Clear();
    EXPECT_FALSE(Utils::GenerateRandomString(0));
    EXPECT_TRUE(engine::Log::Contains("Expected nonce to have positive length"));
}
