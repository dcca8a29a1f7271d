// The heads-up stage timeline: five nodes for the block of five stages being played, the boss
// node at the end, the bar, the markers and the boss's icon.
#include <gtest/gtest.h>

#include <string>

#include "engine/Image.h"
#include "engine/RectTransform.h"
#include "engine/SkeletonDataRegistry.h"
#include "engine/SkeletonGraphic.h"
#include "support/HubKit.h"
#include "ui/ScaleButton.h"

namespace {

// Builds the hub's timeline by hand on top of the hub scene, with the arrow and the wave marker
// outside the line object.
struct StageTimeline : ::testing::Test, hubkit::HubScene {
    engine::Object* line = nullptr;
    engine::Object* arrow = nullptr;
    engine::Object* wave = nullptr;

    StageTimeline() {
        // The skeleton data has to be registered under this name before the graphics below ask for
        // it, and it must hold the animations and skins that the timeline switches between.
        engine::SkeletonDataRegistry::Register(engine::SkeletonData("node")
                                                   .AddAnimation("idle", 1)
                                                   .AddAnimation("star", 1)
                                                   .AddSkin("current")
                                                   .AddSkin("passed"));
        eng.BeginBuild();
        line = eng.CreateObject("stageTimeline");
        hub->stageTimeline = line;
        for (int i = 0; i < 5; ++i) {
            engine::Object* node = eng.CreateObject("Node" + std::to_string(i), line);
            // Nodes stand 100 apart, so a marker's position shows which node it was put on.
            node->SetPosition({100.f * float(i), 50, 0});
            hub->TxtStagesTimeline[size_t(i)] = eng.CreateObject("Txt", node)->AddComponent<engine::Text>();
            hub->SkeStagesTimeline[size_t(i)] = node->AddComponent<engine::SkeletonGraphic>();
        }
        hub->ImgTimeline = eng.CreateObject("Bar", line)->AddComponent<engine::RectTransform>();
        hub->ImgBossIcon = eng.CreateObject("BossIcon", line)->AddComponent<engine::Image>();
        hub->SkeTextBossIcon = eng.CreateObject("BossLabel", line)->AddComponent<engine::SkeletonGraphic>();
        engine::Object* btn = eng.CreateObject("BtnBossBattle");
        btn->AddComponent<engine::Button>();
        hub->BtnBossBattle = btn->AddComponent<ScaleButton>();
        arrow = eng.CreateObject("Arrow");
        wave = eng.CreateObject("Wave");
        hub->TfArrowCurrentStage = arrow;
        hub->TfWaveTimeline = wave;
        eng.EndBuild();
        for (auto& s : hub->SkeStagesTimeline) s->SetSkeletonDataName("node");
        hub->SkeTextBossIcon->SetSkeletonDataName("node");
        // Initialised only after the data name is set, so that each graphic has its animations and
        // skins when the first Draw comes.
        for (auto& s : hub->SkeStagesTimeline) s->Initialize();
        hub->SkeTextBossIcon->Initialize();

        // Chapters end at 20, 40 and 300 stages won; boss icons by id.
        res->MapData.assign(3, MapData{});
        res->MapData[0].Key = 20;
        res->MapData[1].Key = 40;
        res->MapData[2].Key = 300;
        res->bossList = {{"boss_1_1", "icon_b11", nullptr}, {"boss_1_3", "icon_b13", nullptr},
                         {"boss_2_2", "icon_b22", nullptr}, {"0", "icon_0", nullptr},
                         {"5", "icon_5", nullptr}};
        // Must follow the new boss list, since icons are looked up by id in the dictionaries built
        // from it.
        res->BuildAssetDictionaries();
    }

    // Sets the stage being played, the saved stage and the earned keys separately, because the
    // timeline depends on more than one of them, and then redraws.
    void Draw(int played, int saved, int keys) {
        gpc->CurrentStage = played;
        dm->GD().CurrentStage = saved;
        dm->GD().KeyEarn = keys;
        hub->SetStageTimeline();
    }
    std::string Node(int i) const { return hub->TxtStagesTimeline[size_t(i)]->GetText(); }
    const engine::SkeletonGraphic& Ske(int i) const { return *hub->SkeStagesTimeline[size_t(i)]; }
};

}  // namespace

TEST_F(StageTimeline, TheFirstStageHidesTheTimelineAndABossStageStarsItsBossNode) {
    Draw(0, 0, 0);
    EXPECT_FALSE(line->ActiveSelf());
    // The nodes are filled in although the line is hidden.
    EXPECT_EQ(Node(0), "1");
    EXPECT_EQ(Ske(0).CurrentAnimation(), "star");
    EXPECT_EQ(Ske(0).Skin(), "current");

    // Stage 4 is the fifth of its block (4 % 5 = 4), so the boss node is the current one.
    Draw(4, 4, 4);
    EXPECT_TRUE(line->ActiveSelf());
    EXPECT_EQ(Ske(4).CurrentAnimation(), "star");
    EXPECT_FLOAT_EQ(Ske(4).GetObject().LocalScale().x, 1.4f);
    EXPECT_EQ(hub->SkeTextBossIcon->CurrentAnimation(), "star");
    for (int i = 0; i < 4; ++i) EXPECT_EQ(Ske(i).Skin(), "passed") << i;
    // While the boss itself is being played, its button is off and the wave marker is hidden.
    EXPECT_FALSE(hub->BtnBossBattle->interactable());
    EXPECT_FALSE(wave->ActiveSelf());
    // The bar grows by 160 for each node before the current one: 4 * 160 = 640.
    EXPECT_FLOAT_EQ(hub->ImgTimeline->Size().x, 640);
}

TEST_F(StageTimeline, TheBossLabelKeepsItsOwnScaleAndOnlyChangesItsAnimation) {
    hub->SkeTextBossIcon->GetObject().SetLocalScale({0.8f, 0.8f, 0.8f});
    for (int stage : {7, 9, 12}) {
        Draw(stage, stage, stage);
        EXPECT_FLOAT_EQ(hub->SkeTextBossIcon->GetObject().LocalScale().x, 0.8f) << stage;
        // Of the three stages just 9 is a boss stage (9 % 5 = 4); 7 and 12 are third in their
        // blocks and leave the label idle.
        EXPECT_EQ(hub->SkeTextBossIcon->CurrentAnimation(), stage % 5 == 4 ? "star" : "idle") << stage;
    }
}

TEST_F(StageTimeline, AMidBlockStageNumbersItsNodesAndMarksTheCurrentOne) {
    Draw(7, 7, 7);
    // The block of stage 7 starts at 5, and labels count from 1, so they run from 6 to 10.
    for (int i = 0; i < 5; ++i) EXPECT_EQ(Node(i), std::to_string(6 + i)) << i;
    EXPECT_EQ(Ske(2).Skin(), "current");
    EXPECT_EQ(Ske(2).CurrentAnimation(), "star");
    EXPECT_FLOAT_EQ(Ske(2).GetObject().LocalScale().x, 1.4f);
    // Node 3 lies ahead of the current node yet has the same skin as those behind it; just the
    // current node differs. Node 4 is checked on its own because the boss node has its own scale,
    // 1.2 when idle and 1.4 when current.
    for (int i : {0, 1, 3}) {
        EXPECT_EQ(Ske(i).Skin(), "passed") << i;
        EXPECT_EQ(Ske(i).CurrentAnimation(), "idle") << i;
    }
    EXPECT_EQ(Ske(4).CurrentAnimation(), "idle");
    EXPECT_FLOAT_EQ(Ske(4).GetObject().LocalScale().x, 1.2f);
    // Stage 7 is at index 2 of its block, so the width is 2 * 160 = 320.
    EXPECT_FLOAT_EQ(hub->ImgTimeline->Size().x, 320);
    EXPECT_FLOAT_EQ(hub->ImgTimeline->Size().y, 50);
    EXPECT_TRUE(hub->BtnBossBattle->interactable());
    EXPECT_TRUE(wave->ActiveSelf());
    // The arrow stands on the current node's label, and the wave marker shares its place.
    EXPECT_EQ(arrow->Position(), hub->TxtStagesTimeline[2]->GetObject().Position());
    EXPECT_EQ(wave->Position(), arrow->Position());
}

TEST_F(StageTimeline, TheBossIconFollowsTheKeysInTheFirstChaptersAndTheStageLater) {
    // In the first two chapters the id is built from the chapter and the keys earned in it, five
    // keys to a boss: 3 / 5 gives boss 1, 12 / 5 boss 3, and (26 - 20) / 5 boss 2 of the second
    // chapter. The first case has stage 7 with 3 keys to tell the two apart, as the stage would
    // give boss 2. In the third chapter the id is a plain number taken from the first stage of the
    // block.
    struct Case {
        int played, saved, keys;
        const char* icon;
    } cases[] = {
        {7, 7, 3, "icon_b11"},     // chapter 0, 3 keys: boss_1_1
        {12, 12, 12, "icon_b13"},  // chapter 0, 12 keys: boss_1_3
        {27, 27, 26, "icon_b22"},  // chapter 1, 6 keys past its start: boss_2_2
        {103, 103, 103, "icon_0"}, // chapter 2: (100 - 100) / 5
        {127, 127, 127, "icon_5"}, // chapter 2: (125 - 100) / 5
    };
    for (const Case& c : cases) {
        Draw(c.played, c.saved, c.keys);
        EXPECT_EQ(hub->ImgBossIcon->Sprite(), c.icon) << c.played;
    }
}
