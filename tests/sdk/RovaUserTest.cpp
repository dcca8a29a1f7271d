#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "engine/Log.h"
#include "sdk/RovaUser.h"

using Rova::Models::Property;
using Rova::Models::PropertyPreset;
using Rova::Models::PropertyPresetName;
using Rova::Users::PropertyMap;
using Rova::Users::RovaUser;

TEST(RovaUserProperties, PresetNamesAreTheKeyTexts) {
    EXPECT_EQ(PropertyPresetName(PropertyPreset::name), "name");
    EXPECT_EQ(PropertyPresetName(PropertyPreset::fcmToken), "fcmToken");
    EXPECT_EQ(int(PropertyPreset::fcmToken), 7);
    EXPECT_EQ(PropertyPresetName(PropertyPreset::receiveData), "receiveData");
    EXPECT_EQ(PropertyPresetName(PropertyPreset(99)), "");
}

TEST(RovaUserProperties, SetsAreQueuedAndTheLatestWins) {
    RovaUser::ClearQueue();
    RovaUser::SetUserProperties({Property(PropertyPreset::lang, "vn"), Property(PropertyPreset::lang, "en"),
                                 Property(PropertyPreset::rovaid, 12)});
    ASSERT_TRUE(RovaUser::HasQueuedParams());
    EXPECT_EQ(RovaUser::QueueParams(), (PropertyMap{{"lang", "en"}, {"rovaid", 12}}));
    RovaUser::SetUserProperties({Property(PropertyPreset::fcmToken, "t")});
    EXPECT_EQ(RovaUser::QueueParams(), (PropertyMap{{"fcmToken", "t"}})) << "deferred sets are not merged";
    EXPECT_EQ(RovaUser::DeferredSetCount(), 2);
    RovaUser::ClearQueue();
    EXPECT_FALSE(RovaUser::HasQueuedParams());
}

TEST(RovaUserProperties, RequestBodyDropsInvalidEntriesOnly) {
    engine::Log::Clear();
    std::string body = RovaUser::ToRequestBody(
        {{"", "x"}, {"name", "a|b"}, {"lang", "a|b"}, {"avatar", "ok"}, {"scene", 3}});
    EXPECT_EQ(nlohmann::json::parse(body), nlohmann::json({{"lang", "a|b"}, {"avatar", "ok"}, {"scene", 3}}));
    EXPECT_EQ(engine::Log::Count("Property name is null or empty!!"), 1u);
    EXPECT_EQ(engine::Log::Count("Invalid character in a|b"), 1u);
    EXPECT_EQ(RovaUser::ToRequestBody({}), "{}");
}
