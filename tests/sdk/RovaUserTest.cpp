#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/Device.h"
#include "engine/Log.h"
#include "sdk/RovaUser.h"
#include "support/RovaLoopbackKit.h"

using engine::Device;
using Rova::Models::Property;
using Rova::Models::PropertyPreset;
using Rova::Models::PropertyPresetName;
using Rova::Models::UserProperties;
using Rova::Users::PropertyMap;
using Rova::Users::RovaUser;
using testsupport::PublisherReply;
using testsupport::PublisherRequest;
using testsupport::RovaLoopbackKit;

namespace {

class UserProps : public ::testing::Test {
protected:
    void SetUp() override {
        kit.server.main.Route("/api/user/set", [](const PublisherRequest&) { return PublisherReply::Text("1"); });
    }
    // The property sets the main host took, bodies in arrival order.
    std::vector<std::string> Sets() const { return Bodies("/api/user/set"); }
    std::vector<std::string> Bodies(const std::string& path) const {
        std::vector<std::string> out;
        for (auto& r : kit.server.main.Requests())
            if (r.path == path) out.push_back(r.body);
        return out;
    }
    std::vector<PublisherRequest> Requests(const std::string& path) const {
        std::vector<PublisherRequest> out;
        for (auto& r : kit.server.main.Requests())
            if (r.path == path) out.push_back(r);
        return out;
    }
    void LogIn() { kit.core->SetAccessToken("t0k"); }
    void LogOut() { kit.core->SetAccessToken(""); }
    void Answer(const std::string& path, PublisherReply reply) {
        kit.server.main.Route(path, [reply](const PublisherRequest&) { return reply; });
    }
    static std::string Error(int64_t status, const std::string& text) { return "error " + std::to_string(status) + " " + text; }

    RovaLoopbackKit kit;
};

}  // namespace

TEST(RovaUserProperties, PresetNamesAreTheKeyTexts) {
    EXPECT_EQ(PropertyPresetName(PropertyPreset::name), "name");
    EXPECT_EQ(PropertyPresetName(PropertyPreset::fcmToken), "fcmToken");
    EXPECT_EQ(int(PropertyPreset::fcmToken), 7);
    EXPECT_EQ(PropertyPresetName(PropertyPreset::receiveData), "receiveData");
    EXPECT_EQ(PropertyPresetName(PropertyPreset(99)), "");
}

TEST(RovaUserProperties, WithoutACoreNothingHappens) {
    ASSERT_EQ(Rova::Core::RovaBehaviour::GetInstance(), nullptr);
    int calls = 0;
    RovaUser::SetUserProperties({Property(PropertyPreset::lang, "en")});
    RovaUser::GetProperties(std::nullopt, [&](const std::string&) { ++calls; }, [&](int64_t, const std::string&) { ++calls; });
    RovaUser::GetProperties([&](const UserProperties&) { ++calls; }, [&](int64_t, const std::string&) { ++calls; });
    RovaUser::UpdateInstallChannel("gp", "", [&](int64_t, const std::string&) { ++calls; });
    EXPECT_EQ(calls, 0);
}

TEST_F(UserProps, ALoggedInOnlineSetGoesOutAtOnceInTheGivenOrder) {
    LogIn();
    struct Row {
        const char* name;
        std::vector<Property> properties;
        std::string body;
    } rows[] = {
        {"order kept, a later preset replaces in place",
         {Property(PropertyPreset::scene, 3), Property(PropertyPreset::lang, "vn"), Property(PropertyPreset::rovaid, "r-1"),
          Property(PropertyPreset::lang, "en")},
         R"({"scene":3,"lang":"en","rovaid":"r-1"})"},
        {"flags and numbers as they are", {Property(PropertyPreset::receiveData, true), Property(PropertyPreset::userType, 2.5)},
         R"({"receiveData":true,"userType":2.5})"},
        {"nothing still sends an empty object", {}, "{}"},
    };
    for (auto& row : rows) {
        SCOPED_TRACE(row.name);
        kit.server.main.ClearRequests();
        RovaUser::SetUserProperties(row.properties);
        kit.Settle();
        auto got = Requests("/api/user/set");
        ASSERT_EQ(got.size(), 1u);
        EXPECT_EQ(got[0].method, "POST");
        EXPECT_EQ(got[0].body, row.body);
        EXPECT_EQ(got[0].Header("Content-Type"), "application/json");
        EXPECT_EQ(got[0].Header("Authorization"), "Bearer t0k");
    }
}

TEST_F(UserProps, InvalidEntriesAreLoggedAndDroppedTheRestIsSent) {
    LogIn();
    RovaUser::SetUserProperties(
        PropertyMap{{"", "x"}, {"name", "a|b"}, {"lang", "a|b"}, {"avatar", "ok"}, {"avatar", "c|d"}, {"scene", 3}});
    kit.Settle();
    EXPECT_EQ(Sets(), (std::vector<std::string>{R"({"lang":"a|b","avatar":"ok","scene":3})"}));
    EXPECT_EQ(engine::Log::Count("Property name is null or empty!!"), 1u);
    EXPECT_EQ(engine::Log::Count("Invalid character in a|b"), 1u);
    EXPECT_EQ(engine::Log::Count("Invalid character in c|d"), 1u);

    // An absent name has no text that could hold '|': it goes as it is.
    kit.server.main.ClearRequests();
    RovaUser::SetUserProperties(PropertyMap{{"name", nullptr}});
    kit.Settle();
    EXPECT_EQ(Sets(), (std::vector<std::string>{R"({"name":null})"}));
}

TEST_F(UserProps, TwoSetsWhileOfflineOnlyTheSecondGoesOutOnceOnlineAndLoggedIn) {
    Device::SetInternetReachability(Device::Reachability::None);
    RovaUser::SetUserProperties({Property(PropertyPreset::lang, "vn")});
    RovaUser::SetUserProperties({Property(PropertyPreset::fcmToken, "tok")});
    kit.RunGame(2);
    Device::SetInternetReachability(Device::Reachability::Any);
    kit.RunGame(2);
    EXPECT_TRUE(Sets().empty()) << "online but not logged in";
    LogIn();
    kit.RunGame(2);
    EXPECT_EQ(Sets(), (std::vector<std::string>{R"({"fcmToken":"tok"})"})) << "deferred sets are not merged";
}

TEST_F(UserProps, ADeferredSetAfterAnEarlierDeferredSendWaitsAndGoesOutInTurn) {
    RovaUser::SetUserProperties({Property(PropertyPreset::lang, "vn")});
    kit.Settle();
    LogIn();
    kit.Settle();
    LogOut();
    RovaUser::SetUserProperties({Property(PropertyPreset::lang, "en")});
    kit.RunGame(2);
    EXPECT_EQ(Sets(), (std::vector<std::string>{R"({"lang":"vn"})"}));
    LogIn();
    kit.Settle();
    EXPECT_EQ(Sets(), (std::vector<std::string>{R"({"lang":"vn"})", R"({"lang":"en"})"}));
}

TEST_F(UserProps, AnOnlineSetLeavesTheWaitingSetAlone) {
    RovaUser::SetUserProperties({Property(PropertyPreset::lang, "vn")});
    LogIn();
    // Same frame: the waiting routine has not looked yet, so this one goes out first and the
    // older deferred set still follows.
    RovaUser::SetUserProperties({Property(PropertyPreset::scene, 1)});
    kit.Settle();
    auto sets = Sets();
    std::sort(sets.begin(), sets.end());
    EXPECT_EQ(sets, (std::vector<std::string>{R"({"lang":"vn"})", R"({"scene":1})"}));
}

TEST_F(UserProps, ReadingAsksForTheGivenFieldsAndHandsTheReplyOnUnchanged) {
    LogIn();
    Answer("/api/user/properties", PublisherReply::Json(R"({"data":{"lang":"en"}})"));
    struct Row {
        std::optional<std::vector<PropertyPreset>> fields;
        const char* query;
    } rows[] = {
        {std::nullopt, "fields="},
        {std::vector<PropertyPreset>{}, "fields="},
        {std::vector<PropertyPreset>{PropertyPreset::lang, PropertyPreset::fcmToken}, "fields=lang,fcmToken"},
    };
    for (auto& row : rows) {
        SCOPED_TRACE(row.query);
        kit.server.main.ClearRequests();
        std::vector<std::string> seen;
        RovaUser::GetProperties(row.fields, [&](const std::string& t) { seen.push_back(t); },
                                [&](int64_t s, const std::string& m) { seen.push_back(Error(s, m)); });
        kit.Settle();
        EXPECT_EQ(seen, (std::vector<std::string>{R"({"data":{"lang":"en"}})"}));
        auto got = Requests("/api/user/properties");
        ASSERT_EQ(got.size(), 1u);
        EXPECT_EQ(got[0].method, "GET");
        EXPECT_EQ(got[0].query, row.query);
    }
}

TEST_F(UserProps, TheRecordFormOfTheRead) {
    LogIn();
    struct Row {
        const char* name;
        PublisherReply reply;
        std::string seen;
    } rows[] = {
        {"empty", PublisherReply::Text(""), Error(200, "Not Found Data")},
        {"full", PublisherReply::Json(R"({"data":{"lang":"en","scene":3},"iapRevenue":4.5,"iapCount":2,"maxIAP":3.0,"avgIAP":2.25})"),
         "lang=\"en\" scene=3 revenue 4.5 count 2 max 3 avg 2.25"},
        {"not JSON", PublisherReply::Text("<html>"), "error 200 "},
        {"server error", PublisherReply::Error(500, "Internal Server Error", "down"), Error(500, "down")},
    };
    for (auto& row : rows) {
        SCOPED_TRACE(row.name);
        Answer("/api/user/properties", row.reply);
        std::vector<std::string> seen;
        RovaUser::GetProperties(
            [&](const UserProperties& p) {
                std::string line;
                for (auto& [k, v] : p.data) line += k + "=" + v.dump() + " ";
                char figures[96];
                std::snprintf(figures, sizeof figures, "revenue %g count %d max %g avg %g", p.iapRevenue, p.iapCount(),
                              p.maxIAP(), p.avgIAP());
                seen.push_back(line + figures);
            },
            [&](int64_t s, const std::string& m) { seen.push_back(Error(s, m)); });
        kit.Settle();
        ASSERT_EQ(seen.size(), 1u);
        if (row.seen == "error 200 ")
            EXPECT_EQ(seen[0].rfind("error 200 ", 0), 0u) << seen[0] << " (the reader's message)";
        else
            EXPECT_EQ(seen[0], row.seen);
    }
}

TEST_F(UserProps, AnOnSuccessThatThrowsReachesTheErrorCallback) {
    LogIn();
    Answer("/api/user/properties", PublisherReply::Json("{}"));
    std::vector<std::string> seen;
    RovaUser::GetProperties([](const UserProperties&) { throw std::runtime_error("panel broke"); },
                            [&](int64_t s, const std::string& m) { seen.push_back(Error(s, m)); });
    kit.Settle();
    EXPECT_EQ(seen, (std::vector<std::string>{Error(200, "panel broke")}));
}

TEST_F(UserProps, ReadsNeedALogin) {
    std::vector<std::string> seen;
    RovaUser::GetProperties(std::nullopt, [&](const std::string&) { seen.push_back("ok"); },
                            [&](int64_t s, const std::string& m) { seen.push_back(Error(s, m)); });
    kit.Settle();
    EXPECT_EQ(seen, (std::vector<std::string>{Error(403, "Rova is not Init")}));
    EXPECT_EQ(kit.server.main.RequestCount(), 0u);
}

TEST_F(UserProps, ANewInstallChannelIsReportedOnlyWhileLoggedIn) {
    Answer("/api/user/update/install-channel", PublisherReply::Text("1"));
    kit.core->SetUserClassify("whale & co");
    kit.core->SetInstallChannel("gp");
    kit.Settle();
    EXPECT_TRUE(Requests("/api/user/update/install-channel").empty()) << "sent with the login record later";
    LogIn();
    kit.core->SetInstallChannel("store/a b");
    kit.Settle();
    auto got = Requests("/api/user/update/install-channel");
    ASSERT_EQ(got.size(), 1u);
    EXPECT_EQ(got[0].method, "GET");
    EXPECT_EQ(got[0].query, "installChannel=store%2Fa%20b&userClassify=whale%20%26%20co");
}
