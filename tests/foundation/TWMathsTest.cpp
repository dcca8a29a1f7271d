/*
 * Pins down the results of the TWMaths helpers: random picks, shuffling, cloning, number handling,
 * rotations and angles. Chance is brought under control by seeding the shared generator or, for
 * Shuffle, by installing a manual wall clock, since that is where its order comes from. Both are
 * shared state, so the clock is taken out again at the end of its test. Reward supplies the JSON
 * conversions that Clone works through, and ExpectVec compares vectors with a small tolerance for
 * rounding.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/Log.h"
#include "engine/Random.h"
#include "engine/WallClock.h"
#include "foundation/TWMaths.h"

using Tallwick::Tools::TWMaths;
using engine::Vec2;
using engine::Vec3;

namespace {

// A record that opts in to serialization; its shared part must not be shared by a clone.
struct Reward {
    std::string id;
    // Starts as an empty list, not null, because to_json dereferences it without a check.
    std::shared_ptr<std::vector<int>> amounts = std::make_shared<std::vector<int>>();
};
// Writes the numbers themselves, not the pointer, which is what separates a clone from its source.
void to_json(nlohmann::json& j, const Reward& r) { j = {{"id", r.id}, {"amounts", *r.amounts}}; }
// Missing fields become an empty id and an empty list. The vector is new on each read, so two
// decoded records never share one.
void from_json(const nlohmann::json& j, Reward& r) {
    r.id = j.value("id", "");
    r.amounts = std::make_shared<std::vector<int>>(j.value("amounts", std::vector<int>{}));
}

void ExpectVec(Vec3 got, Vec3 want) {
    EXPECT_NEAR(got.x, want.x, 1e-4);
    EXPECT_NEAR(got.y, want.y, 1e-4);
    EXPECT_NEAR(got.z, want.z, 1e-4);
}

}  // namespace

TEST(TWMaths, NoDuplicatePicksRemoveDrawnItems) {
    engine::Random::Seed(1);
    std::vector<int> source{1, 2, 3, 4, 5};
    auto picked = TWMaths::GetRandomNoDuplicate(source, 2);
    ASSERT_EQ(picked.size(), 2u);
    EXPECT_NE(picked[0], picked[1]);
    EXPECT_EQ(source.size(), 3u);
    // The source values are all different, so a count of 0 means that the drawn item itself was
    // taken out.
    for (int p : picked) EXPECT_EQ(std::count(source.begin(), source.end(), p), 0);

    std::vector<int> untouched{1, 2, 3};
    EXPECT_TRUE(TWMaths::GetRandomNoDuplicate(untouched, 0).empty());
    EXPECT_TRUE(TWMaths::GetRandomNoDuplicate(untouched, -2).empty());
    EXPECT_EQ(untouched, (std::vector{1, 2, 3}));
}

TEST(TWMaths, NoDuplicatePicksStopWhenDistinctValuesRunOut) {
    // The loop variable is a copy because the call removes items from the vector it gets. {7, 7,
    // 8} holds two distinct values, so a request for 5 ends with 2 picks and a log line instead of
    // searching on forever.
    for (std::vector<int> source : {std::vector<int>{7, 7, 8}, std::vector<int>{}}) {
        engine::Log::Clear();
        size_t distinct = std::set<int>(source.begin(), source.end()).size();
        auto picked = TWMaths::GetRandomNoDuplicate(source, 5);
        EXPECT_EQ(picked.size(), distinct);
        EXPECT_EQ(std::set<int>(picked.begin(), picked.end()).size(), picked.size());
        EXPECT_TRUE(engine::Log::Contains("GetRandomNoDuplicate asked for 5 items"));
    }
}

TEST(TWMaths, ShuffleDrawsFromItsOwnClockSeededGenerator) {
    auto clock = std::make_shared<engine::ManualWallClock>();
    engine::WallClock::Install(clock);
    std::vector<int> one{42};
    TWMaths::Shuffle(one);
    EXPECT_EQ(one, std::vector{42});

    std::vector<int> base(20);
    for (int i = 0; i < 20; ++i) base[size_t(i)] = i;
    // Seeding with 99 twice first reads the value that comes next, then shows that it is still
    // next after a shuffle.
    engine::Random::Seed(99);
    const uint64_t untouched = engine::Random::Next();
    engine::Random::Seed(99);
    auto a = base, b = base;
    TWMaths::Shuffle(a);
    EXPECT_EQ(engine::Random::Next(), untouched);  // the shared source gave nothing
    engine::Random::Seed(7);
    TWMaths::Shuffle(b);
    EXPECT_EQ(a, b);  // the same clock reading, the same order, whatever the shared seed
    EXPECT_NE(a, base);
    // Sorting back to the start proves that the shuffle only reorders: nothing is lost or doubled.
    std::sort(a.begin(), a.end());
    EXPECT_EQ(a, base);

    clock->SetUtc(engine::DateTime::FromCivil(2026, 3, 4, 5, 6, 7, engine::DateTime::Kind::Utc));
    auto c = base;
    TWMaths::Shuffle(c);
    EXPECT_NE(c, b);  // another moment, another order
    // The installed clock is shared, so later tests must not inherit this frozen one.
    engine::WallClock::Install(nullptr);
}

TEST(TWMaths, CloneCopiesDeeply) {
    Reward r{"chest", std::make_shared<std::vector<int>>(std::vector{1, 2})};
    Reward copy = TWMaths::Clone(r);
    EXPECT_EQ(copy.id, "chest");
    EXPECT_NE(copy.amounts, r.amounts);  // JSON round trip: nothing shared
    EXPECT_EQ(*copy.amounts, *r.amounts);

    std::map<std::string, std::vector<int>> plain{{"a", {1}}};
    auto plainCopy = TWMaths::Clone(plain);
    plainCopy["a"].push_back(2);
    EXPECT_EQ(plain["a"].size(), 1u);

    // A null raw pointer clones to a default record, while a null shared pointer stays null.
    const Reward* none = nullptr;
    EXPECT_EQ(TWMaths::Clone(none).id, "");
    auto shared = std::make_shared<Reward>(r);
    auto sharedCopy = TWMaths::Clone(shared);
    EXPECT_NE(sharedCopy, shared);
    EXPECT_NE(sharedCopy->amounts, shared->amounts);
    EXPECT_EQ(TWMaths::Clone(std::shared_ptr<Reward>()), nullptr);
}

TEST(TWMaths, NumberHelpers) {
    EXPECT_EQ(TWMaths::Sum(std::vector<int>{}), 0);
    // The sum is one more than a 32-bit int can hold, so it has to be added up in a wider type.
    EXPECT_EQ(TWMaths::Sum(std::vector<int>{2147483647, 1}), 2147483648LL);
    EXPECT_FLOAT_EQ(TWMaths::Approach(0, 10, 3), 3);
    // 9 + 3 would overshoot, so the result stops at the target; the next line does the same going
    // down.
    EXPECT_FLOAT_EQ(TWMaths::Approach(9, 10, 3), 10);
    EXPECT_FLOAT_EQ(TWMaths::Approach(10, 0, 12), 0);
    // 5 lies halfway through 0..10, so it lands halfway through 100..200.
    EXPECT_FLOAT_EQ(TWMaths::Remap(5, 0, 10, 100, 200), 150);
    EXPECT_FLOAT_EQ(TWMaths::Remap(20, 0, 10, 0, 1), 2);  // not clamped
    EXPECT_EQ(TWMaths::RoundToClosest(5, std::vector<float>{}), 0);
    // 4 and 6 are equally far from 5, and the tie goes to 4. Below, 5.5 wins with a distance of
    // 0.1 against 0.4 for 6.
    EXPECT_EQ(TWMaths::RoundToClosest(5, std::vector<float>{4, 6}), 4);
    EXPECT_EQ(TWMaths::RoundToClosest(5.6f, std::vector<float>{4, 6, 5.5f}), 5.5f);
    // Halves go to the even neighbour: 2.5 to 2, 3.5 to 4.
    ExpectVec(TWMaths::RoundVector3({2.5f, 3.5f, -2.5f}), {2, 4, -2});
    EXPECT_EQ(TWMaths::Vector3ToVector2({1, 2, 3}), Vec2(1, 2));
    EXPECT_EQ(TWMaths::Vector2ToVector3({1, 2}, 5), Vec3(1, 2, 5));
}

TEST(TWMaths, RandomHelpersStayInRange) {
    engine::Random::Seed(3);
    std::set<int> faces;
    int chance0 = 0;
    for (int i = 0; i < 20000; ++i) {
        int d = TWMaths::RollADice(6);
        // The argument is an exclusive upper bound, so 6 yields 1 to 5; the set below must end up
        // with all five.
        ASSERT_TRUE(d >= 1 && d <= 5);
        faces.insert(d);
        ASSERT_TRUE(TWMaths::Chance(99));
        chance0 += TWMaths::Chance(0);
        Vec3 v = TWMaths::RandomVector3({0, -1, 5}, {1, 1, 5});
        ASSERT_TRUE(v.x >= 0 && v.x <= 1 && v.y >= -1 && v.y <= 1 && v.z == 5);
    }
    EXPECT_EQ(faces.size(), 5u);
    // 20000 tries at 1 in 100 give about 200 hits, and the margin of 80 is more than five standard
    // deviations.
    EXPECT_NEAR(chance0, 200, 80);  // once in a hundred
    EXPECT_EQ(TWMaths::RollADice(1), 1);
}

TEST(TWMaths, RotationsAboutAPivot) {
    // The offset from the pivot is (1, 0); a quarter turn counterclockwise makes it (0, 1), and
    // adding the pivot gives (1, 2). The point's z of 7 does not survive this overload.
    ExpectVec(TWMaths::RotatePointAroundPivot(Vec3{2, 1, 7}, Vec3{1, 1, 0}, 90.f), {1, 2, 0});
    ExpectVec(TWMaths::RotatePointAroundPivot(Vec3{2, 1, 0}, Vec3{1, 1, 0}, Vec3{0, 0, 90}), {1, 2, 0});
    ExpectVec(TWMaths::RotatePointAroundPivot(Vec3{2, 1, 0}, Vec3{1, 1, 0}, engine::Quat::AxisAngle({0, 0, 1}, 180)),
              {0, 1, 0});
}

TEST(TWMaths, AngleBetweenAndCalculateAngle) {
    // Measured clockwise from the first vector to the second, within 0 to 360, so swapping the
    // arguments turns 270 into 90. A zero vector gives 0.
    EXPECT_NEAR(TWMaths::AngleBetween({1, 0}, {0, 1}), 270, 1e-3);
    EXPECT_NEAR(TWMaths::AngleBetween({0, 1}, {1, 0}), 90, 1e-3);
    EXPECT_EQ(TWMaths::AngleBetween({0, 0}, {1, 0}), 0);
    EXPECT_NEAR(TWMaths::AngleBetween({1, 0}, {-1, 0}), 180, 1e-3);

    // Up is 0 and angles grow counterclockwise through left (90) to down (180); the right half is
    // negative. Exactly right is the exception: {1, 0} gives 270, while {1, 0.001} gives about
    // -89.94. Length plays no part.
    struct Case { Vec2 v; float deg; };
    const Case cases[] = {{{0, 1}, 0},    {{0, 0}, 0},     {{-1, 1}, 45},  {{-1, 0}, 90},
                          {{-1, -1}, 135}, {{0, -1}, 180}, {{1, -1}, -135}, {{1, 0}, 270},
                          {{1, 1}, -45},  {{1, 0.001f}, -89.94f}, {{3, 0.0001f}, -89.998f},
                          {{0, 2}, 0},    {{-2, 0}, 90}};
    for (const auto& c : cases)
        EXPECT_NEAR(TWMaths::CalculateAngle(c.v), c.deg, 0.01) << c.v.x << "," << c.v.y;
}
