/*
 * Checks that the asset catalogue fills a GamePlayResource with the skeletons, icons and sound
 * clips looked up here, and that text it can't use is refused as a whole. The fixture builds one
 * holder object with that component; the load tests pass it to the loader and then read back its
 * lists, its getters and the skeleton registry. The registry and the log are static and outlive a
 * test, so the registry is emptied on both sides of a test, and the log is cleared right before
 * the steps whose lines are counted.
 */
#include "data/AssetCatalog.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "data/GamePlayResource.h"
#include "engine/Engine.h"
#include "engine/Log.h"
#include "engine/Object.h"
#include "engine/Resources.h"
#include "engine/SkeletonDataRegistry.h"

using engine::Log;
using engine::SkeletonDataRegistry;

namespace {

// The object and the component are reached by plain pointers and made through the engine member,
// so they are used only while that engine lives, and the fixture deletes neither.
struct AssetCatalogFixture : ::testing::Test {
    engine::Engine eng;
    engine::Object* obj = nullptr;
    GamePlayResource* res = nullptr;

    void SetUp() override {
        engine::Resources::SetRoot("");
        // A skeleton left by an earlier test could satisfy a Find here and hide a failed
        // registration, or break the check that a refused catalogue registers nothing.
        SkeletonDataRegistry::Clear();
        obj = eng.CreateObject("holder");
        obj->SetActive(false);  // loaded before it wakes, as at start-up
        res = obj->AddComponent<GamePlayResource>();
        res->SetEnabled(false);  // no start-up routine
    }
    void TearDown() override { SkeletonDataRegistry::Clear(); }

    // True when the animation exists, has a positive length and carries the event inside that
    // length, both ends included. With a duration of 0.5, an event at 0.5 counts and one at 0.6
    // does not, since playback would end before reaching it.
    static bool HasEvent(const engine::SkeletonData& d, const char* anim, const char* ev) {
        const auto* a = d.FindAnimation(anim);
        // Written as a negated comparison so that a NaN duration is refused along with zero and
        // negative ones.
        if (!a || !(a->duration > 0)) return false;
        for (const auto& e : a->events)
            if (e.name == ev && e.time >= 0 && e.time <= a->duration) return true;
        return false;
    }
};

}  // namespace

TEST_F(AssetCatalogFixture, BuiltInCatalogRegistersWhatTheGameLooksUp) {
    // Must stop the test on failure: the lookups below read the lists this call fills.
    ASSERT_TRUE(AssetCatalog::Load(*res));
    obj->SetActive(true);
    // Cleared after loading and waking, so the count at the end of the test covers the lookups
    // alone.
    Log::Clear();

    for (int level : {0, 1, 29, 44, 59, 80}) {
        auto plant = res->GetPlantSkeleton(level);
        ASSERT_NE(plant, nullptr) << level;
        // Compares pointers, not contents: the registry has to hand out the very object that the
        // resource returns for this level.
        EXPECT_EQ(SkeletonDataRegistry::Find(plant->Name()), plant) << level;
        for (const char* a : {"idleL", "idleR", "income"}) EXPECT_NE(plant->FindAnimation(a), nullptr) << a;
        EXPECT_TRUE(HasEvent(*plant, "atkL", "onatk")) << level;
        EXPECT_TRUE(HasEvent(*plant, "atkR", "onatk")) << level;
        for (const char* b : {"HP", "bullet", "bullet1", "bullet2", "bullet3"}) EXPECT_NE(plant->FindBone(b), nullptr);
        EXPECT_FALSE(res->GetPlantIcon(level).empty());
    }
    // Levels that swing in turns have the numbered attacks.
    for (int level : {29, 44, 69, 77})
        for (const char* a : {"atkL1", "atkL2", "atkL3", "atkR1", "atkR2", "atkR3"})
            EXPECT_TRUE(HasEvent(*res->GetPlantSkeleton(level), a, "onatk")) << level << " " << a;

    // Both forms of id have to resolve, the full skeleton name and the bare number.
    for (const char* id : {"zombie_1_1", "zombie_1_2", "zombie_2_6", "0", "12"}) {
        auto e = res->GetEnermySkeleton(id);
        ASSERT_NE(e, nullptr) << id;
        EXPECT_NE(e->FindAnimation("run"), nullptr);
        EXPECT_NE(e->FindBone("HP"), nullptr);
        EXPECT_NE(e->FindBone("bullet"), nullptr);
    }
    for (const char* id : {"boss_1_1", "boss_2_4", "3"}) {
        auto b = res->GetBossSkeleton(id);
        ASSERT_NE(b, nullptr) << id;
        EXPECT_NE(b->FindAnimation("run"), nullptr);
        EXPECT_FALSE(res->GetBossIcon(id).empty());
    }
    // One pot per way of appearing (Auto .. WinReward at least).
    ASSERT_GE(res->SkeDataAssetsPot.size(), 5u);
    for (const auto& pot : res->SkeDataAssetsPot) {
        ASSERT_NE(pot, nullptr);
        for (const char* a : {"fall", "idle", "explode"}) EXPECT_NE(pot->FindAnimation(a), nullptr) << a;
    }
    auto trash = SkeletonDataRegistry::Find(AssetCatalog::TrashSkeleton);
    ASSERT_NE(trash, nullptr);
    for (const char* a : {"start", "none", "click", "end"}) EXPECT_NE(trash->FindAnimation(a), nullptr) << a;

    // The heads-up widgets' and slots' skeletons, with what the interface plays on them.
    struct Widget {
        std::string_view name;
        std::vector<const char*> animations, skins;
    };
    // An empty list means that nothing of that kind is checked for the widget, as its loop then
    // runs zero times.
    const Widget widgets[] = {
        {AssetCatalog::SwitchSkeleton, {"on", "off"}, {}},
        {AssetCatalog::SlotEffectSkeleton, {"buy", "cooldown", "done", "done_idle", "unlock_now"}, {}},
        {AssetCatalog::TimelineNodeSkeleton, {"idle", "star"}, {"current", "passed"}},
        {AssetCatalog::BossLabelSkeleton, {"idle", "star"}, {}},
        {AssetCatalog::BossWarningSkeleton, {"start"}, {}},
        {AssetCatalog::CloudSkeleton, {"in", "out"}, {}},
        {AssetCatalog::LabChangeSkeleton, {"start_win"}, {}},
        {AssetCatalog::AdsBreakSkeleton, {"income", "idleL"}, {}},
    };
    for (const Widget& w : widgets) {
        auto data = SkeletonDataRegistry::Find(std::string(w.name));
        // Ends the test instead of going on, because the next lines dereference the pointer.
        ASSERT_NE(data, nullptr) << w.name;
        for (const char* a : w.animations) EXPECT_NE(data->FindAnimation(a), nullptr) << w.name << " " << a;
        for (const char* s : w.skins) EXPECT_TRUE(data->HasSkin(s)) << w.name << " " << s;
    }

    // A lookup can return something usable and still log a miss, so the pointer checks above are
    // not enough by themselves.
    EXPECT_EQ(Log::Count("not found in"), 0u);
}

TEST_F(AssetCatalogFixture, SoundClipsComeWithTheirLengthsAndBadEntriesAreSkipped) {
    const auto clips = AssetCatalog::AudioClips();
    for (const char* name : {"BGM1", "bgBoss", "Arlam", "button", "coin", "gem", "flower_pot_land", "merge_success",
                             "hit", "skill_crit", "skill_freeze", "skill_slow", "win_wave", "win_stage",
                             "unlock_plant"}) {
        // The search result is compared with the end of the same list, which is why the list is
        // kept in a local for the whole loop.
        auto it = std::find_if(clips.begin(), clips.end(), [&](const engine::AudioClip& c) { return c.name == name; });
        ASSERT_NE(it, clips.end()) << name;
        EXPECT_GT(it->length, 0) << name;
    }
    // Four entries go in and two come out: the one without a name and the bare number are dropped,
    // while "b" stays with a length of 0 because only its length is missing.
    const auto some = AssetCatalog::AudioClipsFromText(
        R"({"audio": [{"name": "a", "length": 2}, {"length": 3}, 7, {"name": "b"}]})");
    ASSERT_EQ(some.size(), 2u);
    EXPECT_EQ(some[0].name, "a");
    EXPECT_EQ(some[0].length, 2);
    EXPECT_EQ(some[1].name, "b");
    EXPECT_EQ(some[1].length, 0);
    EXPECT_TRUE(AssetCatalog::AudioClipsFromText("not json").empty());
}

// A refused text must change nothing. The list starts with one entry, so a case that cleared it or
// added to it before failing shows up as a size other than 1.
TEST_F(AssetCatalogFixture, BrokenCatalogLogsOnceAndKeepsTheLists) {
    res->plantList = {{3, "icon_3", nullptr}};
    // Ranges include both ends, so [0, 10000] is 10001 ids and two ranges of [0, 5999] make 12000
    // together. The chapters and keys case multiplies to 10000 * 10000, a hundred million items,
    // from a very short text.
    const struct {
        const char* name;
        std::string text;
    } cases[] = {
        {"not JSON", "{oops"},
        {"no shapes", R"({"plants": []})"},
        {"array", "[1, 2]"},
        // ranges that would never end, overflow or make more items than memory holds
        {"ids across all of int", R"({"shapes": {}, "plants": [{"ids": [-2147483648, 0]}]})"},
        {"ids past int", R"({"shapes": {}, "plants": [{"ids": [0, 4294967296]}]})"},
        {"ids reversed", R"({"shapes": {}, "plants": [{"ids": [5, 1]}]})"},
        {"ids not integers", R"({"shapes": {}, "plants": [{"ids": [0, "9"]}]})"},
        {"ten thousand and one ids", R"({"shapes": {}, "plants": [{"ids": [0, 10000]}]})"},
        {"ids adding up past the bound",
         R"({"shapes": {}, "plants": [{"ids": [0, 5999]}], "bosses": [{"ids": [0, 5999]}]})"},
        {"chapters times keys", R"({"shapes": {}, "enemies": [{"chapters": [0, 9999], "keys": [0, 9999]}]})"},
        {"chapters across all of int",
         R"({"shapes": {}, "enemies": [{"chapters": [-2147483648, 2147483647], "keys": [1, 1]}]})"},
        {"chapters without keys", R"({"shapes": {}, "enemies": [{"chapters": [1, 2]}]})"},
    };
    for (const auto& c : cases) {
        // Cleared for each case, so the single line expected below belongs to this text and not to
        // the one before.
        Log::Clear();
        EXPECT_FALSE(AssetCatalog::LoadText(c.text, *res)) << c.name;
        EXPECT_EQ(Log::Count("[AssetCatalog]"), 1u) << c.name;
        ASSERT_EQ(res->plantList.size(), 1u) << c.name;
        EXPECT_TRUE(res->enermyList.empty()) << c.name;
        EXPECT_TRUE(res->bossList.empty()) << c.name;
        EXPECT_EQ(SkeletonDataRegistry::Find("0"), nullptr) << c.name;  // nothing registered either
    }
    // A range at the very top of int is one item, and the loop over it ends.
    Log::Clear();
    // The last id equals the largest int, so a plain int counter tested with "<=" could never pass
    // it and would overflow on the next step.
    EXPECT_TRUE(AssetCatalog::LoadText(R"({"shapes": {}, "plants": [{"ids": [2147483647, 2147483647]}]})", *res));
    // Still one entry, now with the new id: a good load replaces the earlier list and does not
    // append to it.
    ASSERT_EQ(res->plantList.size(), 1u);
    EXPECT_EQ(res->plantList[0].plantID, 2147483647);

    // Odd members are skipped, not fatal.
    Log::Clear();
    // The number 7 is dropped, ids 0 to 1 give two plants in spite of the numeric icon, and the
    // entry with the unknown shape still gives its one plant, which makes three.
    EXPECT_TRUE(AssetCatalog::LoadText(
        R"({"shapes": {"p": {"animations": [["idleL", "x"], [3], "z"], "bones": {"HP": "no"}}},
            "plants": [7, {"shape": "p", "ids": [0, 1], "icon": 5}, {"shape": "gone", "list": [2]}],
            "pots": {"names": [1, "pot_a"]}})",
        *res));
    ASSERT_EQ(res->plantList.size(), 3u);
    ASSERT_NE(res->plantList[0].plantSkeleton, nullptr);
    // The animation is kept although its length is text, and so is the bone below although its
    // value is text.
    EXPECT_NE(res->plantList[0].plantSkeleton->FindAnimation("idleL"), nullptr);
    EXPECT_NE(res->plantList[0].plantSkeleton->FindBone("HP"), nullptr);
    EXPECT_TRUE(Log::Contains("unknown shape 'gone'"));
    // Of the two pot names only one makes a pot.
    EXPECT_EQ(res->SkeDataAssetsPot.size(), 1u);
}
