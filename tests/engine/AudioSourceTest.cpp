/*
 * Plays clips on one AudioSource and moves the engine on in frames of 0.1 s, so that clip lengths
 * turn into frame counts. The source reports what sounds now through IsPlaying and
 * OneShotsPlaying, and keeps a history of actions that outlasts the sounds.
 */
#include <gtest/gtest.h>

#include "engine/AudioSource.h"
#include "engine/Engine.h"

using namespace engine;

namespace {
// eng must stay above src, because members are initialised in order and src is made by the engine.
struct AudioFixture : ::testing::Test {
    Engine eng;
    AudioSource* src = eng.CreateObject("speaker")->AddComponent<AudioSource>();
    AudioClip shortClip{"click", 0.5};
    AudioClip music{"theme", 2.0};
};
}  // namespace

TEST_F(AudioFixture, PlayRunsForTheClipLengthOnRealTime) {
    EXPECT_FALSE(src->IsPlaying());
    src->Play();  // no clip: nothing
    EXPECT_FALSE(src->IsPlaying());
    EXPECT_TRUE(src->History().empty());
    src->SetClip(&music);
    src->Play();
    eng.SetTimeScale(0);  // sounds go on while game time is paused
    // The clip lasts 2.0 s: after 19 frames 1.9 s have gone and it still sounds, and the 20th ends
    // it.
    eng.RunFrames(19, 0.1);
    EXPECT_TRUE(src->IsPlaying());
    eng.RunFrames(1, 0.1);
    EXPECT_FALSE(src->IsPlaying());
    src->SetLoop(true);
    src->Play();
    eng.RunFrames(50, 0.1);
    EXPECT_TRUE(src->IsPlaying());
    src->Stop();
    EXPECT_FALSE(src->IsPlaying());
    // Two plays and one stop: neither the Play without a clip nor the clip's own end is recorded.
    ASSERT_EQ(src->History().size(), 3u);
    EXPECT_EQ(src->History()[2].action, AudioAction::Stop);
    EXPECT_EQ(src->PlayCount("theme"), 2);
}

TEST_F(AudioFixture, OneShotsOverlapAndStopEndsThemAll) {
    src->PlayOneShot(&shortClip);
    eng.RunFrames(3, 0.1);
    src->PlayOneShot(&shortClip);
    EXPECT_EQ(src->OneShotsPlaying(), 2);
    // At 0.5 s the first click is over, while the second, begun at 0.3 s, has 0.3 s left.
    eng.RunFrames(2, 0.1);  // the first has ended
    EXPECT_EQ(src->OneShotsPlaying(), 1);
    EXPECT_TRUE(src->IsPlaying());
    src->PlayOneShot(nullptr);
    EXPECT_EQ(src->PlayCount("click"), 2);
    src->Stop();
    EXPECT_FALSE(src->IsPlaying());
}

TEST_F(AudioFixture, MutedSourceStillPlaysAndMuteIsRecordedOnChange) {
    src->SetMute(true);
    src->SetMute(true);
    src->SetClip(&music);
    src->Play();
    EXPECT_TRUE(src->IsPlaying());
    src->SetMute(false);
    std::vector<AudioAction> actions;
    for (auto& r : src->History()) actions.push_back(r.action);
    // The second SetMute(true) changes nothing and so leaves no record.
    EXPECT_EQ(actions, (std::vector<AudioAction>{AudioAction::Mute, AudioAction::Play, AudioAction::Unmute}));
    // Volume is clamped, so 3 reads back as 1.
    src->SetVolume(3);
    EXPECT_FLOAT_EQ(src->Volume(), 1);
}
