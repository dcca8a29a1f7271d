#include "foundation/Constants.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <limits>

#include "engine/Component.h"
#include "engine/Log.h"
#include "engine/Canvas.h"
#include "engine/Object.h"
#include "engine/RectTransform.h"
#include "engine/Resources.h"
#include "engine/ScrollRect.h"
#include "engine/SkeletonPlayer.h"
#include "foundation/Extensions.h"

using engine::Log;

const std::array<std::string_view, 85> Constants::TrailColor = {
    "99D900", "FFF947", "DF0000", "DF0000", "FFF947", "FF8888", "92FFF3", "9FD153", "9FD153", "02FF87",
    "FFEC8C", "FF866F", "E2FF80", "FFE969", "FFF05A", "FEF682", "C1FF79", "FFFFFF", "67C0FF", "E8FD7F",
    "C0E73D", "FFEC99", "FFFA7E", "FFBB7D", "FFE964", "FDDCA6", "FFF47B", "D4FFB1", "FFC975", "FFE86B",
    "FFF05C", "FF8864", "A9BBCA", "FFEFB0", "EBFFA1", "FFBE67", "FF949D", "F7C255", "B2BBD1", "FF6862",
    "C2FFDC", "E4FF9D", "DCFF79", "D89984", "FFEC99", "FFB173", "BEF9FF", "FFA66D", "FFCB92", "F9C894",
    "FFC75A", "79EAFF", "8CFFFE", "FFE979", "9DFFF9", "FFFFA3", "ADFF62", "FFB488", "FF9495", "A96AB7",
    "B3FF77", "9FE8FF", "896A36", "5CEFFB", "92ECFF", "FFCDD9", "FFCD73", "FF8285", "73E0FF", "FF9AEF",
    "9DF0F0", "5AD6FF", "85FCB8", "62F0F0", "3F5F2C", "EE9B2D", "753E82", "D54BF2", "FD2F40", "60D7FF",
    "C59463", "F9FFFF", "FFDD55", "FFEBAA", "61EBEB",
};

namespace {

// Inserts "," between groups of three digits of a run of digits with an optional leading '-'.
std::string Group(std::string digits) {
    size_t start = (!digits.empty() && digits[0] == '-') ? 1 : 0;
    for (size_t i = digits.size(); i > start + 3; i -= 3) digits.insert(i - 3, 1, ',');
    return digits;
}

}  // namespace

engine::Color Constants::TrailColorOf(int level) {
    if (level < 0 || size_t(level) >= TrailColor.size()) {
        Log::Warning("[Constants] no trail colour for level " + std::to_string(level) + "; using white");
        return engine::Color::White();
    }
    // Parsed once: every shot asks for its colour.
    static const std::array<engine::Color, std::tuple_size_v<decltype(TrailColor)>> parsed = [] {
        std::array<engine::Color, std::tuple_size_v<decltype(TrailColor)>> out{};
        for (size_t i = 0; i < out.size(); ++i) {
            auto c = engine::Color::FromHtml("#" + std::string(TrailColor[i]));
            out[i] = c ? *c : engine::Color::White();
        }
        return out;
    }();
    return parsed[size_t(level)];
}

std::string Constants::FormatNum(int value) { return Group(std::to_string(value)); }
std::string Constants::FormatNum(long long value) { return Group(std::to_string(value)); }

std::string Constants::FormatNum(double value) {
    if (!std::isfinite(value)) {
        Log::Warning("[Constants] FormatNum of a non-finite number; showing 0");
        return "0";
    }
    double r = std::round(value);  // half away from zero
    if (r == 0) return "0";        // no "-0"
    char buf[400];
    std::snprintf(buf, sizeof buf, "%.0f", r);
    return Group(buf);
}

int Constants::ToInt(double value) {
    if (std::isnan(value)) return 0;
    if (value >= double(std::numeric_limits<int>::max())) return std::numeric_limits<int>::max();
    if (value <= double(std::numeric_limits<int>::min())) return std::numeric_limits<int>::min();
    return int(value);
}

void Constants::SetActive(engine::Component* component, bool active) {
    if (!component || !component->ObjectPtr()) {
        Log::Warning("[Constants] SetActive on a missing component");
        return;
    }
    component->GetObject().SetActive(active);
}

void Constants::SetAnim(engine::SkeletonPlayer* skeleton, std::string_view name, bool loop, bool cleartrack,
                        bool resetslot) {
    if (!skeleton) {
        Log::Warning("[Constants] SetAnim \"" + std::string(name) + "\" on a missing skeleton");
        return;
    }
    if (cleartrack) skeleton->ClearTracks();
    if (resetslot) skeleton->SetToSetupPose();
    skeleton->SetAnimation(0, name, loop);
}

void Constants::Reset(engine::SkeletonPlayer* skeleton) {
    if (!skeleton) {
        Log::Warning("[Constants] Reset on a missing skeleton");
        return;
    }
    skeleton->ClearTracks();
    skeleton->SetToSetupPose();
}

void Constants::SetSkin(engine::SkeletonPlayer* skeleton, std::string_view skinName) {
    if (!skeleton) {
        Log::Warning("[Constants] SetSkin \"" + std::string(skinName) + "\" on a missing skeleton");
        return;
    }
    skeleton->SetSkin(skinName);
}

void Constants::SnapTo(engine::ScrollRect* scrollView, engine::RectTransform* target) {
    engine::RectTransform* content = scrollView ? scrollView->Content() : nullptr;
    if (!content || !target) {
        Log::Warning("[Constants] SnapTo needs a scroll view with content and a target");
        return;
    }
    engine::Canvas::ForceUpdateCanvases();
    const engine::Object& view = scrollView->GetObject();
    float contentY = view.InverseTransformPoint(content->GetObject().Position()).y;
    float targetY = view.InverseTransformPoint(target->GetObject().Position()).y;
    content->SetAnchoredPosition({content->AnchoredPosition().x, contentY - targetY});
}

std::string Constants::LoadJson(std::string_view name) {
    std::string text = engine::Resources::LoadText(name);
    if (!text.empty()) Log::Info(text);
    return text;
}

double Constants::ConvertToUnixTime(const engine::DateTime& date) { return Extensions::ConvertToUnixTime(date); }
engine::DateTime Constants::ConvertFromUnixTime(double seconds) { return Extensions::ConvertFromUnixTime(seconds); }
double Constants::NowStamp() { return Extensions::NowStamp(); }

Constants::TimeParts Constants::ConvertValueToTimeSpan(double seconds) {
    if (!std::isfinite(seconds)) {
        Log::Warning("[Constants] ConvertValueToTimeSpan of a non-finite count; using 0");
        return {};
    }
    constexpr double kLimit = 9.2e18;
    auto total = (long long)(std::clamp(seconds, -kLimit, kLimit));
    TimeParts t;
    t.Hours = int((total / 3600) % 24);
    t.Minutes = int((total / 60) % 60);
    t.Seconds = int(total % 60);
    return t;
}

std::string Constants::ConvertTimer(double seconds) {
    if (!(seconds > 0)) return "00:00";  // negative or NaN: the countdown is over
    TimeParts t = ConvertValueToTimeSpan(seconds);
    auto two = [](int v) { return v < 10 ? "0" + std::to_string(v) : std::to_string(v); };
    if (t.Hours > 0) return two(t.Hours) + ":" + two(t.Minutes) + ":" + two(t.Seconds);
    return two(t.Minutes) + ":" + two(t.Seconds);
}
