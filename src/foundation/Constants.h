#pragma once
#include <array>
#include <optional>
#include <string>
#include <string_view>

#include "engine/Color.h"
#include "engine/DateTime.h"

namespace engine {
class Component;
class RectTransform;
class ScrollRect;
class SkeletonPlayer;
}  // namespace engine

// Game-wide values and the formatting and time helpers every screen uses.
// Time stamps follow Extensions: seconds since 2000-01-01 00:00 of the local wall clock.
class Constants {
public:
    Constants() = delete;

    // Key of the legacy copy of the save record in the key-value preferences (read only).
    static constexpr std::string_view PP_PLAYER_DATA = "PP_PLAYER_DATA";
    static constexpr int StageCount = 300;
    // Bullet trail colour by plant level (0-based), six hex digits RRGGBB without the "#".
    static const std::array<std::string_view, 85> TrailColor;
    // TrailColor[level] parsed as "#RRGGBB"; a level outside the table logs and gives white.
    static engine::Color TrailColorOf(int level);

    // Whole number with "," group separators and no decimals ("{0:#,0}"), whatever the locale.
    // Doubles round half away from zero; NaN and infinities log and give "0".
    static std::string FormatNum(int value);
    static std::string FormatNum(long long value);
    static std::string FormatNum(double value);

    static float ToFloat(int value) { return float(value); }
    // Truncated toward zero; NaN gives 0 and values beyond an int are clamped.
    static int ToInt(double value);

    // Shows or hides the object that carries `component` (a null component logs).
    static void SetActive(engine::Component* component, bool active);

    // ---- skeletons (a null skeleton logs and does nothing)
    // Optionally clears the tracks and resets to the setup pose, then plays `name` on track 0.
    static void SetAnim(engine::SkeletonPlayer* skeleton, std::string_view name, bool loop = false,
                        bool cleartrack = true, bool resetslot = true);
    // Clears every track and goes back to the setup pose.
    static void Reset(engine::SkeletonPlayer* skeleton);
    static void SetSkin(engine::SkeletonPlayer* skeleton, std::string_view skinName);

    // Scrolls a vertical list so that `target` lines up with the top of its content: brings the
    // layout up to date, then sets the content's anchored y to content y - target y, both taken in
    // the scroll view's local space; x is kept. Missing parts log and change nothing.
    static void SnapTo(engine::ScrollRect* scrollView, engine::RectTransform* target);

    // Text of the built-in resource `name`, also written to the log; "" (and a log line) when
    // there is none.
    static std::string LoadJson(std::string_view name);

    static double ConvertToUnixTime(const engine::DateTime& date);
    static engine::DateTime ConvertFromUnixTime(double seconds);
    static double NowStamp();

    // The hours (within the day), minutes and whole seconds of a count of seconds.
    struct TimeParts {
        int Hours = 0, Minutes = 0, Seconds = 0;
        double TotalSeconds() const { return Hours * 3600.0 + Minutes * 60.0 + Seconds; }
        bool operator==(const TimeParts&) const = default;
    };
    static TimeParts ConvertValueToTimeSpan(double seconds);

    // Countdown text "HH:MM:SS" when the hours within the day are above 0, else "MM:SS".
    // A negative or non-finite count reads as a finished countdown, "00:00".
    static std::string ConvertTimer(double seconds);
    static std::string ConvertTimer(float seconds) { return ConvertTimer(double(seconds)); }
    static std::string ConvertTimer(int seconds) { return ConvertTimer(double(seconds)); }
};
