/*
 * Checks the chapter map: which cards are locked, the key bar with its milestone boxes, and the
 * scrolling that brings a card to the centre. A test sets the player's stage and keys, opens the
 * map and lets a second pass for the opening scroll. CurrentMapIndex ties the parts together:
 * scrolling or tapping changes it, and SetupKeyProgress draws the name, keys and bar of the
 * chapter it points at. The last test works on a single card without opening the map.
 */
#include <gtest/gtest.h>

#include <string>

#include "data/DataManager.h"
#include "engine/Image.h"
#include "engine/Object.h"
#include "engine/RectTransform.h"
#include "engine/ScrollRect.h"
#include "engine/SkeletonGraphic.h"
#include "engine/Text.h"
#include "support/HubKit.h"
#include "ui/MapItem.h"
#include "ui/ScrollRectEnsureVisible.h"
#include "ui/popups/MapSelectPanel.h"

namespace {

// The chapter map as the game builds it, on the built-in "map_data": 15 chapters of 20 keys
// each, milestones at 5, 10 and 20 keys.
struct MapTest : ::testing::Test, hubkit::HubScene {
    MapSelectPanel* map = nullptr;
    void SetUp() override {
        map = hub->MapSelectPanel.Get();
        eng.SetTimeScale(0);  // an open popup holds game time; the map moves on real time
    }
    GameData& gd() { return dm->GD(); }
    MapItem* Card(int i) const { return map->Maps[size_t(i)].Get(); }
    // Runs from 0 at the left end of the map to 1 at the right end.
    float ScrollX() const { return map->srev->mScrollRect->NormalizedPosition().x; }
    static bool Shown(const engine::Handle<engine::Object>& o) { return o && o->ActiveSelf(); }
    // Boxes along the bar fill the slots from 0, while slot 3 is the final gift.
    float X(int box) const { return map->TfChapterProgress[size_t(box)]->LocalPosition().x; }
};

}  // namespace

TEST_F(MapTest, OpensCentredOnThePlayersChapterWithItsKeys) {
    gd().CurrentStage = 3;
    gd().KeyEarn = 3;
    map->OnOpen();
    const int last = int(map->Maps.size()) - 1;
    // Cards 0 to 14 are the chapters; index 15 is an extra card after them.
    EXPECT_EQ(last, 15);
    EXPECT_FALSE(Shown(Card(0)->GOLock));
    for (int i = 1; i < last; ++i) {
        EXPECT_TRUE(Shown(Card(i)->GOLock)) << i;
        EXPECT_EQ(Card(i)->MapSelectType, MapSelectType::off) << i;
    }
    EXPECT_FALSE(Shown(Card(last)->GOLock));  // the card of chapters to come
    EXPECT_EQ(Card(0)->MapSelectType, MapSelectType::star);
    EXPECT_EQ(Card(0)->ImgMap->Sprite(), "map_chapter_1");
    EXPECT_EQ(Card(1)->ImgMap->Sprite(), "map_chapter_2_off");

    eng.RunFor(1);  // 0.25 s, then the 0.5 s centring
    EXPECT_EQ(map->CurrentMapIndex, 0);
    EXPECT_FLOAT_EQ(ScrollX(), 0);  // the first card of a clamped view: not below 0
    EXPECT_EQ(map->TxtMapName->GetText(), "CHAPTER_1");
    EXPECT_EQ(map->TxtKey->GetText(), "3/20");
    EXPECT_TRUE(Shown(map->GObtnGo));
    // The full bar is 783.04 wide, and 3 of 20 keys fill 0.15 of it, which is 117.456.
    EXPECT_NEAR(map->PrgKey->GetObject().GetComponent<engine::RectTransform>()->SizeDelta().x, 117.456, 1e-3);
    // Three milestones: two boxes along the bar and the final gift.
    EXPECT_TRUE(Shown(map->TfChapterProgress[0]));
    EXPECT_TRUE(Shown(map->TfChapterProgress[1]));
    // With three milestones the last one uses slot 3, so slot 2 has nothing to show.
    EXPECT_FALSE(Shown(map->TfChapterProgress[2]));
    EXPECT_EQ(map->TxtKeyLevel[0]->GetText(), "5");
    EXPECT_EQ(map->TxtKeyLevel[1]->GetText(), "10");
    EXPECT_EQ(map->TxtKeyLevel[3]->GetText(), "20");
    // A box sits at its share of the bar: 5 of 20 keys gives 195.76, 10 gives 391.52, and 20 the
    // full width.
    EXPECT_NEAR(X(0), 195.76, 1e-3);
    EXPECT_NEAR(X(1), 391.52, 1e-3);
    EXPECT_NEAR(X(3), 783.04, 1e-3);
    // Three keys don't reach the first milestone at 5, so its box has neither tick nor dimming.
    EXPECT_FALSE(Shown(map->GOTickKey[0]));
    EXPECT_EQ(map->SkeBoxKey[0]->TintColor(), engine::Color::White());
}

TEST_F(MapTest, AFinishedChapterShowsItsFullKeysAndTheBarStopsAtItsEnd) {
    gd().CurrentStage = 25;  // chapter 2
    // More than the first chapter can hold, so its text and bar have to stop at 20.
    gd().KeyEarn = 45;
    map->OnOpen();
    eng.RunFor(1);
    EXPECT_EQ(map->CurrentMapIndex, 1);
    // Setting the index by hand redraws the key panel for another chapter without any scrolling.
    map->CurrentMapIndex = 0;
    map->SetupKeyProgress();
    EXPECT_EQ(map->TxtKey->GetText(), "20/20");
    EXPECT_NEAR(map->PrgKey->GetObject().GetComponent<engine::RectTransform>()->SizeDelta().x, 783.04, 1e-3);
    // Slot 2 is left out because three milestones don't use it.
    EXPECT_TRUE(Shown(map->GOTickKey[0]) && Shown(map->GOTickKey[1]) && Shown(map->GOTickKey[3]));
    EXPECT_EQ(map->SkeBoxKey[0]->TintColor(), (engine::Color{0.4f, 0.4f, 0.4f, 1}));
    EXPECT_EQ(map->ImgMapUnlock->GetColor(), (engine::Color{0.4f, 0.4f, 0.4f, 1}));
    // The button belongs to the player's own chapter, and chapter 1 is centred here.
    EXPECT_FALSE(Shown(map->GObtnGo));
    EXPECT_EQ(Card(0)->MapSelectType, MapSelectType::star);
    EXPECT_EQ(Card(1)->MapSelectType, MapSelectType::idle);  // the player's own card while another is centred

    // As an index, maxChapter is one past the last chapter and so points at the extra card, which
    // has no keys to show.
    map->CurrentMapIndex = map->maxChapter;
    map->SetupKeyProgress();
    EXPECT_EQ(map->TxtMapName->GetText(), "Coming soon...");
    EXPECT_FALSE(Shown(map->GOKeyProgress));
}

TEST_F(MapTest, ATappedCardScrollsOnRealTimeAndTheSnapRefreshesTheKeys) {
    gd().CurrentStage = 3;
    map->OnOpen();
    eng.RunFor(1);
    Card(0)->OnSelectMap();  // the centred card: nothing
    EXPECT_EQ(map->CurrentMapIndex, 0);
    Card(3)->OnSelectMap();
    // The index changes at the tap, before the scroll has moved anything.
    EXPECT_EQ(map->CurrentMapIndex, 3);
    eng.RunFor(3);
    EXPECT_GT(ScrollX(), 0.1f);  // moved although game time stands still
    // The snap finds the tapped card nearest to the centre, so the index stays 3 and the key panel
    // is drawn for it.
    map->ScrollToNearest();
    eng.RunFor(3);
    EXPECT_EQ(map->CurrentMapIndex, 3);
    EXPECT_EQ(map->TxtMapName->GetText(), "CHAPTER_4");
    EXPECT_EQ(map->TxtKey->GetText(), "0/20");
}

TEST_F(MapTest, TheCentringHelperPicksTiesAndReplacesScrolls) {
    gd().CurrentStage = 45;  // chapter 3 centred: cards 1 and 3 lie equally far
    map->OnOpen();
    eng.RunFor(1);
    ScrollRectEnsureVisible* srev = map->srev.Get();
    engine::RectTransform* one = Card(1)->Rect.Get();
    engine::RectTransform* three = Card(3)->Rect.Get();
    EXPECT_NEAR(srev->GetDistanceToCenter(one), srev->GetDistanceToCenter(three), 1e-3);
    // Returns whichever item is nearer to the centre. On a tie the second argument wins, so
    // swapping the arguments swaps the answer.
    EXPECT_EQ(srev->GetDistanceBetween(one, three), three);
    EXPECT_EQ(srev->GetDistanceBetween(three, one), one);
    // The centred card wins from the first position too, because it is strictly nearer.
    EXPECT_EQ(srev->GetDistanceBetween(Card(2)->Rect.Get(), three), Card(2)->Rect.Get());

    // Already there: the callback at once, nothing moves.
    const float x = ScrollX();
    int arrived = 0;
    srev->ScrollToItem(Card(2)->Rect.Get(), [&] { ++arrived; });
    EXPECT_EQ(arrived, 1);
    EXPECT_FLOAT_EQ(ScrollX(), x);

    // A second scroll replaces the first, whose callback never runs.
    int first = 0, second = 0;
    srev->ScrollToItem(Card(10)->Rect.Get(), [&] { ++first; });
    // One frame gets the first scroll under way, so the next call replaces a running one.
    eng.RunFrames(1);
    srev->ScrollToItem(Card(0)->Rect.Get(), [&] { ++second; });
    // Time enough for either scroll to end, so a callback that survived the replacement would have
    // been counted.
    eng.RunFor(5);
    EXPECT_EQ(first, 0);
    EXPECT_EQ(second, 1);
}

TEST_F(MapTest, ACardShowsItsStateAsAPictureOrASkeleton) {
    MapItem* card = Card(2);
    // The way of showing is set before the state, since the checks read the card after SetMapType
    // has drawn it.
    card->SetTypeShow(TypeShowMap::Picture);
    card->SetMapType(MapSelectType::off);
    EXPECT_EQ(card->ImgMap->Sprite(), card->sprOff);
    EXPECT_TRUE(card->ImgMap->GetObject().ActiveSelf());
    EXPECT_FALSE(card->SkeMap->GetObject().ActiveSelf());
    card->SetMapType(MapSelectType::star);
    EXPECT_EQ(card->ImgMap->Sprite(), card->sprOn);
    card->SetTypeShow(TypeShowMap::Skeleton);
    card->SetMapType(MapSelectType::off);
    EXPECT_FALSE(card->ImgMap->GetObject().ActiveSelf());
    EXPECT_TRUE(card->SkeMap->GetObject().ActiveSelf());
    // The skeleton shows the state through an animation of the same name, where the picture swaps
    // its sprite.
    EXPECT_EQ(card->SkeMap->CurrentAnimation(), "off");
    EXPECT_EQ(card->typeShow(), TypeShowMap::Skeleton);
}
