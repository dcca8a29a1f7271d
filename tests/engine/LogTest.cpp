/*
 * Has eight threads write 4000 lines each to the shared Log and checks that none is lost or mixed
 * with another.
 */
#include <gtest/gtest.h>

#include <map>
#include <string>
#include <thread>
#include <vector>

#include "engine/Log.h"

using engine::Log;
using engine::LogLevel;

// Producers on other threads log while others do: every line arrives whole, none is lost.
TEST(EngineLog, LinesFromSeveralThreadsArriveWhole) {
    constexpr int kThreads = 8;
    constexpr int kLines = 4000;
    Log::Clear();
    Log::SetEchoLevel(int(LogLevel::Exception) + 1);
    // Room for all 32000 lines, so that a shortfall in the count cannot come from a full log.
    Log::SetCapacity(kThreads * kLines + 10);
    std::vector<std::thread> producers;
    for (int t = 0; t < kThreads; ++t)
        producers.emplace_back([t] {
            const std::string text = "producer " + std::to_string(t) + " says a fairly long line of text";
            for (int i = 0; i < kLines; ++i) i % 2 ? Log::Info(text) : Log::Error(text);
        });
    // The lines are read only once all producers have ended.
    for (auto& p : producers) p.join();

    ASSERT_EQ(Log::Lines().size(), size_t(kThreads * kLines));
    std::map<std::string, int> perText;
    for (auto& line : Log::Lines()) ++perText[line.text];
    ASSERT_EQ(perText.size(), size_t(kThreads)) << "a torn line would be a text of its own";
    for (int t = 0; t < kThreads; ++t)
        EXPECT_EQ(perText["producer " + std::to_string(t) + " says a fairly long line of text"], kLines);
    EXPECT_EQ(Log::Count("says a fairly long line"), size_t(kThreads * kLines));

    // Log is shared by the whole process, so later tests would inherit the settings made above.
    Log::SetCapacity(100000);
    Log::SetEchoLevel(int(LogLevel::Warning));
    Log::Clear();
}
