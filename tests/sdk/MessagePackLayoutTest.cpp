/*
 * Pins the MessagePack bytes of the SDK's records by comparing them with sequences assembled by
 * hand. Str and Cat build the expected bytes, the sample functions supply a login and the elements
 * of a reply, and the fixture resets the SDK's state before each test. Records are arrays whose
 * elements are found by position, so reordering fields changes the format. Reading is tested for
 * short and long arrays, nil, wrong kinds, number ranges and truncated input.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "engine/Log.h"
#include "sdk/Constants.h"
#include "sdk/EventItem.h"
#include "sdk/LoginInfo.h"
#include "sdk/LoginResponse.h"
#include "sdk/MailBoxItem.h"
#include "sdk/RovaCore.h"
#include "sdk/msgpack/MessagePackSerializer.h"

using MessagePack::MessagePackSerializer;
using Rova::Models::EventItem;
using Rova::Models::LoginInfo;
using Rova::Models::LoginResponse;
using Rova::Models::MailBoxItem;
using Rova::Models::MailContentType;
using Rova::Models::Parameter;
using Bytes = std::vector<uint8_t>;

namespace {

// Bytes of a text as a fixstr (the tests only use texts under 32 bytes).
Bytes Str(std::string_view s) {
    // The length sits in the low five bits of the header: "app" becomes a3 61 70 70. A length of
    // 32 would give a0 | 20 = a0, the header of an empty text.
    Bytes b;
    b.reserve(s.size() + 1);
    b.push_back(uint8_t(0xa0 | s.size()));
    for (char c : s) b.push_back(uint8_t(c));
    return b;
}
// Joins the parts in order. Array headers are passed as parts of their own, so the caller must
// keep the count in a header in step with the elements after it.
Bytes Cat(std::initializer_list<Bytes> parts) {
    Bytes out;
    for (auto& p : parts) out.insert(out.end(), p.begin(), p.end());
    return out;
}

// 638000000000000000 ticks (a moment of 2022) as uint64: cf 08 da a1 9e a6 b3 00 00.
constexpr int64_t kTicks = 638000000000000000;
const Bytes kTicksBytes{0xcf, 0x08, 0xda, 0xa1, 0x9e, 0xa6, 0xb3, 0x00, 0x00};

class MessagePackLayouts : public ::testing::Test {
protected:
    // Replies that leave out tuning values read them from the constants, so a value changed by an
    // earlier test would alter the results here.
    void SetUp() override {
        Rova::Core::RovaCore::Initialize();
        Rova::Utilities::Constants::Reset();
        engine::Log::Clear();
    }
    // An empty result means the bytes held nil; malformed input throws instead.
    template <class T>
    static std::optional<T> Read(const Bytes& b) {
        return MessagePackSerializer::Deserialize<T>(b);
    }
};

// The values cover several encodings at once: 8 fits in one byte, 3000 needs cd 0b b8, the empty
// userClassify is written as a0 and the absent countryCode as c0.
LoginInfo SampleLogin() {
    LoginInfo info;
    info.appId = "app";
    info.deviceId = "d1";
    info.version = "1.0";
    info.os = 1;
    info.pkName = "p";
    info.sdkVersion = "1.2.3.9";
    info.deviceName = "n";
    info.deviceModel = "m";
    info.deviceType = "Handheld";
    info.operatingSystemFamily = "Other";
    info.processorType = "arm";
    info.processorCount = 8;
    info.systemMemorySize = 3000;
    info.userClassify = "";
    info.loginDate = kTicks;
    info.countryCode = std::nullopt;
    info.installChannel = "gp";
    info.utcOffset = "7";
    return info;
}

Bytes SampleLoginBytes() {
    // Eighteen elements need the array16 header dc 00 12, because the one-byte header stops at 15.
    return Cat({{0xdc, 0x00, 0x12}, Str("app"), Str("d1"), Str("1.0"), {0x01}, Str("p"), Str("1.2.3.9"), Str("n"), Str("m"),
                Str("Handheld"), Str("Other"), Str("arm"), {0x08}, {0xcd, 0x0b, 0xb8}, Str(""), kTicksBytes, {0xc0},
                Str("gp"), Str("7")});
}

// accessToken "tok", utcTime, userId "u1", 20, 30, 0, true, false, true, createdAt 0.
Bytes SampleReplyElements() {
    // Nine elements without an array header, so that each test can announce 9, 10 or 11 and append
    // what it needs. 14 and 1e are 20 and 30; c3 is true and c2 false.
    return Cat({Str("tok"), kTicksBytes, Str("u1"), {0x14, 0x1e, 0x00, 0xc3, 0xc2, 0xc3}});
}

}  // namespace

TEST_F(MessagePackLayouts, ParameterFromANumberIsWrittenLikeOneFromText) {
    // The number is turned into text before it is written, so 5 goes out as the string a1 35 and
    // not as the integer 05.
    Bytes expected = Cat({{0x92}, Str("lvl"), Str("5")});
    EXPECT_EQ(MessagePackSerializer::Serialize(Parameter("lvl", 5)), expected);
    EXPECT_EQ(MessagePackSerializer::Serialize(Parameter("lvl", "5")), expected);
    EXPECT_EQ(MessagePackSerializer::Serialize(Parameter("t", int64_t(-1))), Cat({{0x92}, Str("t"), Str("-1")}));
}

TEST_F(MessagePackLayouts, EventsAndBatches) {
    // An empty parameter list is an empty array, not nil.
    EXPECT_EQ(MessagePackSerializer::Serialize(EventItem("e")), Cat({{0x92}, Str("e"), {0x90}}));
    EventItem level("level_log", {Parameter("a", "b"), Parameter("n", "1")});
    // In the pair 92 92 the first byte opens the list of two parameters and the second opens the
    // first parameter.
    Bytes levelBytes = Cat({{0x92}, Str("level_log"), {0x92, 0x92}, Str("a"), Str("b"), {0x92}, Str("n"), Str("1")});
    EXPECT_EQ(MessagePackSerializer::Serialize(level), levelBytes);
    std::vector<EventItem> batch{EventItem("e"), level};
    // Here the first 92 is the batch of two events and the second is the event "e".
    Bytes batchBytes = Cat({{0x92, 0x92}, Str("e"), {0x90}, levelBytes});
    EXPECT_EQ(MessagePackSerializer::Serialize(batch), batchBytes);

    auto back = Read<std::vector<EventItem>>(batchBytes);
    ASSERT_TRUE(back);
    EXPECT_EQ(*back, batch);
}

TEST_F(MessagePackLayouts, EventAndParameterReadingSkipsExtrasAndFillsGaps) {
    // [name, value, extra]: the extra element is skipped whole, here a nested array.
    auto p = Read<Parameter>(Cat({{0x93}, Str("a"), Str("b"), {0x92, 0x01, 0x02}}));
    // Skipping must consume the nested array whole; stopping inside it would misplace whatever is
    // read next.
    ASSERT_TRUE(p);
    EXPECT_EQ(*p, Parameter("a", "b"));
    // A missing or nil value reads as empty text.
    EXPECT_EQ(*Read<Parameter>(Cat({{0x91}, Str("a")})), Parameter("a", ""));
    EXPECT_EQ(*Read<Parameter>(Cat({{0x92}, Str("a"), {0xc0}})), Parameter("a", ""));
    // An event without its list, or with nil there, has no parameters.
    auto e = Read<EventItem>(Cat({{0x91}, Str("e")}));
    ASSERT_TRUE(e);
    EXPECT_EQ(e->eventName, "e");
    EXPECT_TRUE(e->parameters.empty());
    EXPECT_TRUE(Read<EventItem>(Cat({{0x92}, Str("e"), {0xc0}}))->parameters.empty());
    // nil is an absent record.
    EXPECT_FALSE(Read<EventItem>({0xc0}));
}

TEST_F(MessagePackLayouts, LoginInfoIsWrittenFieldByFieldWithNilForAnAbsentText) {
    Bytes written = MessagePackSerializer::Serialize(SampleLogin());
    EXPECT_EQ(written, SampleLoginBytes());
    // After countryCode come "gp" in three bytes and "7" in two, so the nil is the sixth byte from
    // the end.
    EXPECT_EQ(written[written.size() - 6], 0xc0) << "index 15, countryCode, is nil";
    auto back = Read<LoginInfo>(SampleLoginBytes());
    ASSERT_TRUE(back);
    EXPECT_EQ(*back, SampleLogin());
}

TEST_F(MessagePackLayouts, IntegersTakeTheShortestForm) {
    // The values sit on both sides of the size limits: 127 is the last one-byte positive and 128
    // needs cc; -32 is the last one-byte negative and -33 needs d0.
    struct Case {
        int64_t value;
        Bytes bytes;
    } cases[] = {
        {0, {0x00}},
        {127, {0x7f}},
        {128, {0xcc, 0x80}},
        {255, {0xcc, 0xff}},
        {256, {0xcd, 0x01, 0x00}},
        {65536, {0xce, 0x00, 0x01, 0x00, 0x00}},
        {4294967296, {0xcf, 0x00, 0x00, 0x00, 0x01, 0x00, 0x00, 0x00, 0x00}},
        {-1, {0xff}},
        {-32, {0xe0}},
        {-33, {0xd0, 0xdf}},
        {-129, {0xd1, 0xff, 0x7f}},
    };
    for (auto& c : cases) {
        LoginResponse r;
        // The other fields are set to take one byte each, so that just the bytes of utcTime differ
        // between cases. The tuning values are zeroed by hand because their defaults need not be
        // 0.
        r.accessToken = std::nullopt;
        r.userId = std::nullopt;
        r.utcTime = c.value;
        r.logBatchSize = 0;
        r.delayTimeSendScore = 0;
        r.delaySendTimePlay = 0;
        Bytes expected = Cat({{0x9a, 0xc0}, c.bytes, {0xc0, 0x00, 0x00, 0x00, 0xc2, 0xc2, 0xc2, 0x00}});
        EXPECT_EQ(MessagePackSerializer::Serialize(r), expected) << c.value;
        auto back = Read<LoginResponse>(expected);
        ASSERT_TRUE(back) << c.value;
        EXPECT_EQ(back->utcTime, c.value);
    }
}

TEST_F(MessagePackLayouts, TextLengthsCountUtf8Bytes) {
    // "é" is two bytes; 32 bytes need the str8 form.
    EXPECT_EQ(MessagePackSerializer::Serialize(Parameter("\xc3\xa9", "")), (Bytes{0x92, 0xa2, 0xc3, 0xa9, 0xa0}));
    std::string long32(32, 'x');
    // d9 is followed by the length in a byte of its own, 20 hex for 32.
    Bytes expected{0x92, 0xd9, 0x20};
    expected.insert(expected.end(), long32.begin(), long32.end());
    expected.push_back(0xa0);
    EXPECT_EQ(MessagePackSerializer::Serialize(Parameter(long32, "")), expected);
}

TEST_F(MessagePackLayouts, LoginReplyReadsTenElementsAndSkipsOrDefaultsTheRest) {
    auto full = Read<LoginResponse>(Cat({{0x9a}, SampleReplyElements(), {0xcf, 0x08, 0xda, 0xa1, 0x9e, 0xa6, 0xb3, 0x00, 0x01}}));
    ASSERT_TRUE(full);
    EXPECT_EQ(full->accessToken, "tok");
    EXPECT_EQ(full->utcTime, kTicks);
    EXPECT_EQ(full->userId, "u1");
    EXPECT_EQ(full->logBatchSize, 20);
    EXPECT_EQ(full->delayTimeSendScore, 30);
    EXPECT_EQ(full->delaySendTimePlay, 0);
    EXPECT_TRUE(full->isTest);
    EXPECT_FALSE(full->isNew);
    EXPECT_TRUE(full->allowTracking);
    EXPECT_EQ(full->createdAt, kTicks + 1);

    // Nine elements is a valid reply: the header's count decides where reading stops, and the
    // missing last field takes its default.
    auto nine = Read<LoginResponse>(Cat({{0x99}, SampleReplyElements()}));
    ASSERT_TRUE(nine);
    EXPECT_EQ(nine->createdAt, 0) << "a creation time the server does not give reads 0";
    EXPECT_TRUE(nine->allowTracking);

    auto nilCreated = Read<LoginResponse>(Cat({{0x9a}, SampleReplyElements(), {0xc0}}));
    ASSERT_TRUE(nilCreated);
    EXPECT_EQ(nilCreated->createdAt, 0) << "nor does a nil one";

    // The tenth element, 05, is still createdAt; the eleventh is skipped.
    auto eleven = Read<LoginResponse>(Cat({{0x9b}, SampleReplyElements(), {0x05}, Str("extra")}));
    ASSERT_TRUE(eleven);
    EXPECT_EQ(eleven->createdAt, 5);

    // Three elements: the tuning values keep the SDK's current constants.
    auto three = Read<LoginResponse>(Cat({{0x93}, Str("t"), {0x01}, Str("u")}));
    ASSERT_TRUE(three);
    // 10 and 20 are the constants as SetUp leaves them; the sample reply carries 20 and 30, so a
    // mix-up would show.
    EXPECT_EQ(three->logBatchSize, 10);
    EXPECT_EQ(three->delayTimeSendScore, 20);
    EXPECT_EQ(three->delaySendTimePlay, 0);
    EXPECT_FALSE(three->isTest);
}

TEST_F(MessagePackLayouts, WrongKindsAreRejected) {
    // Puts the given bytes at index 3, logBatchSize, in an otherwise valid reply of ten elements,
    // so a failure can be blamed on that element.
    auto reply = [](Bytes element3) {
        return Cat({{0x9a}, Str("tok"), {0x01}, Str("u1"), element3, {0x00, 0x00, 0xc2, 0xc2, 0xc2, 0x00}});
    };
    // Nil is accepted for a text and for createdAt, but not for an int32 or a flag. The float is
    // 20.0: even a whole number is refused when its kind is wrong.
    const struct {
        const char* what;
        Bytes bytes;
    } cases[] = {
        {"a string for an int32", reply(Str("20"))},
        {"nil for an int32", reply({0xc0})},
        {"a float for an int32", reply({0xca, 0x41, 0xa0, 0x00, 0x00})},
        {"2^31 for an int32", reply({0xce, 0x80, 0x00, 0x00, 0x00})},
        {"-2^31-1 for an int32", reply({0xd3, 0xff, 0xff, 0xff, 0xff, 0x7f, 0xff, 0xff, 0xff})},
        {"an int for a text", Cat({{0x91, 0x07}})},
        {"nil for a flag", Cat({{0x97}, Str("t"), {0x01}, Str("u"), {0x00, 0x00, 0x00, 0xc0}})},
        {"2^63 for an int64", Cat({{0x92}, Str("t"), {0xcf, 0x80, 0, 0, 0, 0, 0, 0, 0}})},
        {"a map for the record", {0x80}},
    };
    for (auto& c : cases)
        EXPECT_THROW(Read<LoginResponse>(c.bytes), std::exception) << c.what;
    // 2^31 - 1 and -2^31 are in range.
    EXPECT_EQ(Read<LoginResponse>(reply({0xce, 0x7f, 0xff, 0xff, 0xff}))->logBatchSize, 2147483647);
    // Written as a subtraction because 2147483648 does not fit in an int.
    EXPECT_EQ(Read<LoginResponse>(reply({0xd2, 0x80, 0x00, 0x00, 0x00}))->logBatchSize, -2147483647 - 1);
    // In a LoginInfo too: os as a string.
    Bytes login = SampleLoginBytes();
    // Offset 14 is the 3-byte array header plus "app" (4), "d1" (3) and "1.0" (4). The replacement
    // is also one byte long, so the elements after it stay in place.
    login[3 + 4 + 3 + 4] = 0xa0;  // os (0x01) becomes an empty string
    EXPECT_THROW(Read<LoginInfo>(login), std::exception);
}

TEST_F(MessagePackLayouts, TruncatedAndOversizedInputNeverReadsPastTheBuffer) {
    Bytes whole = Cat({{0x9a}, SampleReplyElements(), {0x00}});
    // Tries each proper prefix, from the empty buffer to one byte short, so the cut falls between
    // elements as well as inside them.
    for (size_t n = 0; n < whole.size(); ++n) {
        Bytes part(whole.begin(), whole.begin() + long(n));
        EXPECT_THROW(Read<LoginResponse>(part), std::exception) << n << " bytes";
    }
    // Headers that announce far more than the buffer holds.
    EXPECT_THROW(Read<LoginResponse>({0xdd, 0xff, 0xff, 0xff, 0xff, 0x00}), std::exception);
    // The text announces 4294967295 bytes and has one, so the length must be checked against what
    // is left in the buffer.
    EXPECT_THROW(Read<LoginResponse>({0x91, 0xdb, 0xff, 0xff, 0xff, 0xff, 'a'}), std::exception);
}

TEST_F(MessagePackLayouts, MailBoxItemKeepsItsDeviceFieldsOffTheWire) {
    MailBoxItem m;
    m.id = "1";
    m.title = "Hi";
    m.body = std::nullopt;
    m.type = MailContentType::Reward;
    m.reward = "gem:5";
    m.link = "";
    m.createdAt = 300;
    // This flag and metaData are set to values other than their defaults, so the read below shows
    // that neither was written.
    m.read = true;
    m.metaData = "local";
    // Seven elements: the absent body is nil, the type is written as its number 2, and 300 takes
    // cd 01 2c.
    Bytes expected = Cat({{0x97}, Str("1"), Str("Hi"), {0xc0}, {0x02}, Str("gem:5"), Str(""), {0xcd, 0x01, 0x2c}});
    EXPECT_EQ(MessagePackSerializer::Serialize(m), expected);
    auto back = Read<MailBoxItem>(expected);
    ASSERT_TRUE(back);
    EXPECT_EQ(back->title, "Hi");
    EXPECT_FALSE(back->body);
    EXPECT_EQ(back->type, MailContentType::Reward);
    EXPECT_EQ(back->createdAt, 300);
    EXPECT_FALSE(back->read);
    EXPECT_EQ(back->metaData, "");
    auto list = Read<std::vector<MailBoxItem>>(Cat({{0x92}, expected, expected}));
    ASSERT_TRUE(list);
    EXPECT_EQ(list->size(), 2u);
}

TEST_F(MessagePackLayouts, AbsentRecordsAreNil) {
    EXPECT_EQ(MessagePackSerializer::SerializeAbsent<LoginInfo>(), Bytes{0xc0});
    // An absent list is c0, whereas an empty parameter list is written as 90; a reader can tell
    // the two apart.
    EXPECT_EQ(MessagePackSerializer::SerializeAbsent<std::vector<EventItem>>(), Bytes{0xc0});
    EXPECT_FALSE(Read<LoginInfo>({0xc0}));
    EXPECT_FALSE(Read<std::vector<EventItem>>({0xc0}));
}
