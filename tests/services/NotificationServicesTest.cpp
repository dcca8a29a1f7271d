/*
 * Covers the registry's notification defaults, the local scheduler and the local permission
 * prompt. Scheduler tests run on a scoped clock that is moved by hand, and due entries move to the
 * displayed list when `ShowDue` is called. Prompt tests need an engine instead, because answers
 * arrive as frames run. Tests that put a service into the registry reset it at the end.
 */
#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/DateTime.h"
#include "engine/Engine.h"
#include "engine/Log.h"
#include "services/LocalNotificationScheduler.h"
#include "services/LocalPermissionPrompt.h"
#include "services/Services.h"
#include "support/SaveRecordKit.h"

using engine::DateTime;
using engine::Log;
using namespace services;

namespace {

// A `repeat` of 0 makes a one-time notification; a positive one is the number of seconds between
// showings.
NotificationRequest At(std::string title, DateTime when, double repeat = 0) {
    NotificationRequest n;
    n.title = std::move(title);
    n.fireTime = when;
    n.repeatIntervalSeconds = repeat;
    return n;
}

// Keeps the order of the entries, so comparisons check the order as well as the content.
std::vector<std::string> Titles(const std::vector<LocalNotificationScheduler::Entry>& entries) {
    std::vector<std::string> out;
    for (const auto& e : entries) out.push_back(e.request.title);
    return out;
}

}  // namespace

TEST(ServicesRegistry, NotificationServicesStartAsStandInsAndResetToFreshOnes) {
    Services::Reset();
    EXPECT_NE(dynamic_cast<LocalNotificationScheduler*>(&Services::NotificationScheduler()), nullptr);
    EXPECT_NE(dynamic_cast<LocalPermissionPrompt*>(&Services::PermissionPrompt()), nullptr);

    auto prompt = std::make_shared<LocalPermissionPrompt>();
    prompt->Grant("p");
    Services::SetPermissionPrompt(prompt);
    EXPECT_TRUE(Services::PermissionPrompt().HasPermission("p"));
    // The grant lived in the replaced prompt, so the fresh one knows nothing of "p".
    Services::Reset();
    EXPECT_FALSE(Services::PermissionPrompt().HasPermission("p"));
}

TEST(NotificationSchedulerService, OnlyRegisteredChannelsTakeNotifications) {
    save_kit::ScopedClock clock(DateTime::FromCivil(2026, 3, 10, 12, 0, 0));
    LocalNotificationScheduler s;
    Log::Clear();
    EXPECT_EQ(s.SendNotification(At("lost", clock->Now()), "nowhere"), -1);
    EXPECT_TRUE(s.Scheduled().empty());
    EXPECT_TRUE(Log::Contains("[Notifications] channel \"nowhere\" is not registered: \"lost\" dropped"));

    s.RegisterChannel({"c", "Old name", "", 2});
    // Registering an id again overwrites its channel: one entry remains, with the later name, text
    // and importance.
    s.RegisterChannel({"c", "Name", "Text", 4});
    ASSERT_EQ(s.Channels().size(), 1u);
    EXPECT_EQ(s.Channels().at("c"), (NotificationChannel{"c", "Name", "Text", 4}));
    int first = s.SendNotification(At("a", clock->Now()), "c");
    int second = s.SendNotification(At("b", clock->Now()), "c");
    EXPECT_NE(first, second);
    EXPECT_EQ(Titles(s.Scheduled()), (std::vector<std::string>{"a", "b"}));
    EXPECT_TRUE(Log::Contains("\"a\" scheduled for 2026-03-10 12:00:00"));
}

TEST(NotificationSchedulerService, DueNotificationsShowAndRepeatingOnesComeBack) {
    save_kit::ScopedClock clock(DateTime::FromCivil(2026, 3, 10, 12, 0, 0));
    LocalNotificationScheduler s;
    s.RegisterChannel({"c", "", "", 4});
    const DateTime now = clock->Now();
    s.SendNotification(At("in a minute", now.AddSeconds(60)), "c");
    s.SendNotification(At("in an hour", now.AddSeconds(3600)), "c");
    s.SendNotification(At("every 100 s", now.AddSeconds(30), 100), "c");

    // At 90 s the entries due at 60 s and 30 s show, and the one at 3600 s waits. They show in the
    // order they were sent, not by fire time.
    clock->Advance(90);  // 12:01:30
    s.ShowDue();
    EXPECT_EQ(Titles(s.Displayed()), (std::vector<std::string>{"in a minute", "every 100 s"}));
    // Stops the test on a mismatch, since the next line indexes the second entry.
    ASSERT_EQ(Titles(s.Scheduled()), (std::vector<std::string>{"in an hour", "every 100 s"}));
    // The next showing counts from the planned time, not from when it was shown: 30 + 100 = 130 s,
    // not 90 + 100.
    EXPECT_EQ(s.Scheduled()[1].request.fireTime, now.AddSeconds(130));

    s.CancelAllDisplayedNotifications();
    EXPECT_TRUE(s.Displayed().empty());
    EXPECT_EQ(s.Scheduled().size(), 2u) << "scheduled ones stay";
    s.CancelAllScheduledNotifications();
    EXPECT_TRUE(s.Scheduled().empty());
}

TEST(PermissionPromptService, TheAnswerComesOnALaterFrame) {
    engine::Engine eng;
    LocalPermissionPrompt p;
    std::optional<PermissionAnswer> got;
    p.SetAnswer(PermissionAnswer::Granted);
    p.RequestPermissionAsync("perm", [&](PermissionAnswer a) { got = a; });
    EXPECT_FALSE(got) << "never inside the call that asked";
    EXPECT_FALSE(p.HasPermission("perm"));
    eng.RunFrames(1);
    EXPECT_EQ(got, PermissionAnswer::Granted);
    EXPECT_TRUE(p.HasPermission("perm"));

    got.reset();
    p.SetAnswer(PermissionAnswer::Denied);
    // Takes back the grant from the first half; otherwise the final check on "perm" could not tell
    // a denial from the old grant.
    p.Revoke("perm");
    p.RequestPermissionAsync("perm", nullptr);  // nobody waits for the answer
    p.RequestPermissionAsync("other", [&](PermissionAnswer a) { got = a; });
    eng.RunFrames(1);
    EXPECT_EQ(got, PermissionAnswer::Denied);
    EXPECT_FALSE(p.HasPermission("perm"));
    // Each request adds an entry, repeats and the one without a callback included.
    EXPECT_EQ(p.PromptsShown(), (std::vector<std::string>{"perm", "perm", "other"}));
}

TEST(PermissionPromptService, AnswersOfAReplacedPromptAreDropped) {
    engine::Engine eng;
    Services::Reset();
    bool answered = false;
    Services::PermissionPrompt().RequestPermissionAsync("perm", [&](PermissionAnswer) { answered = true; });
    // Swapped before any frame runs, so the first prompt's answer is still pending when the
    // registry lets go of it.
    Services::SetPermissionPrompt(std::make_shared<LocalPermissionPrompt>());
    eng.RunFrames(3);
    EXPECT_FALSE(answered);
    // The registry outlives the test; without this the prompt set above would stay for whatever
    // runs next in the process.
    Services::Reset();
}
