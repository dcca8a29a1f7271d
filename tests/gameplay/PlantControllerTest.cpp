/*
 * Checks how plants behave on a board when they are placed, dragged, tapped, merged, timed out,
 * held through a pause or limited by a tutorial step. Tests place plants through the board kit,
 * feed in pointer input or call a controller directly, then compare the slots, the saved record
 * and the views. Delayed results such as partner flights and opening pots need the engine advanced
 * with RunFor or RunFrames before they are checked, so the order of input, advance and expectation
 * matters. The timed tests often check on both sides of a limit.
 */
#include <gtest/gtest.h>

#include "analytics/FirebaseEvent.h"
#include "engine/Input.h"
#include "foundation/Message.h"
#include "localization/Localization.h"
#include "support/BoardKit.h"
#include "support/RecordingMatchView.h"
#include "support/AnalyticsKit.h"

using board_kit::Board;
using engine::Input;
using engine::Log;

namespace {
// Members are built in declaration order: the engine must exist before the board takes its
// reference, and the view comes last. Moving eng below b would hand the board an engine that is
// not constructed yet.
struct PlantFixture : ::testing::Test {
    engine::Engine eng;
    Board b{eng};
    RecordingMatchView view;  // in front of the kit's hub

    // The level the board record saves for every slot, -1 empty.
    static std::vector<int> With(std::initializer_list<std::pair<int, int>> at) {
        // Twelve entries, one per slot, so With({{5, 3}}) is 3 at index 5 and -1 elsewhere. Slots
        // must be 0 to 11 because the indexing is unchecked.
        std::vector<int> v(12, -1);
        for (auto [slot, level] : at) v[size_t(slot)] = level;
        return v;
    }
};
}  // namespace

TEST_F(PlantFixture, SetUpPutsThePlantOnItsSlot) {
    PlantController* p = b.Put(2, 4);
    ASSERT_TRUE(p);
    EXPECT_EQ(b.At(2), p);
    EXPECT_EQ(p->GridPlantParent.Get(), b.slots[2]);
    EXPECT_EQ(p->GetObject().Parent(), b.slots[2]->PlantHolder.Get());
    EXPECT_EQ(p->GetObject().Position(), engine::Vec3(Board::SlotPoint(2)));
    EXPECT_EQ(p->SkillType, PlantSkillType::Double);  // 4 mod 3
    EXPECT_FLOAT_EQ(p->SkillChance, b.res->SkillChance[4]);
    // Levels count from zero inside the code and from one on the label, so level 4 reads as 5.
    EXPECT_EQ(p->TxtLevel->GetText(), Localization::Format("LEVEL", {5}));
    EXPECT_TRUE(p->SkePlant->Visible());
    EXPECT_FALSE(p->SkePot->Visible());
    EXPECT_EQ(p->SkePlant->CurrentAnimation(), "idleL");
    EXPECT_FALSE(p->IsPot);
}

TEST_F(PlantFixture, DragOntoAnEmptySlotMovesAndSaves) {
    PlantController* p = b.Put(0, 3);
    b.Drag(0, 5);
    EXPECT_EQ(b.At(5), p);
    EXPECT_EQ(b.At(0), nullptr);
    EXPECT_EQ(p->GetObject().Position(), engine::Vec3(Board::SlotPoint(5)));
    // Comparing the whole record also catches a stale copy left in slot 0.
    EXPECT_EQ(b.Saved(), With({{5, 3}}));
    EXPECT_FALSE(p->beginDrag);
    EXPECT_FALSE(p->IsHeld());
}

TEST_F(PlantFixture, DropsThatPutThePlantBack) {
    PlantController* p = b.Put(0, 3);
    // Saving first puts the plant in the record, so the count taken next is a baseline that just
    // the drops can raise.
    b.dm->UpdateGridPlant();
    const int saves = b.dm->SaveCount();
    struct Case { const char* what; engine::Vec2 to; };
    // The first point is off centre but still inside slot 0, and the last one lies on no slot at
    // all.
    for (auto c : std::vector<Case>{{"own slot", Board::SlotPoint(0) + engine::Vec2{30, 20}},
                                    {"locked slot", Board::SlotPoint(9)},
                                    {"nowhere", {1000, 1800}}}) {
        b.Drag(Board::SlotPoint(0), c.to);
        EXPECT_EQ(b.At(0), p) << c.what;
        EXPECT_EQ(p->GetObject().Position(), engine::Vec3(Board::SlotPoint(0))) << c.what;
        EXPECT_EQ(b.Saved(), With({{0, 3}})) << c.what;
    }
    // A drop that changes nothing must not write a save either.
    EXPECT_EQ(b.dm->SaveCount(), saves);
}

TEST_F(PlantFixture, DropOntoAnotherPlantSwaps) {
    PlantController* p = b.Put(1, 3);
    PlantController* q = b.Put(6, 7);
    b.Drag(1, 6);
    EXPECT_EQ(b.At(6), p);
    EXPECT_EQ(b.At(1), q);
    EXPECT_EQ(q->GetObject().Position(), engine::Vec3(Board::SlotPoint(1)));
    EXPECT_EQ(b.Saved(), With({{1, 7}, {6, 3}}));
}

TEST_F(PlantFixture, TwoEqualPlantsMergeIntoTheNextLevel) {
    b.Put(1, 3);
    b.Put(6, 3);
    b.Drag(1, 6);
    ASSERT_TRUE(b.At(6));
    EXPECT_EQ(b.At(6)->Level, 4);
    EXPECT_EQ(b.At(1), nullptr);
    EXPECT_EQ(b.Saved(), With({{6, 4}}));
    EXPECT_EQ(b.At(6)->SkePlant->CurrentAnimation(), "income");
    // The record is read again after the delay, so a late step of the merge cannot alter it
    // unnoticed.
    eng.RunFor(0.3);
    EXPECT_EQ(b.Saved(), With({{6, 4}}));
    // Both old plants went back to the pool; the new one is the only active plant.
    EXPECT_EQ(eng.FindObjectsOfType<PlantController>().size(), 1u);
}

TEST_F(PlantFixture, TopLevelAndPotsDoNotMerge) {
    // The last index in PlantDatas has no next level to merge into.
    const int top = int(b.res->PlantDatas.size()) - 1;
    PlantController* a = b.Put(0, top);
    PlantController* c = b.Put(1, top);
    b.Drag(0, 1);
    // Both plants share a level, so the record would look the same with or without a swap;
    // comparing pointers tells them apart.
    EXPECT_EQ(b.At(1), a);  // swapped instead
    EXPECT_EQ(b.At(0), c);

    PlantController* pot = b.Put(2, 5, PlantShowUpType::Auto);
    b.Put(3, 5);
    b.Drag(3, 2);
    EXPECT_EQ(b.At(3), pot);  // a pot is swapped, never merged
    EXPECT_FALSE(b.At(2)->IsPot);
    EXPECT_EQ(b.At(2)->Level, 5);
}

TEST_F(PlantFixture, ANewHighestLevelOpensThePopupAndReArmsTheGoldenPot) {
    struct Case { int level; bool rearm; };
    // Two plants of level 1 make a 2, which leaves the flag false and the count at 4. Two of level
    // 2 make a 3, which sets the flag and resets the count to 0.
    for (auto c : std::vector<Case>{{1, false}, {2, true}}) {
        // The record level equals the level being merged, so the result is exactly one above it
        // and counts as new.
        b.gd().HighestPlantLevel = c.level;
        b.gd().GoldenPlantBorn = false;
        b.gd().AutoPlantBornCount = 4;
        b.Put(0, c.level);
        b.Put(1, c.level);
        b.Drag(0, 1);
        EXPECT_EQ(b.gd().HighestPlantLevel, c.level + 1);
        ASSERT_FALSE(view.newPlantLevels.empty());
        EXPECT_EQ(view.newPlantLevels.back(), c.level + 1);
        EXPECT_EQ(b.gd().GoldenPlantBorn, c.rearm) << c.level;
        EXPECT_EQ(b.gd().AutoPlantBornCount, c.rearm ? 0 : 4) << c.level;
        // The merge already emptied slot 0; this frees slot 1, since Put refuses a taken slot on
        // the next pass.
        b.At(1)->ThrowToTrash(false);
    }
}

TEST_F(PlantFixture, ADoubleTapPullsThePartnerIn) {
    b.Put(2, 5);
    b.Put(7, 5);
    b.Tap(7);
    // A gap of 0.3 seconds still counts as a double tap, while 0.5 in the next test does not.
    eng.RunFor(0.3);
    b.Tap(7);
    EXPECT_TRUE(b.gpc->mergePartnerFlying);
    eng.RunFor(0.4);
    EXPECT_FALSE(b.gpc->mergePartnerFlying);
    ASSERT_TRUE(b.At(7));
    // The result stays on the tapped slot 7, and the partner's slot 2 is emptied.
    EXPECT_EQ(b.At(7)->Level, 6);
    EXPECT_EQ(b.At(2), nullptr);
    EXPECT_EQ(b.Saved(), With({{7, 6}}));
}

TEST_F(PlantFixture, TapsTooFarApartDoNotMerge) {
    b.Put(2, 5);
    b.Put(7, 5);
    b.Tap(7);
    eng.RunFor(0.5);
    b.Tap(7);
    // This wait is longer than a partner's flight, so a merge started by mistake would have
    // finished and would show in the levels.
    eng.RunFor(0.5);
    EXPECT_EQ(b.Levels()[2], 5);
    EXPECT_EQ(b.Levels()[7], 5);
}

TEST_F(PlantFixture, AHeldPlantKeepsItsSlotWhilePlantsArrive) {
    PlantController* held = b.Put(0, 2);
    // Slots 1 to 6 get levels 11 to 16, all different, so with the held plant on slot 0 the next
    // open slot is 7.
    for (int i = 1; i < 7; ++i) b.Put(i, 10 + i);
    Input::PointerDown(Board::SlotPoint(0));
    Input::PointerMove(Board::SlotPoint(0) + engine::Vec2{60, 300});  // dragged off its slot
    eng.RunFrames(2);
    ASSERT_TRUE(held->IsHeld());
    // The held object hangs under another parent, yet its slot still refers to it. That reference
    // is what keeps the slot taken.
    EXPECT_EQ(held->GetObject().Parent(), b.gpc->currentPlantTemp);
    EXPECT_EQ(b.At(0), held);

    // Generation, the drone, offline plants and quick-buy all place through the first free slot.
    EXPECT_TRUE(b.gpc->AddPlant(PlantShowUpType::Auto, 1, false, PlantShowUpType::None, -1));
    EXPECT_EQ(b.Levels()[7], 1);
    // Slots 0 to 7 are now full. If the held plant's slot counted as free, this call would succeed
    // and put a second plant there.
    EXPECT_FALSE(b.gpc->AddPlant(PlantShowUpType::Auto, 1, false, PlantShowUpType::None, -1));
    EXPECT_FALSE(b.gpc->AddPlant(PlantShowUpType::Drone, 1, false, PlantShowUpType::None, 0));
    EXPECT_EQ(b.At(0), held);

    // A save during the hold keeps the held plant in the record.
    b.dm->UpdateGridPlant();
    EXPECT_EQ(b.Saved()[0], 2);

    Input::PointerUp(Board::SlotPoint(0) + engine::Vec2{60, 300});
    eng.RunFrames(1);
    EXPECT_EQ(b.At(0), held);
    EXPECT_EQ(held->GetObject().Position(), engine::Vec3(Board::SlotPoint(0)));
    // Eight is the held plant, the six placed in the loop and the one added to slot 7.
    EXPECT_EQ(eng.FindObjectsOfType<PlantController>().size(), 8u);  // nobody shares a slot
}

TEST_F(PlantFixture, AMergeRemovesItsTargetByIdentity) {
    b.Put(2, 5);
    PlantController* target = b.Put(7, 5);
    ASSERT_TRUE(target->MergeAuto(false));
    // The target leaves and another plant takes its slot while the partner is flying.
    target->ThrowToTrash(false);
    // The replacement has the same slot and level as the old target, so a check on either of those
    // would merge with the wrong plant.
    PlantController* other = b.Put(7, 5);
    eng.RunFor(0.4);
    EXPECT_FALSE(b.gpc->mergePartnerFlying);
    EXPECT_EQ(b.At(7), other);
    EXPECT_EQ(b.Levels()[2], 5);  // the partner went home instead
    EXPECT_EQ(b.At(2)->GetObject().Position(), engine::Vec3(Board::SlotPoint(2)));
    EXPECT_TRUE(Log::Contains("merge target is gone"));
}

TEST_F(PlantFixture, APlacedPlantNeverLandsOnATakenSlot) {
    PlantController* first = b.Put(3, 1);
    EXPECT_EQ(b.Put(3, 2), nullptr);  // refused by the match controller
    // Set up directly onto a taken slot: refused here too, the newcomer goes back to the pool.
    engine::Object* extra = Tallwick::Tools::SmartPool::Instance()->Spawn(b.pfPlant, {});
    // Spawning straight from the pool bypasses the match controller, which leaves SetupData's own
    // check to refuse the slot.
    auto* p = extra->GetComponent<PlantController>();
    // Cleared so that the message looked for below has to come from SetupData.
    Log::Clear();
    p->SetupData(4, b.slots[3], PlantShowUpType::Straight);
    EXPECT_TRUE(Log::Contains("already holds a plant"));
    EXPECT_EQ(b.At(3), first);
    EXPECT_FALSE(extra->ActiveSelf());
}

TEST_F(PlantFixture, PotsOpenByThemselvesOrOnATap) {
    PlantController* pot = b.Put(0, 4, PlantShowUpType::Auto);
    EXPECT_TRUE(pot->IsPot);
    EXPECT_TRUE(pot->SkePot->Visible());
    EXPECT_FALSE(pot->SkePlant->Visible());
    EXPECT_EQ(pot->SkePot->CurrentAnimation(), "fall");
    // Untapped, the pot is still closed at 0.95 seconds, opening at 1.05 and a plant by 1.4.
    // ClickedOpenPot marks the start of opening, even without a tap; IsPot drops later.
    eng.RunFor(0.95);
    EXPECT_TRUE(pot->IsPot);
    eng.RunFor(0.1);
    EXPECT_TRUE(pot->ClickedOpenPot);
    EXPECT_EQ(pot->SkePot->CurrentAnimation(), "explode");
    eng.RunFor(0.35);
    EXPECT_FALSE(pot->IsPot);
    EXPECT_TRUE(pot->SkePlant->Visible());
    EXPECT_TRUE(pot->GOEffectGrow->ActiveSelf());

    b.gd().AutoMergeing = true;  // opens after half a second
    PlantController* fast = b.Put(1, 4, PlantShowUpType::Shop);
    eng.RunFor(0.55);
    EXPECT_TRUE(fast->ClickedOpenPot);
    // Switched off again so the next pot does not open on the half-second timer, and its opening
    // at 0.3 seconds comes from the tap.
    b.gd().AutoMergeing = false;

    PlantController* tapped = b.Put(2, 4, PlantShowUpType::Drone);
    eng.RunFor(0.3);  // fallen
    b.Tap(2);
    EXPECT_TRUE(tapped->ClickedOpenPot);
    eng.RunFor(0.35);
    EXPECT_FALSE(tapped->IsPot);
}

TEST_F(PlantFixture, AGoldenPotOffersThePopupThenLeavesAfterSevenSeconds) {
    b.gd().DoneTrashTut = false;
    analyticskit::Clear();
    PlantController* pot = b.Put(4, 6, PlantShowUpType::Gold);
    // The requested level 6 is not kept: a golden pot holds -1, and its label is empty.
    EXPECT_EQ(pot->Level, -1);
    EXPECT_EQ(pot->TxtLevel->GetText(), "");
    ASSERT_TRUE(pot->goClockProcess);
    b.dm->UpdateGridPlant();
    b.Tap(4);
    ASSERT_EQ(view.goldenPots.size(), 1u);
    EXPECT_EQ(view.goldenPots[0], pot);
    EXPECT_FALSE(pot->IsHeld());
    b.bus->SendMessage(Message(QelMessageType::OnUpdateTranslateLanguage));
    EXPECT_EQ(pot->TxtLevel->GetText(), "");  // a golden pot keeps its empty label

    // The offer holds the pot: its clock stands while the popup is open.
    EXPECT_TRUE(b.golden->IsOpen);
    // Longer than the seven-second life, so a clock that kept running would have removed the pot.
    eng.RunFor(7.1);
    EXPECT_EQ(b.At(4), pot);
    b.golden->OnCloseGoldenPlant(true);  // closed without a choice: the pot goes
    EXPECT_EQ(b.At(4), nullptr);
    // Drops the first pot's events, so the single line expected below belongs to the second pot.
    analyticskit::Clear();

    // A pot nobody taps leaves after seven seconds.
    PlantController* left = b.Put(5, 6, PlantShowUpType::Gold);
    // 6.9 and then 0.2 seconds bracket the seven-second limit.
    eng.RunFor(6.9);
    EXPECT_EQ(b.At(5), left);
    eng.RunFor(0.2);
    EXPECT_EQ(b.At(5), nullptr);
    EXPECT_TRUE(b.gd().DoneTrashTut);
    ASSERT_EQ(analyticskit::Lines().size(), 1u);
    EXPECT_EQ(analyticskit::Lines()[0], "BuyGoldenPlant type=notClick stage=sg2");
}

TEST_F(PlantFixture, ConfigurationIndexesAreBoundsChecked) {
    // Two entries leave indexes 0 and 1, so level 5 is out of range and the chance falls back to
    // 0. One pot skeleton leaves index 0, while a Shop pot asks for 1 and a Drone pot for 2.
    b.res->SkillChance.resize(2);
    b.res->SkeDataAssetsPot.resize(1);
    PlantController* p = b.Put(0, 5, PlantShowUpType::Shop);
    EXPECT_TRUE(Log::Contains("no skill chance for level 5"));
    EXPECT_EQ(p->SkillChance, 0);
    EXPECT_TRUE(Log::Contains("no pot skeleton 1"));
    EXPECT_EQ(p->SkePot->SkeletonDataName(), "pot");
    Log::Clear();
    // With an empty list there is not even a first skeleton to fall back on.
    b.res->SkeDataAssetsPot.clear();
    b.Put(1, 5, PlantShowUpType::Drone);
    EXPECT_TRUE(Log::Contains("no pot skeleton 2"));
}

TEST_F(PlantFixture, TheTrashStepLocksOnlyWhileItShows) {
    PlantController* marked = b.Put(0, 1);
    PlantController* other = b.Put(1, 7);
    // Stands for a lock set by the step. Nothing in the test sets it back, so the true value at
    // the end comes from the controller.
    other->CanTouch = false;
    b.tut->ShowingTrashTut = true;
    b.tut->CurrentTrashTutPlant = marked;
    b.Drag(1, 5);
    EXPECT_EQ(b.At(1), other);  // locked
    b.Drag(0, 5);
    EXPECT_EQ(b.At(0), marked);  // the marked plant only goes into the trash
    // The step ends some other way than a throw: the lock does not outlive it.
    b.tut->ShowingTrashTut = false;
    b.Drag(1, 5);
    EXPECT_EQ(b.At(5), other);
    EXPECT_TRUE(other->CanTouch);
}

TEST_F(PlantFixture, OtherTutorialStepsResetEveryDrop) {
    // Equal levels, so the drop would merge if the step did not reset it.
    b.Put(0, 3);
    b.Put(1, 3);
    b.ShowStep("AngryTut1");
    b.Drag(0, 1);
    EXPECT_EQ(b.Levels()[0], 3);
    EXPECT_EQ(b.Levels()[1], 3);
    b.ShowStep("HardTut3");
    eng.RunFor(0.5);  // not a double tap
    b.Drag(0, 1);
    EXPECT_EQ(b.Levels()[1], 4);
    eng.RunFor(0.1);  // the merge ends the step: the claim step follows
    ASSERT_TRUE(b.tut->CurrentTut);
    EXPECT_EQ(b.tut->CurrentTut->ID, "HardTut4");
}

TEST_F(PlantFixture, TheFirstPlayMergeStepLetsMovesAndSwapsThrough) {
    PlantController* p = b.Put(0, 3);
    PlantController* q = b.Put(1, 5);
    b.ShowStep("HardTut3");
    b.Drag(0, 4);
    EXPECT_EQ(b.At(4), p);
    EXPECT_EQ(b.At(0), nullptr);
    // Keeps the next press on this plant from pairing with the last one as a double tap.
    eng.RunFor(0.5);
    b.Drag(4, 1);
    EXPECT_EQ(b.At(1), p);
    EXPECT_EQ(b.At(4), q);
    EXPECT_EQ(b.Saved(), With({{1, 3}, {4, 5}}));
}

TEST_F(PlantFixture, PausingMidDragFinishesTheDropWhereThePointerWas) {
    PlantController* p = b.Put(0, 3);
    Input::PointerDown(Board::SlotPoint(0));
    eng.RunFrames(1);
    // Moves in quarters of the way with a frame after each; k = 4 lands exactly on slot 6. The
    // cast avoids integer division, which would give 0 until the last step.
    for (int k = 1; k <= 4; ++k) {
        Input::PointerMove(Board::SlotPoint(0) + (Board::SlotPoint(6) - Board::SlotPoint(0)) * (float(k) / 4));
        eng.RunFrames(1);
    }
    // No release has been sent yet, so the pause itself has to finish the drop.
    eng.SetPaused(true);
    EXPECT_EQ(b.At(6), p);
    EXPECT_FALSE(p->beginDrag);
    EXPECT_EQ(b.Saved(), With({{6, 3}}));
    eng.SetPaused(false);
    // Pairs with the earlier PointerDown once the drop is already done.
    Input::PointerUp(Board::SlotPoint(6));
}

TEST_F(PlantFixture, LanguageChangeRewritesTheLevel) {
    PlantController* p = b.Put(0, 8);
    // A marker text, so the check passes just when the message really rewrites the label.
    p->TxtLevel->SetText("old");
    b.bus->SendMessage(Message(QelMessageType::OnUpdateTranslateLanguage));
    EXPECT_EQ(p->TxtLevel->GetText(), Localization::Format("LEVEL", {9}));
}

TEST_F(PlantFixture, AngryDoublesTheAnimationSpeedOnce) {
    PlantController* p = b.Put(0, 3);
    const float base = p->SkePlant->TimeScale();
    // Normal without a preceding Angry must not halve the speed.
    p->Normal();
    EXPECT_FLOAT_EQ(p->SkePlant->TimeScale(), base);
    p->Angry();
    // A second call must not stack: the speed stays at base * 2 rather than base * 4, and one
    // Normal brings it back.
    p->Angry();
    EXPECT_FLOAT_EQ(p->SkePlant->TimeScale(), base * 2);
    EXPECT_TRUE(p->GOEffectAngry->ActiveSelf());
    p->Normal();
    EXPECT_FLOAT_EQ(p->SkePlant->TimeScale(), base);
    EXPECT_FALSE(p->GOEffectAngry->ActiveSelf());
}
