#include "sdk/Constants.h"

#include <atomic>

namespace Rova::Utilities {

namespace {
// The background loop reads the batch size from its worker.
std::atomic<int> g_logBatchSize{10};
std::atomic<int> g_delayTimeSendScore{20};
std::atomic<int> g_delaySendTimePlay{0};
}  // namespace

int Constants::LogBatchSize() { return g_logBatchSize; }
int Constants::DelayTimeSendScore() { return g_delayTimeSendScore; }
int Constants::DelaySendTimePlay() { return g_delaySendTimePlay; }
void Constants::SetLogBatchSize(int value) { g_logBatchSize = value; }
void Constants::SetDelayTimeSendScore(int value) { g_delayTimeSendScore = value; }
void Constants::SetDelaySendTimePlay(int value) { g_delaySendTimePlay = value; }
void Constants::Reset() {
    g_logBatchSize = 10;
    g_delayTimeSendScore = 20;
    g_delaySendTimePlay = 0;
}

}  // namespace Rova::Utilities
