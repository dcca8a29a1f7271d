/*
 * Drags plants on a test board and checks when the trash can comes out, when it swallows a plant
 * and when it goes away again. Tests send pointer events and then advance engine time, because the
 * drag delay, the countdown and the closing all depend on that clock. The outcome is read from the
 * slots, the saved levels, and the can's collider and animation.
 */
#include <gtest/gtest.h>

#include "engine/Input.h"
#include "localization/Localization.h"
#include "support/BoardKit.h"

using board_kit::Board;
using engine::Input;

namespace {
struct TrashFixture : ::testing::Test {
    engine::Engine eng;
    // The board is built from the engine, and members are constructed in declaration order, so eng
    // has to stay above b.
    Board b{eng};
    void ToTrash(int slot) { b.Drag(Board::SlotPoint(slot), Board::TrashPoint, 10); }
};
}  // namespace

TEST_F(TrashFixture, StartsAway) {
    EXPECT_FALSE(b.can->IsShown());
    EXPECT_FALSE(b.can->Col->Enabled());
}

TEST_F(TrashFixture, ADroppedPlantIsThrownAwayForNothing) {
    // Cleared first, so that the check for true further down proves the throw itself set the flag.
    b.gd().DoneTrashTut = false;
    b.gd().Gold = 500;
    b.Put(0, 3);
    // A second plant shows that only the dragged slot is emptied: saved slot 0 turns to -1 while
    // slot 4 keeps its 6.
    b.Put(4, 6);
    ToTrash(0);
    EXPECT_EQ(b.At(0), nullptr);
    EXPECT_EQ(b.Saved()[0], -1);
    EXPECT_EQ(b.Saved()[4], 6);
    EXPECT_EQ(b.gd().Gold, 500);
    EXPECT_TRUE(b.gd().DoneTrashTut);
    EXPECT_FALSE(b.gpc->TrashColling);  // the finger left the can
    EXPECT_EQ(b.can->SkeTrash->CurrentAnimation(), "end");
    eng.RunFor(0.5);  // closing finished: away again
    EXPECT_FALSE(b.can->IsShown());
}

TEST_F(TrashFixture, TheCanComesOutAfterAFifthOfASecondOfDragging) {
    b.Put(0, 3);
    Input::PointerDown(Board::SlotPoint(0));
    Input::PointerMove(Board::SlotPoint(0) + engine::Vec2{20, 0});
    // 0.1 s of holding is below the delay; the 0.15 s further down brings it to 0.25 s, which is
    // past a fifth of a second. Each wait is followed by a move before the can is checked.
    eng.RunFor(0.1);
    Input::PointerMove(Board::SlotPoint(0) + engine::Vec2{40, 0});
    EXPECT_FALSE(b.can->IsShown());
    eng.RunFor(0.15);
    Input::PointerMove(Board::SlotPoint(0) + engine::Vec2{60, 0});
    EXPECT_TRUE(b.can->IsOut());
    EXPECT_EQ(b.can->SkeTrash->CurrentAnimation(), "click");
    Input::PointerMove(Board::TrashPoint);  // over the can: the lid opens, and further moves keep it open
    EXPECT_EQ(b.can->SkeTrash->CurrentAnimation(), "start");
    Input::PointerMove(Board::TrashPoint + engine::Vec2{10, 0});
    EXPECT_EQ(b.can->SkeTrash->CurrentAnimation(), "start");
    Input::PointerMove(Board::SlotPoint(0));
    EXPECT_EQ(b.can->SkeTrash->CurrentAnimation(), "none");
    Input::PointerUp(Board::SlotPoint(0));
    EXPECT_FALSE(b.can->Col->Enabled());
    EXPECT_EQ(b.Levels()[0], 3);
}

TEST_F(TrashFixture, NoCanInTheFirstStage) {
    b.gd().CurrentStage = 0;
    b.Put(0, 3);
    // Over slot 1, then straight onto the can.
    Input::PointerDown(Board::SlotPoint(0));
    eng.RunFrames(1, 0.05);
    for (engine::Vec2 at : {Board::SlotPoint(1), Board::TrashPoint}) {
        Input::PointerMove(at);
        eng.RunFrames(1, 0.05);
    }
    Input::PointerUp(Board::TrashPoint);
    eng.RunFrames(1, 0.05);
    EXPECT_FALSE(b.can->IsShown());
    // Not thrown: the plant went to the last slot the pointer crossed.
    EXPECT_EQ(b.Levels()[1], 3);
}

TEST_F(TrashFixture, DuringAnotherStepADropOverTheCanIsAnOrdinaryDrop) {
    b.Put(0, 3);
    b.ShowStep("AngryTut1");
    ToTrash(0);
    EXPECT_EQ(b.Levels()[0], 3);  // not thrown: this step puts every drop back
}

TEST_F(TrashFixture, TheTrashStepEndsWithTheThrow) {
    PlantController* marked = b.Put(0, 1);
    PlantController* other = b.Put(1, 7);
    // Blocked beforehand, so that the last check proves that ending the step gives touch back.
    other->CanTouch = false;
    b.ShowStep("TrashTut");
    b.tut->ShowingTrashTut = true;
    // The step accepts just this plant: dropping the one from slot 1 leaves it in place and the
    // can out, and only then does slot 0 finish the step.
    b.tut->CurrentTrashTutPlant = marked;
    b.can->TurnOnTrash(false);  // as the step does when it shows
    ToTrash(1);
    EXPECT_EQ(b.At(1), other);
    EXPECT_TRUE(b.can->IsShown());  // kept out for the step
    ToTrash(0);
    EXPECT_EQ(b.At(0), nullptr);
    EXPECT_TRUE(b.dm->GD().DoneTrashTut);  // the step is done and gone
    EXPECT_FALSE(b.tut->ShowingTrashTut);
    EXPECT_FALSE(b.tut->TutContent->ActiveSelf());
    EXPECT_TRUE(other->CanTouch);
}

TEST_F(TrashFixture, ACountdownHidesTheCanOnGameTime) {
    b.can->TurnOnTrash(true);
    EXPECT_TRUE(b.can->IsOut());
    eng.SetTimeScale(0);  // a popup holds game time
    eng.RunFor(5);
    EXPECT_TRUE(b.can->IsOut());
    eng.SetTimeScale(1);
    // 2.9 s still shows the can and 3.1 s does not, which brackets a countdown of three seconds.
    // The 5 s at time scale 0 counted for nothing.
    eng.RunFor(2.9);
    EXPECT_TRUE(b.can->IsOut());
    eng.RunFor(0.2);
    EXPECT_FALSE(b.can->Col->Enabled());
    eng.RunFor(0.4);
    EXPECT_FALSE(b.can->IsShown());
}

TEST_F(TrashFixture, BroughtOutAgainWhileClosingItStays) {
    b.can->TurnOnTrash(false);
    b.can->TurnOffTrash();
    eng.RunFor(0.25);  // "end" done, the hide is pending
    b.can->TurnOnTrash(false);
    // Long enough for the pending hide to have fired, so a can that is still out proves the second
    // TurnOnTrash overrides it.
    eng.RunFor(0.5);
    EXPECT_TRUE(b.can->IsOut());
}

TEST_F(TrashFixture, ATapExplainsTheCanUnlessAPopupIsOpen) {
    b.can->TurnOnTrash(false);
    Input::Tap(Board::TrashPoint);
    EXPECT_EQ(b.notice->TxtContent->GetText(), Localization::Translate("DES_TRASH"));
    // Emptied so that a second tap which wrote the text again would be noticed.
    b.notice->TxtContent->SetText("");
    b.ui->Panels.push_back(b.shop);
    b.shop->IsOpen = true;
    Input::Tap(Board::TrashPoint);
    EXPECT_EQ(b.notice->TxtContent->GetText(), "");
}
