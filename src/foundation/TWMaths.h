#pragma once
#include <algorithm>
#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <type_traits>
#include <utility>
#include <vector>

#include <random>

#include <nlohmann/json.hpp>

#include "engine/Log.h"
#include "engine/Quat.h"
#include "engine/Random.h"
#include "engine/Vec2.h"
#include "engine/Vec3.h"
#include "engine/WallClock.h"

namespace Tallwick::Tools {

namespace detail {
// A record that opts in to serialization: to_json / from_json found next to the type.
template <class T>
concept JsonRecord = requires(nlohmann::json& j, const nlohmann::json& cj, const T& t, T& u) {
    to_json(j, t);
    from_json(cj, u);
};
}  // namespace detail

// Random picks without repeats, shuffles, deep copies and small vector, angle and number helpers.
// Every draw comes from engine::Random, so a seeded run replays the same picks; only Shuffle
// draws from a generator of its own, seeded from the wall clock.
class TWMaths {
public:
    TWMaths() = delete;

    // Draws `number` items without repeats (by ==), removing each drawn item from `list`; the
    // result is in drawing order. Stops early, with a log line, once no undrawn distinct value is
    // left in `list`.
    template <class T>
    static std::vector<T> GetRandomNoDuplicate(std::vector<T>& list, int number);

    // Random permutation in place (swap from the back), from a new generator seeded from the wall
    // clock: it takes nothing from the shared source.
    template <class T>
    static void Shuffle(std::vector<T>& list);

    // A deep copy. Records that define to_json / from_json go through a JSON round trip (so
    // shared parts are not shared by the copy); other types are copy-constructed, which is a
    // deep copy for value types. A type that is neither does not compile.
    template <class T>
    static T Clone(const T& source);
    // A missing source gives T's default value.
    template <class T>
    static T Clone(const T* source) { return source ? Clone(*source) : T{}; }
    // A copy of the pointee in a new owner; a missing source gives null.
    template <class T>
    static std::shared_ptr<T> Clone(const std::shared_ptr<T>& source) {
        return source ? std::make_shared<T>(Clone(*source)) : nullptr;
    }

    static int64_t Sum(std::span<const int> thingsToAdd);
    // 1 up to but not including `numberOfSides`; 1 when there are fewer than 2 sides.
    static int RollADice(int numberOfSides);
    // True when `percent` is at least a whole number drawn from 0 to 99 (so 0 wins once in 100).
    static bool Chance(int percent);
    static float Approach(float from, float to, float amount);
    static float Remap(float x, float A, float B, float C, float D);
    // The nearest element, the earlier one on a tie; 0 for an empty list.
    static float RoundToClosest(float value, std::span<const float> possibleValues);

    static engine::Vec2 Vector3ToVector2(engine::Vec3 target) { return {target.x, target.y}; }
    static engine::Vec3 Vector2ToVector3(engine::Vec2 target) { return {target.x, target.y, 0}; }
    static engine::Vec3 Vector2ToVector3(engine::Vec2 target, float newZValue) { return {target.x, target.y, newZValue}; }
    // Each component to the nearest whole number, halves to even.
    static engine::Vec3 RoundVector3(engine::Vec3 vector);
    static engine::Vec3 RandomVector3(engine::Vec3 minimum, engine::Vec3 maximum);

    // Counter-clockwise in the x-y plane by `angle` degrees; z of the result is 0.
    static engine::Vec3 RotatePointAroundPivot(engine::Vec3 point, engine::Vec3 pivot, float angle);
    static engine::Vec3 RotatePointAroundPivot(engine::Vec3 point, engine::Vec3 pivot, engine::Vec3 eulerAngles);
    static engine::Vec3 RotatePointAroundPivot(engine::Vec3 point, engine::Vec3 pivot, engine::Quat rotation);

    // Unsigned angle between the vectors, turned into 360 - angle when B lies counter-clockwise
    // of A; 0 for (near) zero vectors.
    static float AngleBetween(engine::Vec2 vectorA, engine::Vec2 vectorB);
    // Counter-clockwise angle from up (0, 1) to `velocity`, in degrees (see the .cpp for ranges).
    static float CalculateAngle(engine::Vec2 velocity);
};

// ---- templates

template <class T>
std::vector<T> TWMaths::GetRandomNoDuplicate(std::vector<T>& list, int number) {
    std::vector<T> result;
    if (number <= 0) return result;
    auto drawn = [&](const T& item) { return std::find(result.begin(), result.end(), item) != result.end(); };
    while (result.size() < size_t(number)) {
        if (std::all_of(list.begin(), list.end(), drawn)) {
            engine::Log::Warning("[TWMaths] GetRandomNoDuplicate asked for " + std::to_string(number) +
                                 " items but only " + std::to_string(result.size()) + " distinct ones were there");
            break;
        }
        int index = engine::Random::Range(0, int(list.size()));
        if (drawn(list[size_t(index)])) continue;
        result.push_back(std::move(list[size_t(index)]));
        list.erase(list.begin() + index);
    }
    return result;
}

template <class T>
void TWMaths::Shuffle(std::vector<T>& list) {
    std::mt19937_64 generator(uint64_t(engine::WallClock::Current().UtcNow().Ticks()));
    if (list.size() < 2) return;
    for (size_t n = list.size(); n > 1; --n) {
        size_t k = std::uniform_int_distribution<size_t>(0, n - 1)(generator);
        using std::swap;
        swap(list[k], list[n - 1]);
    }
}

template <class T>
T TWMaths::Clone(const T& source) {
    if constexpr (detail::JsonRecord<T> && std::is_default_constructible_v<T>) {
        T copy{};
        try {
            nlohmann::json j;
            to_json(j, source);
            from_json(std::as_const(j), copy);
        } catch (const std::exception& e) {
            engine::Log::Error(std::string("[TWMaths] Clone failed: ") + e.what());
            if constexpr (std::is_copy_constructible_v<T>) return source;
            else return T{};
        }
        return copy;
    } else {
        static_assert(std::is_copy_constructible_v<T>, "The type must be serializable.");
        return source;
    }
}

}  // namespace Tallwick::Tools
