#include <gtest/gtest.h>

#include "engine/Engine.h"
#include "engine/Log.h"
#include "engine/Text.h"
#include "foundation/ComponentCore.h"
#include "ui/NoticeUI.h"

using namespace engine;

namespace {
constexpr double kStep = 0.125;  // powers of two add up exactly

// Counts how often the toast's show animation would start.
struct ShowCounter : Component {
    int* shows = nullptr;
    void OnEnable() override { ++*shows; }
};
struct Caller : ComponentCore {};

struct NoticeFixture : ::testing::Test {
    int shows = 0;  // outlives the engine
    Engine eng;
    NoticeUI* nu = nullptr;
    Object* content = nullptr;
    Text* txt = nullptr;

    void SetUp() override {
        Log::Clear();
        eng.BeginBuild();
        Object* root = eng.CreateObject("NoticeUI");
        nu = root->AddComponent<NoticeUI>();
        content = eng.CreateObject("Content", root);
        txt = eng.CreateObject("Text", content)->AddComponent<Text>();
        content->AddComponent<ShowCounter>()->shows = &shows;
        content->SetActive(false);
        nu->GOContent = content;
        nu->TxtContent = txt;
        eng.EndBuild();
        eng.SetTimeScale(0);  // a popup is open: game time stands still
    }
};
}  // namespace

TEST_F(NoticeFixture, IsReachedFromEveryComponent) {
    auto* caller = eng.CreateObject("Caller")->AddComponent<Caller>();
    EXPECT_EQ(caller->nu(), nu);
    EXPECT_EQ(NoticeUI::Instance(), nu);
}

TEST_F(NoticeFixture, ShowsTheTextForOneAndAHalfRealSecondsWhilePlayIsPaused) {
    nu->ShowNotice("Not enough gold");
    EXPECT_TRUE(content->ActiveSelf());
    EXPECT_EQ(txt->GetText(), "Not enough gold");
    eng.RunFor(1.375, kStep);
    EXPECT_TRUE(content->ActiveSelf());
    eng.RunFor(0.25, kStep);
    EXPECT_FALSE(content->ActiveSelf());
    EXPECT_EQ(eng.GameTime(), 0);
}

TEST_F(NoticeFixture, ANewerNoticeRestartsTheShowAndKeepsItsOwnFullTime) {
    nu->ShowNotice("first");
    EXPECT_EQ(shows, 1);
    eng.RunFor(1.0, kStep);
    nu->ShowNotice("second");
    EXPECT_EQ(shows, 2);  // off and on again, though it was up
    EXPECT_EQ(txt->GetText(), "second");
    eng.RunFor(1.375, kStep);  // well past the first notice's end
    EXPECT_TRUE(content->ActiveSelf());
    eng.RunFor(0.25, kStep);
    EXPECT_FALSE(content->ActiveSelf());
    // The first notice's hide never fires later either.
    content->SetActive(true);
    eng.RunFor(3, kStep);
    EXPECT_TRUE(content->ActiveSelf());
}

TEST_F(NoticeFixture, WithoutAContentObjectSaysSoAndShowsNothing) {
    nu->GOContent = nullptr;
    nu->ShowNotice("NOT_SPACE");
    EXPECT_EQ(Log::Count("[NoticeUI] no content object"), 1u);
    eng.RunFor(2, kStep);
}
