/*
 * Keeps log lines in one process-wide list and echoes the severe enough ones to stderr. Writing,
 * counting, clearing and the settings take the lock of that shared state.
 */
#include "engine/Log.h"

#include <cstdio>
#include <mutex>

namespace engine {

namespace {
// Producers log from other threads: one lock makes each line (kept and printed) whole.
struct LogState {
    std::mutex mutex;
    std::vector<LogLine> lines;
    int echoLevel = int(LogLevel::Warning);
    size_t capacity = 100000;
};
LogState& State() {
    static LogState s;
    return s;
}
const char* LevelName(LogLevel l) {
    switch (l) {
        case LogLevel::Info: return "info";
        case LogLevel::Warning: return "warning";
        case LogLevel::Error: return "error";
        case LogLevel::Exception: return "exception";
    }
    return "?";
}
}  // namespace

void Log::Write(LogLevel level, std::string_view text) {
    auto& s = State();
    std::lock_guard lock(s.mutex);
    // A full list drops its oldest half in one go, so the costly shift is rare: at 100000 lines
    // the first 50000 go.
    if (s.lines.size() >= s.capacity) s.lines.erase(s.lines.begin(), s.lines.begin() + long(s.capacity / 2));
    s.lines.push_back({level, std::string(text)});
    if (int(level) >= s.echoLevel)
        std::fprintf(stderr, "[%s] %.*s\n", LevelName(level), int(text.size()), text.data());
}

const std::vector<LogLine>& Log::Lines() { return State().lines; }
void Log::Clear() {
    std::lock_guard lock(State().mutex);
    State().lines.clear();
}
// Leaves locking to Count: std::mutex is not recursive, so it must not be taken here as well.
bool Log::Contains(std::string_view part) { return Count(part) > 0; }
// Counts lines, not hits: a line holding `part` twice adds one.
size_t Log::Count(std::string_view part) {
    std::lock_guard lock(State().mutex);
    size_t n = 0;
    for (auto& l : State().lines)
        if (l.text.find(part) != std::string::npos) ++n;
    return n;
}
void Log::SetEchoLevel(int level) {
    std::lock_guard lock(State().mutex);
    State().echoLevel = level;
}
void Log::SetCapacity(size_t lines) {
    std::lock_guard lock(State().mutex);
    // At least 2, because Write drops capacity / 2 lines and 1 / 2 would drop none.
    State().capacity = lines < 2 ? 2 : lines;
}

}  // namespace engine
