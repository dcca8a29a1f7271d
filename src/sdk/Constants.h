#pragma once
#include <string_view>

namespace Rova::Utilities {

// The SDK's process-wide tuning values. A login reply with a positive value replaces the first three.
class Constants {
public:
    static int LogBatchSize();
    static int DelayTimeSendScore();
    static int DelaySendTimePlay();  // seconds; 0 turns the play-time event off
    static void SetLogBatchSize(int value);
    static void SetDelayTimeSendScore(int value);
    static void SetDelaySendTimePlay(int value);
    // Back to the values the process starts with.
    static void Reset();

    static constexpr std::string_view EventFolder = "EventData";
    static constexpr std::string_view LoginFolder = "LoginData";
    // The SDK's own version, as events and the login report it.
    static constexpr std::string_view RovaSdkVersion = "1.2.3.9";
};

}  // namespace Rova::Utilities
