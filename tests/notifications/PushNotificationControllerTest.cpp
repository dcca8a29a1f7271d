/*
 * Checks which reminders PushNotificationController schedules after start and at each pause, at
 * what times and with which texts. A test puts JSON into the remote configuration; the controller
 * reads it once into notificationConfig, and at a pause it cancels everything and schedules a new
 * set by the flags and the current time. Because that copy is kept, a test that wants new JSON to
 * count resets notificationConfig before it pauses. The results are read back from
 * devices.scheduler, in the order they were scheduled.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "data/GamePlayResource.h"
#include "engine/DateTime.h"
#include "engine/Engine.h"
#include "engine/Log.h"
#include "engine/Random.h"
#include "notifications/NotificationController.h"
#include "notifications/PushNotificationController.h"
#include "services/LocalDependencyCheck.h"
#include "services/LocalRemoteConfig.h"
#include "services/Services.h"
#include "support/NotificationKit.h"
#include "support/SaveRecordKit.h"
#include "support/TempDataFolder.h"

using engine::DateTime;
using engine::Log;
using notification_kit::Texts;
using services::Services;

namespace {

// The three flags work independently. The single-flag texts let a case look at one kind of
// reminder: daily gives three entries, login one and offline one, so all on gives five.
constexpr const char* kAllOn = R"({"activeDailyNoti":true,"activeDailyRewardNoti":true,"activeOfflineReward":true})";
constexpr const char* kAllOff =
    R"({"activeDailyNoti":false,"activeDailyRewardNoti":false,"activeOfflineReward":false})";
constexpr const char* kDailyOnly =
    R"({"activeDailyNoti":true,"activeDailyRewardNoti":false,"activeOfflineReward":false})";
constexpr const char* kLoginOnly =
    R"({"activeDailyNoti":false,"activeDailyRewardNoti":true,"activeOfflineReward":false})";
constexpr const char* kOfflineOnly =
    R"({"activeDailyNoti":false,"activeDailyRewardNoti":false,"activeOfflineReward":true})";

// The year is fixed and the seconds are zero: Local(3, 10, 19, 59) is 2026-03-10 19:59:00.
DateTime Local(int month, int day, int hour, int minute) {
    return DateTime::FromCivil(2026, month, day, hour, minute, 0);
}

// Title and text are compared as a pair, so a title from one entry with the text of another does
// not pass.
bool IsEvening(const services::LocalNotificationScheduler::Entry& e) {
    const auto& all = notification_kit::EveningTexts();
    return std::find(all.begin(), all.end(), Texts{e.request.title, e.request.text}) != all.end();
}

struct PushFixture : ::testing::Test {
    TempDataFolder folder;
    save_kit::ScopedClock clock{Local(3, 10, 12, 0)};
    notification_kit::Devices devices;
    std::shared_ptr<services::LocalRemoteConfig> rc = std::make_shared<services::LocalRemoteConfig>();
    engine::Engine eng;
    PushNotificationController* push = nullptr;

    void SetUp() override {
        // The remote configuration and the dependency check are registered before any component is
        // added, so the components find these objects and not ones left from elsewhere.
        Services::SetRemoteConfig(rc);
        auto dc = std::make_shared<services::LocalDependencyCheck>();
        dc->SetAnswers(false);  // the holder only answers look-ups here
        Services::SetDependencyCheck(dc);
        eng.CreateObject("GamePlayResource")->AddComponent<GamePlayResource>();
        engine::Object* obj = eng.CreateObject("Notifications");
        // Shares the object with the push controller; the tests reach it through Instance() to
        // plant notifications of their own.
        obj->AddComponent<NotificationController>();
        push = obj->AddComponent<PushNotificationController>();
        // A fixed seed makes the random evening texts the same on every run.
        engine::Random::Seed(11);
        eng.RunFrames(1);
        Log::Clear();
    }
    void TearDown() override { Services::Reset(); }

    // Changes only the remote value. A controller that already holds a parsed configuration keeps
    // using it until notificationConfig is reset.
    void Config(const std::string& json) { rc->SetActiveValue("notification_config", json); }
    const std::vector<services::LocalNotificationScheduler::Entry>& Scheduled() const {
        return devices.scheduler->Scheduled();
    }
    void Pause() {
        eng.SetPaused(true);
        eng.SetPaused(false);  // nothing here clears on return; the save-data owner does
    }
};

}  // namespace

TEST_F(PushFixture, APauseSchedulesTheConfiguredRemindersAtTheirLocalTimes) {
    enum Kind { Evening, Offline, Login };
    struct Want {
        DateTime at;
        Kind kind;
    };
    struct Case {
        DateTime pausedAt;
        const char* config;
        std::vector<Want> want;
    };
    // Evening is 20:00 and login 08:00, today if still ahead, otherwise tomorrow; a pause at
    // exactly that minute counts as past, so 20:00 starts on the 11th while 19:59 starts on the
    // 10th. Offline comes 8 hours after the pause: 23:30 gives 07:30 the next day. The 31 March
    // case makes the days roll into April. The wanted entries are listed in scheduling order,
    // evenings, offline, login, not by time.
    const std::vector<Case> cases = {
        {Local(3, 10, 19, 59), kDailyOnly,
         {{Local(3, 10, 20, 0), Evening}, {Local(3, 11, 20, 0), Evening}, {Local(3, 12, 20, 0), Evening}}},
        {Local(3, 10, 20, 0), kDailyOnly,
         {{Local(3, 11, 20, 0), Evening}, {Local(3, 12, 20, 0), Evening}, {Local(3, 13, 20, 0), Evening}}},
        {Local(3, 31, 21, 15), kDailyOnly,
         {{Local(4, 1, 20, 0), Evening}, {Local(4, 2, 20, 0), Evening}, {Local(4, 3, 20, 0), Evening}}},
        {Local(3, 10, 7, 59), kLoginOnly, {{Local(3, 10, 8, 0), Login}}},
        {Local(3, 10, 8, 0), kLoginOnly, {{Local(3, 11, 8, 0), Login}}},
        {Local(3, 10, 23, 30), kOfflineOnly, {{Local(3, 11, 7, 30), Offline}}},
        {Local(3, 10, 12, 0), kAllOn,
         {{Local(3, 10, 20, 0), Evening}, {Local(3, 11, 20, 0), Evening}, {Local(3, 12, 20, 0), Evening},
          {Local(3, 10, 20, 0), Offline}, {Local(3, 11, 8, 0), Login}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.pausedAt.ToIso() + " " + c.config);
        clock->SetLocal(c.pausedAt);
        Config(c.config);
        push->notificationConfig.reset();  // read again at the pause
        Pause();
        // Must stop here on a mismatch, as the loop indexes by the wanted count. It also shows
        // that the entries of the case before were replaced, not added to.
        ASSERT_EQ(Scheduled().size(), c.want.size());
        for (size_t i = 0; i < c.want.size(); ++i) {
            const auto& e = Scheduled()[i];
            EXPECT_EQ(e.request.fireTime, c.want[i].at) << i;
            switch (c.want[i].kind) {
                case Evening: EXPECT_TRUE(IsEvening(e)) << e.request.title; break;
                case Offline:
                    EXPECT_EQ((Texts{e.request.title, e.request.text}), notification_kit::kOfflineReward);
                    break;
                case Login:
                    EXPECT_EQ((Texts{e.request.title, e.request.text}), notification_kit::kLoginBonus);
                    break;
            }
            EXPECT_EQ(e.channelId, "channel_id");
            EXPECT_EQ(e.request.smallIcon, "icon_small");
            EXPECT_EQ(e.request.largeIcon, "icon_large");
            // Reminders differ from what SendNotification produces: they carry no colour and no
            // timestamp, though the channel and icons are the same.
            EXPECT_FALSE(e.request.color);
            EXPECT_EQ(e.request.repeatIntervalSeconds, 0);
            EXPECT_FALSE(e.request.showTimestamp);
        }
    }
}

TEST_F(PushFixture, RemindersComeTenSecondsAfterStartAndEachPauseReplacesThem) {
    Config(kAllOn);
    // Stops just short of the 5 s mark; the next 0.2 s crosses it and the 5 s after that cross the
    // 10 s mark, so small frame steps cannot blur the checks.
    eng.RunFor(4.9);
    EXPECT_FALSE(push->inited);
    eng.RunFor(0.2);  // 5 s: the configuration is read
    EXPECT_TRUE(push->inited);
    ASSERT_TRUE(push->notificationConfig);
    EXPECT_TRUE(push->notificationConfig->activeOfflineReward);
    EXPECT_TRUE(Scheduled().empty());
    // Planted between reading the configuration and the first scheduling, to show that the
    // scheduling at 10 s removes what was there before.
    NotificationController::Instance()->SendNotification("stale", "", clock->Now().AddSeconds(600), false, 0);
    eng.RunFor(5);  // 10 s
    EXPECT_EQ(Scheduled().size(), 5u);
    for (const auto& e : Scheduled()) EXPECT_NE(e.request.title, "stale");
    EXPECT_TRUE(Log::Contains("hủy toàn bộ đặt lịch"));

    // The configuration is not read again: a later change waits for the next run.
    Config(kAllOff);
    Pause();
    Pause();
    // Ten entries would mean that a pause adds to the old set, none that the all-off configuration
    // had been read.
    EXPECT_EQ(Scheduled().size(), 5u) << "two pauses leave one set";
}

TEST_F(PushFixture, NoRemindersWithTheFlagsOffOrAnUnreadableConfiguration) {
    struct Case {
        const char* config;
        bool warns;
    };
    // The second text is not JSON at all; the third is valid JSON but an array instead of an
    // object. Both must warn, while all flags off is a proper configuration that quietly gives no
    // reminders.
    for (const Case& c : std::vector<Case>{{kAllOff, false}, {"{not json", true}, {"[1, 2]", true}}) {
        SCOPED_TRACE(c.config);
        Config(c.config);
        push->notificationConfig.reset();
        // One left from before and one on show: the pause removes both.
        NotificationController::Instance()->SendNotification("old", "", clock->Now(), false, 0);
        // "old" is due at once and moves to the displayed list. "waiting" is sent after this call
        // and lies 60 s ahead, so it stays scheduled and the pause has one of each to remove.
        devices.scheduler->ShowDue();
        NotificationController::Instance()->SendNotification("waiting", "", clock->Now().AddSeconds(60), false, 0);
        // The log is shared by the cases, so a warning from the one before would otherwise be
        // counted here.
        Log::Clear();
        Pause();
        EXPECT_TRUE(Scheduled().empty());
        EXPECT_TRUE(devices.scheduler->Displayed().empty());
        // An unreadable configuration still counts as initialised; it does not leave the
        // controller waiting for a better one.
        EXPECT_TRUE(push->inited);
        EXPECT_EQ(Log::Contains("\"notification_config\" unreadable: no reminders"), c.warns);
    }
}

// 300 draws over three entries give about 100 each. The bound of 60 is far enough below that to
// allow for chance, yet catches an entry that is rarely or never picked.
TEST_F(PushFixture, EveningTextsAreTheThreeEntriesEachAsLikely) {
    std::vector<int> seen(3, 0);
    const auto& all = notification_kit::EveningTexts();
    for (int i = 0; i < 300; ++i) {
        NotificationDataElement e = push->GetRandomNotification();
        auto it = std::find(all.begin(), all.end(), Texts{e.title, e.description});
        // Has to stop the test, since the distance from begin() is used as an index and end()
        // would point past the three counters.
        ASSERT_NE(it, all.end()) << e.title;
        ++seen[it - all.begin()];
    }
    for (int n : seen) EXPECT_GT(n, 60) << "each of the three about a third of the time";
    // The zombies are the joined sequences, not a zombie and a loose sign.
    EXPECT_NE(all[0].second.find(notification_kit::kManZombie), std::string::npos);
    // rfind with position 0 can match only at the very start, so this asks whether the title
    // begins with the sequence.
    EXPECT_EQ(all[2].first.rfind(notification_kit::kWomanZombie, 0), 0u);
}

TEST_F(PushFixture, TheQuestionButtonAsksForTheNotificationPermission) {
    push->OnRequestQuestion();
    // The whole list is compared, so a second prompt or a different permission would fail as well.
    EXPECT_EQ(devices.prompt->PromptsShown(), std::vector<std::string>{"android.permission.POST_NOTIFICATIONS"});
}
