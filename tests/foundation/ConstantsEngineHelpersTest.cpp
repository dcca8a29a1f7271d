/*
 * Checks the Constants helpers that need engine objects: playing skeleton animations, scrolling a
 * list to a row and loading JSON text. The skeleton tests compare the recorded order of calls, the
 * scroll test compares positions, and the loader reads from a temporary folder. Missing arguments
 * are expected to log and return.
 */
#include <gtest/gtest.h>

#include "engine/Engine.h"
#include "engine/FileUtil.h"
#include "engine/Log.h"
#include "engine/RectTransform.h"
#include "engine/Resources.h"
#include "engine/ScrollRect.h"
#include "engine/SkeletonDataRegistry.h"
#include "engine/SkeletonGraphic.h"
#include "foundation/Constants.h"
#include "support/TempDataFolder.h"

using namespace engine;

namespace {
class ConstantsSkeleton : public ::testing::Test {
protected:
    void SetUp() override {
        // The registry outlives the engine and the test, so TearDown empties it again.
        SkeletonData lab("lab");
        lab.AddSkin("default").AddSkin("gold");
        lab.AddAnimation("idle", 1.f).AddAnimation("start_win", 0.5f);
        SkeletonDataRegistry::Register(std::move(lab));
    }
    void TearDown() override { SkeletonDataRegistry::Clear(); }
    Engine eng;
};
}  // namespace

TEST_F(ConstantsSkeleton, SetAnimClearsResetsThenPlaysOnTrackZero) {
    auto* ske = eng.CreateObject("lab")->AddComponent<SkeletonGraphic>();
    ske->SetSkeletonData("lab");
    // Drops the calls recorded while the skeleton was being set up, so the list below holds what
    // SetAnim did and nothing else.
    ske->ClearCallLog();
    Constants::SetAnim(ske, "start_win");
    EXPECT_EQ(ske->CallLog(), (std::vector<std::string>{"ClearTracks", "SetToSetupPose", "SetAnimation start_win once"}));
    ske->ClearCallLog();
    // The flags after the name are loop and the two preparations. With both of those off, neither
    // the tracks nor the pose is touched and the animation call stands alone.
    Constants::SetAnim(ske, "idle", true, false, false);
    EXPECT_EQ(ske->CallLog(), (std::vector<std::string>{"SetAnimation idle loop"}));
    EXPECT_TRUE(ske->IsLooping());

    Constants::SetSkin(ske, "gold");
    EXPECT_EQ(ske->Skin(), "gold");
    Constants::Reset(ske);
    EXPECT_FALSE(ske->IsPlaying());

    Log::Clear();
    Constants::SetAnim(nullptr, "idle");
    Constants::Reset(nullptr);
    Constants::SetSkin(nullptr, "gold");
    // One line for each of the three null calls, none of which may crash.
    EXPECT_EQ(Log::Count("missing skeleton"), 3u);
}

TEST(ConstantsSnapTo, LinesTheTargetUpWithTheTopOfTheContent) {
    Engine eng;
    Object* view = eng.CreateObject("Scroll");
    // Moved off the origin so that mixing up world and local coordinates would show in the result.
    view->SetPosition({50, 20, 0});
    view->AddComponent<RectTransform>()->SetSizeDelta({400, 600});
    auto* scroll = view->AddComponent<ScrollRect>();
    Object* contentObj = eng.CreateObject("Content", view);
    auto* content = contentObj->AddComponent<RectTransform>();
    content->SetAnchoredPosition({7, 0});
    scroll->SetContent(content);
    Object* row = eng.CreateObject("Row", contentObj);
    auto* target = row->AddComponent<RectTransform>();
    target->SetAnchoredPosition({0, -300});

    // The row lies 300 below the content's origin, so the content has to rise by 300, from y 0 to
    // 300, to bring it level. The x of 7 must stay, as only the vertical position is changed.
    Constants::SnapTo(scroll, target);
    EXPECT_FLOAT_EQ(content->AnchoredPosition().x, 7);
    EXPECT_FLOAT_EQ(content->AnchoredPosition().y, 300);
    EXPECT_NEAR(view->InverseTransformPoint(row->Position()).y, 0, 1e-3);  // at the content's old top

    Log::Clear();
    Constants::SnapTo(scroll, nullptr);
    Constants::SnapTo(nullptr, target);
    EXPECT_EQ(Log::Count("SnapTo needs"), 2u);
}

TEST(ConstantsLoadJson, ReadsTheTextAndLogsIt) {
    TempDataFolder dir;
    Resources::SetRoot(dir.File("assets"));
    FileUtil::WriteAllText(dir.File("assets/Json/booster_config.json"), "{\"a\":1}");
    Log::Clear();
    EXPECT_EQ(Constants::LoadJson("Json/booster_config"), "{\"a\":1}");
    EXPECT_TRUE(Log::Contains("{\"a\":1}"));
    Log::Clear();
    // A missing file gives an empty string and at least one log line, not an exception.
    EXPECT_EQ(Constants::LoadJson("Json/missing"), "");
    EXPECT_FALSE(Log::Lines().empty());
    // The root is a global setting and the temporary folder goes away with this test, so the root
    // is reset for the tests after it.
    Resources::SetRoot({});
}
