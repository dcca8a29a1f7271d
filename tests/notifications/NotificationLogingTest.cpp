/*
 * Checks how the data of a push message is turned into JSON text, and when a push counts as the
 * one that opened the game. The static flag isLaunchFromBackground is the shared state: a pause
 * sets it, the next message clears it whatever it holds, and a campaign push is reported when it
 * finds the flag set. Two tests call the static functions directly; the last sends a message and a
 * pause through the engine and looks for the event in the queue.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "boot/ConfigHooks.h"
#include "data/GamePlayResource.h"
#include "engine/Engine.h"
#include "engine/JsonUtil.h"
#include "engine/Log.h"
#include "notifications/NotificationLoging.h"
#include "services/LocalCloudMessaging.h"
#include "services/LocalDependencyCheck.h"
#include "services/LocalRemoteConfig.h"
#include "services/Services.h"
#include "support/EventQueueKit.h"

using engine::Log;
using Data = NotificationLoging::Data;
using services::Services;

// The optional keeps "no data" apart from "empty data": the first is passed as a null pointer, the
// second as an empty map, and both must give "{}".
TEST(NotificationLoging, PushDataIsOneFlatJsonObjectOfTexts) {
    struct Case {
        const char* what;
        std::optional<Data> data;
        std::string json;
    };
    const std::vector<Case> cases = {
        {"absent", std::nullopt, "{}"},
        {"empty", Data{}, "{}"},
        {"in key order, values as texts", Data{{"type", "fcm"}, {"campaignId", "42"}, {"n", "7"}},
         R"({"campaignId":"42","n":"7","type":"fcm"})"},
        {"quote and line break", Data{{"msg", "say \"hi\"\nnow"}}, R"({"msg":"say \"hi\"\nnow"})"},
        {"backslash and return", Data{{"path", "a\\b\r"}}, R"({"path":"a\\b\r"})"},
        {"tab and other control characters", Data{{"k\t", "x\ty\x01"}}, R"({"k\t":"x\ty\u0001"})"},
        {"emoji pass as they are", Data{{"t", "🌻 ok"}}, "{\"t\":\"🌻 ok\"}"},
    };
    for (const Case& c : cases) {
        const std::string json = NotificationLoging::DictToJson(c.data ? &*c.data : nullptr);
        EXPECT_EQ(json, c.json) << c.what;
        auto parsed = engine::JsonUtil::Parse(json);  // and it reads back as the same pairs
        ASSERT_TRUE(parsed) << c.what;
        // The pair count catches a badly escaped quote or control character that still parses but
        // splits or drops a pair.
        EXPECT_EQ(parsed->size(), c.data ? c.data->size() : 0u) << c.what;
    }
}

// A report needs three things at once: the flag set, the type "fcm" and a campaign id. Each
// unreported step lacks at least one of them.
TEST(NotificationLoging, OnlyTheFirstCampaignPushAfterLaunchOrPauseIsReported) {
    const Data campaign{{"type", "fcm"}, {"campaignId", "spring"}};
    const Data other{{"type", "promo"}, {"campaignId", "spring"}};
    const Data noCampaign{{"type", "fcm"}};
    struct Step {
        const char* what;
        bool pauseFirst;
        const Data* data;
        bool reported;
    };
    // The steps share the flag, so their order is part of the test. The "promo" push uses up the
    // flag set by its pause, which is why the valid campaign push right after it is not reported.
    const std::vector<Step> steps = {
        {"first campaign push after launch", false, &campaign, true},
        {"a second one before any pause", false, &campaign, false},
        {"after a pause", true, &campaign, true},
        {"another type first", true, &other, false},
        {"then a campaign push, no pause between", false, &campaign, false},
        {"no campaign id", true, &noCampaign, false},
        {"no data at all", true, nullptr, false},
        {"a campaign push after the last pause", true, &campaign, true},
    };
    // The flag is static and may hold whatever an earlier test left in it.
    NotificationLoging::isLaunchFromBackground = true;  // as at program start
    for (const Step& s : steps) {
        if (s.pauseFirst) NotificationLoging::MarkBackground(true);
        EXPECT_EQ(NotificationLoging::LogNotificationData(s.data), s.reported) << s.what;
        EXPECT_FALSE(NotificationLoging::isLaunchFromBackground) << s.what << ": any message consumes the flag";
    }
    // The flag is already clear here, so this shows that a resume does not set it; the next test
    // shows that a resume does not clear it either.
    NotificationLoging::MarkBackground(false);
    EXPECT_FALSE(NotificationLoging::isLaunchFromBackground) << "a resume changes nothing";
}

TEST(NotificationLoging, TheConfigurationHolderFeedsMessagesAndPauses) {
    ConfigHooks::Wire();  // as the bootstrap scene does before it builds the holder
    engine::Engine eng;
    auto msg = std::make_shared<services::LocalCloudMessaging>();
    msg->SetToken("tok");
    // The services are put in place before the holder is added and the frames run, because its
    // start-up needs the messaging service to register the handler.
    Services::SetMessaging(msg);
    Services::SetRemoteConfig(std::make_shared<services::LocalRemoteConfig>());
    Services::SetDependencyCheck(std::make_shared<services::LocalDependencyCheck>());
    eng.CreateObject("GamePlayResource")->AddComponent<GamePlayResource>();
    eng.RunFrames(5);  // the start-up registers the message handler

    NotificationLoging::isLaunchFromBackground = true;
    Log::Clear();
    // The first message after the launch is the open, whether or not it is flagged as tapped.
    const size_t before = eventkit::Queued("fcm_notification_click_log").size();
    msg->DeliverMessage({"sender", "m1", {{"type", "fcm"}, {"campaignId", "c1"}}, false});
    eng.RunFrames(2);
    EXPECT_TRUE(Log::Contains("NEW MESSAGE FROM FIREBASE"));
    EXPECT_FALSE(NotificationLoging::isLaunchFromBackground);
    // The queue may already hold such events, so the test compares with the count taken before the
    // message and reads the last entry as the new one.
    const auto opens = eventkit::Queued("fcm_notification_click_log");
    ASSERT_EQ(opens.size(), before + 1);
    EXPECT_EQ(eventkit::Param(opens.back(), "campaignId"), "c1");

    // A pause sets the flag and the resume leaves it set, so a message that arrives once the
    // player is back can still count as the open.
    eng.SetPaused(true);
    EXPECT_TRUE(NotificationLoging::isLaunchFromBackground);
    eng.SetPaused(false);
    EXPECT_TRUE(NotificationLoging::isLaunchFromBackground);
    // The services are held statically and would otherwise stay registered for the next test.
    Services::Reset();
}
