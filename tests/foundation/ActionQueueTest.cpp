/*
 * Checks that queued actions run one by one, each holding the queue until RunNext is called, and
 * that clearing stops it.
 */
#include <gtest/gtest.h>

#include <string>

#include "foundation/ActionQueue.h"

TEST(ActionQueue, RunsOneAfterAnotherAsEachCallsNext) {
    ActionQueue q;
    std::string seen;
    q.Enqueue([&] { seen += "a"; q.RunNext(); });
    q.Enqueue([&] { seen += "b"; });  // holds the queue until told
    q.Enqueue([&] { seen += "c"; q.RunNext(); });
    q.EnqueueFirst([&] { seen += "0"; q.RunNext(); });
    // A null action is dropped, so the count below is 4 and not 5.
    q.Enqueue(nullptr);
    EXPECT_EQ(q.Count(), 4u);
    q.RunAll();
    EXPECT_EQ(seen, "0ab");
    EXPECT_TRUE(q.IsRunning());
    q.RunAll();  // already running: nothing
    EXPECT_EQ(seen, "0ab");
    q.RunNext();
    EXPECT_EQ(seen, "0abc");
    EXPECT_FALSE(q.IsRunning());
    EXPECT_EQ(q.Count(), 0u);
}

TEST(ActionQueue, ClearStopsAndEmptyRunAllDoesNothing) {
    ActionQueue q;
    q.RunAll();
    EXPECT_FALSE(q.IsRunning());
    int calls = 0;
    // Clearing from inside a running action must discard the second one and end the run.
    q.Enqueue([&] { ++calls; q.Clear(); });
    q.Enqueue([&] { ++calls; });
    q.RunAll();
    EXPECT_EQ(calls, 1);
    EXPECT_FALSE(q.IsRunning());
    EXPECT_EQ(q.Count(), 0u);
}
