#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/Engine.h"
#include "services/LocalCloudMessaging.h"

using services::CloudMessage;
using services::LocalCloudMessaging;
using services::TaskOutcome;

TEST(CloudMessagingService, TokenRequestAnswersOnALaterFrame) {
    std::vector<std::pair<TaskOutcome, std::string>> answers;
    engine::Engine eng;
    LocalCloudMessaging m;
    m.RequestTokenAsync([&](TaskOutcome o, const std::string& t) { answers.emplace_back(o, t); });
    m.SetToken("tok-1");
    m.RequestTokenAsync([&](TaskOutcome o, const std::string& t) { answers.emplace_back(o, t); });
    EXPECT_TRUE(answers.empty());
    eng.RunFrames(1);
    // The token is read when the answer goes out, so both see it.
    ASSERT_EQ(answers.size(), 2u);
    EXPECT_EQ(answers[1], std::make_pair(TaskOutcome::Completed, std::string("tok-1")));
    EXPECT_EQ(m.TokenRequestCount(), 2);

    m.SetToken("");
    m.RequestTokenAsync([&](TaskOutcome o, const std::string& t) { answers.emplace_back(o, t); });
    eng.RunFrames(1);
    EXPECT_EQ(answers.back(), std::make_pair(TaskOutcome::Failed, std::string()));
}

TEST(CloudMessagingService, IssuedTokensAndMessagesAreRaisedLater) {
    std::vector<std::string> tokens;
    std::vector<std::string> keys;
    engine::Engine eng;
    LocalCloudMessaging m;
    auto s1 = m.TokenReceived().Subscribe([&](const std::string& t) { tokens.push_back(t); });
    auto s2 = m.MessageReceived().Subscribe([&](const CloudMessage& msg) {
        for (auto& [k, v] : msg.data) keys.push_back(k + "=" + v);
    });
    m.IssueToken("fresh");
    CloudMessage msg;
    msg.data = {{"type", "fcm"}, {"campaignId", "7"}, {"b", "2"}};
    m.DeliverMessage(msg);
    EXPECT_TRUE(tokens.empty());
    eng.RunFrames(1);
    EXPECT_EQ(tokens, std::vector<std::string>{"fresh"});
    EXPECT_EQ(keys, (std::vector<std::string>{"b=2", "campaignId=7", "type=fcm"})) << "stable key order";
}
