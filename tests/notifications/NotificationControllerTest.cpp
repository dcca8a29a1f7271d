/*
 * Drives a NotificationController and reads back what reached the scheduler behind it: the
 * channel, the fields of each notification, what the two cancel calls leave, and the push table it
 * loads. Every test starts from a fresh fixture that sets the clock to 2026-03-10 12:00, adds the
 * controller to an engine object and clears the log. The tests then call the controller and
 * compare devices.scheduler with exact times, which works because fire times are counted from the
 * set clock.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include <unistd.h>

#include "engine/DateTime.h"
#include "engine/Engine.h"
#include "engine/Log.h"
#include "engine/Resources.h"
#include "notifications/NotificationController.h"
#include "services/Services.h"
#include "support/NotificationKit.h"
#include "support/SaveRecordKit.h"

using engine::DateTime;
using engine::Log;

namespace {

// Members are built top to bottom and destroyed bottom to top, so the clock and the devices exist
// before the engine does and outlive it. Keep that order when adding a member that a component may
// use.
struct ControllerFixture : ::testing::Test {
    save_kit::ScopedClock clock{DateTime::FromCivil(2026, 3, 10, 12, 0, 0)};
    notification_kit::Devices devices;
    engine::Engine eng;
    // Points to a component made through eng; the fixture does not own it and must not delete it.
    NotificationController* notes = nullptr;

    void SetUp() override {
        notes = eng.CreateObject("Notifications")->AddComponent<NotificationController>();
        // Cleared after the component is added, so the tests that count log lines or expect none
        // see just what their own calls wrote.
        Log::Clear();
    }
    // The root is set through a static call, so a folder set by one test would otherwise carry
    // over into the next.
    void TearDown() override { engine::Resources::SetRoot(""); }
    const std::vector<services::LocalNotificationScheduler::Entry>& Scheduled() const {
        return devices.scheduler->Scheduled();
    }
};

}  // namespace

// The test body calls nothing on the controller: adding the component in SetUp must be enough to
// register the channel.
TEST_F(ControllerFixture, TheChannelIsThereOnceItWakes) {
    ASSERT_EQ(devices.scheduler->Channels().count("channel_id"), 1u);
    EXPECT_EQ(devices.scheduler->Channels().at("channel_id"),
              (services::NotificationChannel{"channel_id", "Default Channel", "Generic notifications", 4}));
}

TEST_F(ControllerFixture, ASentNotificationIsGreenStampedAndRepeatsByWholeSeconds) {
    struct Case {
        bool loop;
        double timeLoop;
        double repeat;
    };
    // The loop flag gates the interval: 3600 with the flag off still expects 0. With it on, 59
    // expects 0 and 60 expects 60, so the lowest accepted interval lies at one minute.
    const std::vector<Case> cases = {
        {false, 0, 0}, {false, 3600, 0}, {true, 59, 0}, {true, 60, 60},
        {true, 90061, 90061},  // one day, one hour, one minute and one second: the day stays
    };
    const DateTime at = DateTime::FromCivil(2026, 3, 11, 9, 30, 0);
    for (const Case& c : cases) {
        // Without this the entries of earlier cases would pile up, and the size check and index 0
        // below would no longer speak of this case.
        devices.scheduler->CancelAllScheduledNotifications();
        notes->SendNotification("T", "Body", at, c.loop, c.timeLoop);
        ASSERT_EQ(Scheduled().size(), 1u);
        const auto& n = Scheduled()[0];
        EXPECT_EQ(n.channelId, "channel_id");
        EXPECT_EQ(n.request.title, "T");
        EXPECT_EQ(n.request.text, "Body");
        EXPECT_EQ(n.request.fireTime, at);
        EXPECT_EQ(n.request.color, (engine::Color{0, 1, 0, 1}));
        EXPECT_EQ(n.request.largeIcon, "icon_large");
        EXPECT_EQ(n.request.smallIcon, "icon_small");
        EXPECT_TRUE(n.request.showTimestamp);
        EXPECT_EQ(n.request.repeatIntervalSeconds, c.repeat) << c.loop << " " << c.timeLoop;
    }
}

TEST_F(ControllerFixture, CancelDisplayedKeepsWhatIsScheduledAndCancelAllRemovesBoth) {
    // The two fire times lie on either side of the 120 s advance: 60 s is due by then, 7200 s is
    // not.
    notes->SendNotification("shown", "", clock->Now().AddSeconds(60), false, 0);
    notes->SendNotification("waiting", "", clock->Now().AddSeconds(7200), false, 0);
    clock->Advance(120);
    devices.scheduler->ShowDue();
    ASSERT_EQ(devices.scheduler->Displayed().size(), 1u);
    notes->CancelDisplayed();
    EXPECT_TRUE(devices.scheduler->Displayed().empty());
    ASSERT_EQ(Scheduled().size(), 1u);
    EXPECT_EQ(Scheduled()[0].request.title, "waiting");

    // The clock now stands 7320 s after the start, past the 7200 s of "waiting", so ShowDue can
    // put it on display. "later" is then scheduled, which gives CancelAllNotification something to
    // remove on both sides.
    clock->Advance(7200);
    devices.scheduler->ShowDue();
    notes->SendNotification("later", "", clock->Now().AddSeconds(60), false, 0);
    notes->CancelAllNotification();
    EXPECT_TRUE(devices.scheduler->Displayed().empty());
    EXPECT_TRUE(Scheduled().empty());
}

TEST_F(ControllerFixture, TheBuiltInPushTableHoldsTheReminders) {
    // The table is unset until LoadDataConfig runs, so code reading it has to check for that
    // first.
    EXPECT_FALSE(notes->dataPushRemote);
    notes->LoadDataConfig(true);
    ASSERT_TRUE(notes->dataPushRemote);
    const auto& pushes = notes->dataPushRemote->PushData;
    ASSERT_EQ(pushes.size(), 5u);
    std::vector<notification_kit::Texts> texts;
    for (const auto& p : pushes) texts.push_back({p.Title, p.Content});
    const auto& evening = notification_kit::EveningTexts();
    // Order matters as well as content: the three evening texts come first, then the offline
    // reward at index 3 and the login bonus at index 4, the indexes used below.
    EXPECT_EQ(texts, (std::vector<notification_kit::Texts>{evening[0], evening[1], evening[2],
                                                            notification_kit::kOfflineReward,
                                                            notification_kit::kLoginBonus}));
    EXPECT_EQ(pushes[0].Id, 1);
    EXPECT_EQ(pushes[4].Id, 5);
    EXPECT_EQ(pushes[4].SendLoop, 86400.0f);
    ASSERT_EQ(pushes[4].Schedule.size(), 7u);
    EXPECT_EQ(pushes[4].Schedule[3].DayOfWeekQuitGame, 3);
    EXPECT_EQ(pushes[4].Schedule[3].TimeSendPush, "08:00");
    EXPECT_TRUE(pushes[3].Schedule.empty());
    EXPECT_TRUE(Log::Lines().empty());
}

TEST_F(ControllerFixture, AMissingPushTableIsLoggedAndLeftEmpty) {
    // The process id in the name keeps test processes that run side by side out of each other's
    // folder.
    std::filesystem::path empty =
        std::filesystem::temp_directory_path() / ("notes_assets_" + std::to_string(::getpid()));
    std::filesystem::create_directories(empty);
    engine::Resources::SetRoot(empty.string());
    notes->LoadDataConfig(false);
    // A missing table still gives an object, just one with no entries, so "loaded but empty"
    // differs from "never loaded".
    ASSERT_TRUE(notes->dataPushRemote);
    EXPECT_TRUE(notes->dataPushRemote->PushData.empty());
    EXPECT_EQ(Log::Count("built-in push table \"Notification/NotificationData\" is missing"), 1u);
    std::filesystem::remove_all(empty);
}

TEST_F(ControllerFixture, TheTestSchedulerSetsTwentyPushesThreeSecondsApart) {
    // Planted to show that SetUpNotification clears first: if "old" stayed, the count would be 21
    // and index 0 would not be the first test push.
    notes->SendNotification("old", "", clock->Now().AddSeconds(600), false, 0);
    notes->SetUpNotification();
    ASSERT_EQ(Scheduled().size(), 20u);
    EXPECT_EQ(Scheduled()[0].request.title, "Title test 0");
    EXPECT_EQ(Scheduled()[0].request.text, "Test push notification 0");
    // Push i fires 3 * (i + 1) seconds after now: push 0 at 12:00:03, push 19 after 60 s at
    // 12:01:00.
    EXPECT_EQ(Scheduled()[0].request.fireTime, DateTime::FromCivil(2026, 3, 10, 12, 0, 3));
    EXPECT_EQ(Scheduled()[19].request.title, "Title test 19");
    EXPECT_EQ(Scheduled()[19].request.fireTime, DateTime::FromCivil(2026, 3, 10, 12, 1, 0));
    for (const auto& e : Scheduled()) EXPECT_EQ(e.request.repeatIntervalSeconds, 0);
    EXPECT_TRUE(Log::Contains("Đặt lịch thông báo thứ 0 có thời gian 2026-03-10 12:00:03"));
    EXPECT_TRUE(Log::Contains("Đặt lịch thông báo thứ 19 có thời gian 2026-03-10 12:01:00"));
    EXPECT_TRUE(notes->dataPushRemote) << "read first when no sync had read it";
}
