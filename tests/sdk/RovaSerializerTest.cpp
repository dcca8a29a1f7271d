#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/Log.h"
#include "sdk/ErrorMessage.h"
#include "sdk/RovaCore.h"
#include "sdk/RovaRequestResolver.h"
#include "sdk/RovaResponseResolver.h"
#include "sdk/RovaSerializer.h"
#include "sdk/SerializableRecord.h"
#include "sdk/msgpack/CompositeResolver.h"

using Rova::RovaSerializer;
using Rova::Core::RovaRequestResolver;
using Rova::Core::RovaResponseResolver;
using Rova::Models::ErrorMessage;
using Rova::Models::EventItem;
using Rova::Models::LoginInfo;
using Rova::Models::LoginResponse;
using Rova::Models::MailBoxItem;
using Rova::Models::Parameter;
using Rova::Models::RequestInfo;
using Rova::Resolvers::ResponseResolver;

namespace {

class ReplyDecoding : public ::testing::Test {
protected:
    void SetUp() override {
        Rova::Core::RovaCore::Initialize();
        engine::Log::Clear();
    }
    RovaResponseResolver core;
    ResponseResolver resolver{core};
    size_t Failures() const { return engine::Log::Count("Failed to RovaSerializer Deserialize "); }
};

struct Score : Rova::Models::SerializableRecord<Score> {
    std::string name = "a";
    int score = 3;
    template <class V>
    void Fields(V& v) { v("name", name); v("score", score); }
};

}  // namespace

TEST_F(ReplyDecoding, TextReplies) {
    EXPECT_EQ(RovaSerializer::Deserialize<std::string>(std::string(), resolver), "");
    EXPECT_EQ(RovaSerializer::Deserialize<std::string>(std::string("1"), resolver), "1");
    EXPECT_EQ(Failures(), 0u);
}

TEST_F(ReplyDecoding, JsonRecordReplies) {
    EXPECT_FALSE(RovaSerializer::Deserialize<ErrorMessage>(std::string(), resolver));
    EXPECT_EQ(Failures(), 0u) << "an empty record reply is not a failure";

    auto msg = RovaSerializer::Deserialize<ErrorMessage>(std::string(R"({"Message":"Bad appId","Code":4})"), resolver);
    ASSERT_TRUE(msg);
    EXPECT_EQ(msg->Message, "Bad appId");

    EXPECT_FALSE(RovaSerializer::Deserialize<ErrorMessage>(std::string("<html><body>502</body></html>"), resolver));
    EXPECT_EQ(Failures(), 1u);
    EXPECT_TRUE(engine::Log::Contains("Failed to RovaSerializer Deserialize Rova.Models.ErrorMessage error: $"));
}

TEST_F(ReplyDecoding, MailBoxReplies) {
    EXPECT_EQ(RovaSerializer::Deserialize<std::vector<MailBoxItem>>(std::string("[]"), resolver), std::vector<MailBoxItem>{});
    EXPECT_EQ(RovaSerializer::Deserialize<std::vector<MailBoxItem>>(std::string(), resolver), std::vector<MailBoxItem>{});
    auto items = RovaSerializer::Deserialize<std::vector<MailBoxItem>>(
        std::string(R"([{"id":"7","title":"Gift","type":2,"reward":"gem:5","createdAt":12,"read":true}])"), resolver);
    ASSERT_TRUE(items);
    ASSERT_EQ(items->size(), 1u);
    EXPECT_EQ((*items)[0].id, "7");
    EXPECT_EQ((*items)[0].type, Rova::Models::MailContentType::Reward);
    EXPECT_EQ((*items)[0].createdAt, 12);
    EXPECT_TRUE((*items)[0].read);
    EXPECT_FALSE((*items)[0].link);
    EXPECT_EQ(RovaSerializer::Deserialize<std::vector<MailBoxItem>>(std::string("null"), resolver), std::vector<MailBoxItem>{});
    EXPECT_EQ(Failures(), 0u);

    // An unreadable reply is no result, not an empty mailbox.
    for (const char* body : {"<html>502</html>", R"({"id":"7"})", "[1,"}) {
        SCOPED_TRACE(body);
        engine::Log::Clear();
        EXPECT_FALSE(RovaSerializer::Deserialize<std::vector<MailBoxItem>>(std::string(body), resolver));
        EXPECT_EQ(engine::Log::Count("Failed to RovaSerializer Deserialize Rova.Models.MailBoxItem[] error: $"), 1u);
    }
}

TEST_F(ReplyDecoding, LoginRepliesAreMessagePack) {
    EXPECT_FALSE(RovaSerializer::Deserialize<LoginResponse>(std::string(), resolver));
    EXPECT_EQ(Failures(), 1u) << "an empty MessagePack reply is a failure";
    EXPECT_TRUE(engine::Log::Contains("Failed to RovaSerializer Deserialize Rova.Models.LoginResponse error: $"));

    // Element 3 as a string: the login routine then gets nothing.
    const std::string bad("\x94\xa1t\x01\xa1u\xa2" "20");
    EXPECT_FALSE(RovaSerializer::Deserialize<LoginResponse>(bad, resolver));
    EXPECT_EQ(Failures(), 2u);

    auto ok = RovaSerializer::Deserialize<LoginResponse>(std::string("\x93\xa3tok\x05\xa2u1"), resolver);
    ASSERT_TRUE(ok);
    EXPECT_EQ(ok->accessToken, "tok");
    EXPECT_EQ(ok->utcTime, 5);
    EXPECT_EQ(ok->userId, "u1");
}

TEST_F(ReplyDecoding, FormatterChoice) {
    auto a = resolver.GetFormatter<std::string>();
    auto b = resolver.GetFormatter<std::string>();
    EXPECT_NE(a.get(), b.get()) << "text gets a new formatter every time";
    EXPECT_EQ(resolver.GetFormatter<LoginResponse>().get(), resolver.GetFormatter<LoginResponse>().get());
    EXPECT_EQ(resolver.GetFormatter<LoginResponse>().get(), &core.GetLoginResponseFormatter());
    EXPECT_EQ(resolver.GetFormatter(typeid(ErrorMessage)), nullptr) << "JSON records have no entry";
}

TEST(SdkSerializerRegistration, RegisteringTwiceChangesNothing) {
    Rova::Core::RovaCore::Initialize();
    Rova::Core::RovaCore::Initialize();
    EXPECT_TRUE(Rova::Core::RovaCore::SerializerRegistered());
    EXPECT_TRUE(MessagePack::Resolvers::CompositeResolver::SdkResolversRegistered());
    EXPECT_EQ(MessagePack::MessagePackSerializer::Serialize(Parameter("a", "b")),
              (std::vector<uint8_t>{0x92, 0xa1, 'a', 0xa1, 'b'}));
}

TEST(SdkRequestBodies, BatchesAndLoginAreMessagePackOtherRecordsJson) {
    Rova::Core::RovaCore::Initialize();
    RovaRequestResolver resolver;

    RequestInfo batch("https://log.example.test/api/analytic/log/event/batch", "POST");
    resolver.Resolve(batch, std::vector<EventItem>{EventItem("e")});
    EXPECT_EQ(batch.bodyRaw(), (std::vector<uint8_t>{0x91, 0x92, 0xa1, 'e', 0x90}));
    EXPECT_EQ(batch.contentType(), "application/x-msgpack");

    RequestInfo login("https://sso.example.test/api/auth/sdk/login", "POST");
    resolver.Resolve(login, LoginInfo());
    ASSERT_FALSE(login.bodyRaw().empty());
    EXPECT_EQ(login.bodyRaw()[0], 0xdc) << "an 18-element array";
    EXPECT_EQ(login.contentType(), "application/x-msgpack");

    RequestInfo json("https://main.example.test/api/app/setSDKVersion", "POST");
    resolver.Resolve(json, Score());
    EXPECT_EQ(json.GetDataString(), R"({"name":"a","score":3})");
    EXPECT_EQ(json.contentType(), "application/json");
}
