#pragma once
#include <string>
#include <string_view>
#include <vector>

namespace engine {

enum class LogLevel { Info, Warning, Error, Exception };

struct LogLine {
    LogLevel level;
    std::string text;
};

// The engine log. Every line is kept so tests can read exact texts; printing to stderr is a setting.
class Log {
public:
    static void Info(std::string_view text) { Write(LogLevel::Info, text); }
    static void Warning(std::string_view text) { Write(LogLevel::Warning, text); }
    static void Error(std::string_view text) { Write(LogLevel::Error, text); }
    static void Exception(std::string_view text) { Write(LogLevel::Exception, text); }
    static void Write(LogLevel level, std::string_view text);

    // Every call is safe from any thread; the list itself is for reading once producers are done.
    static const std::vector<LogLine>& Lines();
    static void Clear();
    // True when a kept line contains `part`.
    static bool Contains(std::string_view part);
    static size_t Count(std::string_view part);

    // Lowest level printed to stderr (Info prints everything); Exception+1 prints nothing.
    static void SetEchoLevel(int level);
    // Lines kept at most; older lines are dropped so long runs do not grow without end.
    static void SetCapacity(size_t lines);
};

}  // namespace engine
