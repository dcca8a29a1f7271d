/*
 * Checks how the local remote config moves a value from the server set through a fetch into the
 * active set, and when its callbacks arrive. The fixture asks for activation from inside the fetch
 * callback, so with the default delay a full round takes two frames. The last test leaves the
 * fixture out because the service has to die before the engine does.
 */
#include <gtest/gtest.h>

#include <optional>

#include "engine/Engine.h"
#include "services/LocalRemoteConfig.h"

using services::LocalRemoteConfig;
using services::ServiceDelay;
using services::TaskOutcome;

namespace {
struct RemoteConfigFixture : ::testing::Test {
    std::optional<TaskOutcome> fetched;
    std::optional<bool> activated;
    // Declared before `rc`, so it is constructed first and still exists while `rc` is destroyed.
    engine::Engine eng;
    LocalRemoteConfig rc;

    void FetchThenActivate(double cacheAge = 0) {
        rc.FetchAsync(cacheAge, [this](TaskOutcome o) {
            fetched = o;
            // Asked whatever the outcome was, so a failed fetch still ends with `activated` set.
            // Frame 1 sets `fetched`, frame 2 sets `activated`.
            rc.ActivateAsync([this](TaskOutcome, bool a) { activated = a; });
        });
    }
};
}  // namespace

TEST_F(RemoteConfigFixture, ValuesArriveOnlyAfterFetchAndActivateOnLaterFrames) {
    rc.SetServerValue("k", "v");
    FetchThenActivate();
    EXPECT_FALSE(fetched) << "never answered inside the call";
    EXPECT_EQ(rc.GetValue("k"), "");
    eng.RunFrames(1);
    ASSERT_EQ(fetched, TaskOutcome::Completed);
    EXPECT_EQ(rc.GetValue("k"), "") << "fetched but not active yet";
    eng.RunFrames(1);
    EXPECT_EQ(activated, true);
    EXPECT_EQ(rc.GetValue("k"), "v");
    EXPECT_EQ(rc.LastCacheExpiration(), 0);
    EXPECT_EQ(rc.FetchCount(), 1);
    EXPECT_EQ(rc.ActivateCount(), 1);
}

TEST_F(RemoteConfigFixture, FailedFetchKeepsWhatWasActive) {
    rc.SetActiveValue("k", "old");
    rc.SetServerValue("k", "new");
    rc.SetFetchOutcome(TaskOutcome::Failed);
    FetchThenActivate();
    eng.RunFrames(3);
    EXPECT_EQ(fetched, TaskOutcome::Failed);
    EXPECT_EQ(activated, false) << "nothing fetched, nothing to activate";
    EXPECT_EQ(rc.GetValue("k"), "old");
}

TEST_F(RemoteConfigFixture, DelayInFramesAndInRealSeconds) {
    rc.SetDelay(ServiceDelay{3, 0});
    rc.FetchAsync(0, [this](TaskOutcome o) { fetched = o; });
    eng.RunFrames(2);
    EXPECT_FALSE(fetched);
    eng.RunFrames(1);
    EXPECT_TRUE(fetched);

    // Both parts of the delay must pass: at 0.9 s frames have run but the second has not, at 0.9 +
    // 0.2 = 1.1 s both are over.
    fetched.reset();
    rc.SetDelay(ServiceDelay{1, 1.0});
    eng.SetTimeScale(0);  // real time still runs while game time stands still
    rc.FetchAsync(0, [this](TaskOutcome o) { fetched = o; });
    eng.RunFor(0.9);
    EXPECT_FALSE(fetched);
    eng.RunFor(0.2);
    EXPECT_TRUE(fetched);
}

TEST_F(RemoteConfigFixture, CacheAgeServesTheLastFetch) {
    rc.SetServerValue("k", "1");
    FetchThenActivate(60);
    eng.RunFrames(2);
    ASSERT_EQ(rc.GetValue("k"), "1");
    rc.SetServerValue("k", "2");
    // `activated` still holds true from the first round, so reading false below proves that this
    // round answered too.
    FetchThenActivate(60);
    eng.RunFrames(2);
    EXPECT_EQ(activated, false);
    EXPECT_EQ(rc.GetValue("k"), "1") << "younger than the cache age";
    FetchThenActivate(0);
    eng.RunFrames(2);
    EXPECT_EQ(rc.GetValue("k"), "2");
}

TEST_F(RemoteConfigFixture, ActivationReplacesTheActiveSetWholeAndLogsReads) {
    rc.SetActiveValue("gone", "x");
    rc.SetServerValue("k", "v");
    FetchThenActivate();
    eng.RunFrames(2);
    // The log is emptied here so that it holds just the two reads below; a read of a missing key
    // is logged as well.
    rc.ClearReadKeys();
    EXPECT_EQ(rc.GetValue("gone"), "");
    EXPECT_EQ(rc.GetValue("k"), "v");
    EXPECT_EQ(rc.ReadKeys(), (std::vector<std::string>{"gone", "k"}));
}

TEST(RemoteConfigLifetime, AnswerOfADestroyedServiceIsDropped) {
    bool called = false;
    engine::Engine eng;
    {
        LocalRemoteConfig rc;
        rc.FetchAsync(0, [&](TaskOutcome) { called = true; });
    }
    eng.RunFrames(3);
    EXPECT_FALSE(called);
}
