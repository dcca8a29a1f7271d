/*
 * Tests the sound controller on simulated time with three audio sources: two channels for effects
 * and one for music. Music starts muted until Init reads the saved switches, and a switched-off
 * track keeps playing silently. Effects use the first channel when it is free and spill onto the
 * second, while the alarm repeats on real time, even when game time is held. The checks read play
 * counts, mute and loop flags and the log, advancing the engine by hand where clips must end or
 * the alarm must repeat.
 */
#include <gtest/gtest.h>

#include "audio/SoundController.h"
#include "data/DataFactory.h"
#include "engine/Engine.h"
#include "engine/Log.h"

using namespace engine;

namespace {
struct SoundFixture : ::testing::Test {
    Engine eng;
    SoundController* sc = nullptr;
    DataFactory* df = nullptr;
    AudioSource *sound = nullptr, *sound2 = nullptr, *bgm = nullptr;

    void SetUp() override {
        // The sources are created and wired to the controller inside the build block, so the
        // controller is complete before the first tick.
        eng.BeginBuild();
        df = eng.CreateObject("DataFactory")->AddComponent<DataFactory>();
        Object* root = eng.CreateObject("SoundController");
        sc = root->AddComponent<SoundController>();
        sound = eng.CreateObject("Sound", root)->AddComponent<AudioSource>();
        sound2 = eng.CreateObject("Sound2", root)->AddComponent<AudioSource>();
        bgm = eng.CreateObject("BGM", root)->AddComponent<AudioSource>();
        sc->Sound = sound;
        sc->Sound2 = sound2;
        sc->BGM = bgm;
        // Each clip is a name and a length in seconds. The lengths matter, since they decide how
        // long a channel stays busy.
        sc->AudioClips = {{"BGM1", 60}, {"bgBoss", 30}, {"Arlam", 2}, {"button", 0.2}, {"coin", 0.5}, {"hit", 0.3}};
        eng.EndBuild();
    }
    int Plays(const AudioSource* s, const std::string& clip) const { return s->PlayCount(clip); }
};
}  // namespace

TEST_F(SoundFixture, IsTheSceneInstanceAndMutesMusicUntilInit) {
    EXPECT_EQ(SoundController::Instance(), sc);
    eng.Tick(0.1);  // Start
    EXPECT_TRUE(bgm->Mute());
    sc->Init();
    EXPECT_FALSE(bgm->Mute());
    EXPECT_FALSE(sound->Mute());
    ASSERT_NE(bgm->Clip(), nullptr);
    EXPECT_EQ(bgm->Clip()->name, "BGM1");
    EXPECT_TRUE(bgm->Loop());
    EXPECT_TRUE(bgm->IsPlaying());
}

TEST_F(SoundFixture, InitBeforeStartIsNotUndoneByTheStartUpMute) {
    sc->Init();
    // Start runs here, after Init, and must leave the music audible; the usual start-up mute
    // applies only if Init has not happened yet.
    eng.Tick(0.1);
    EXPECT_FALSE(bgm->Mute());
}

TEST_F(SoundFixture, SwitchedOffMusicPlaysMutedSoSwitchingOnIsHeardAtOnce) {
    df->GD.BGMOn = false;
    df->GD.SFXOn = false;
    eng.Tick(0.1);
    sc->Init();
    EXPECT_TRUE(bgm->Mute());
    EXPECT_TRUE(bgm->IsPlaying());
    EXPECT_EQ(bgm->Clip()->name, "BGM1");
    EXPECT_TRUE(sound->Mute());
    EXPECT_TRUE(sound2->Mute());
    // Unmuting is enough to be heard because the track was already running; it is not started
    // again.
    sc->MuteBGM(false);
    EXPECT_TRUE(bgm->IsPlaying());
    EXPECT_FALSE(bgm->Mute());
}

TEST_F(SoundFixture, EffectsSpillOntoTheSecondChannelWhileTheFirstPlays) {
    sc->PlaySound("coin");
    sc->PlayButtonSound();  // same frame: the first channel is busy
    EXPECT_EQ(Plays(sound, "coin"), 1);
    EXPECT_EQ(Plays(sound2, "button"), 1);
    sc->PlaySound("hit");  // both busy: overlaps on the second
    EXPECT_EQ(Plays(sound2, "hit"), 1);
    // The button clip (0.2 seconds) and the hit (0.3) overlap, so a third effect does not cut off
    // the second.
    EXPECT_EQ(sound2->OneShotsPlaying(), 2);
    // 6 * 0.1 = 0.6 seconds outlasts the longest effect played, the 0.5 second coin, so the first
    // channel is free again.
    eng.RunFrames(6, 0.1);  // all ended
    sc->PlaySound("hit");
    EXPECT_EQ(Plays(sound, "hit"), 1);
    sc->StopSound();
    EXPECT_FALSE(sound->IsPlaying());
    EXPECT_FALSE(sound2->IsPlaying());
}

TEST_F(SoundFixture, UnknownNamesPlayNothingAndAreLoggedOnce) {
    Log::Clear();
    EXPECT_EQ(sc->GetAudioClipByName("coin")->length, 0.5);
    EXPECT_EQ(sc->GetAudioClipByName("Coin"), nullptr);  // exact match only
    sc->PlaySound("nope");
    sc->PlaySound("nope");
    EXPECT_TRUE(sound->History().empty());
    // Two failed plays give a single line, so a sound missing from the list cannot flood the log.
    EXPECT_EQ(Log::Count("No audio clip named \"nope\""), 1u);
    // Gives the source a clip first, so the next call shows that an unknown track stops the music
    // and clears the clip instead of letting the old one run on.
    sc->PlayBGM("BGM1", true);
    sc->PlayBGM("missing", false);
    EXPECT_EQ(bgm->Clip(), nullptr);
    EXPECT_FALSE(bgm->IsPlaying());
    sc->PlayBGM("bgBoss", false);
    EXPECT_FALSE(bgm->Loop());
    sc->StopBGM();
    EXPECT_FALSE(bgm->IsPlaying());
}

TEST_F(SoundFixture, AlarmRepeatsEveryElevenRealSecondsUntilStopped) {
    sc->StopWarning();  // nothing running: harmless
    sc->PlayWarning();
    EXPECT_EQ(Plays(sound, "Arlam"), 1);
    eng.SetTimeScale(0);  // a popup holds game time; the alarm goes on
    eng.RunFor(10.9, 0.1);
    // Adds up both channels, as a repeat may land on whichever is free.
    EXPECT_EQ(Plays(sound, "Arlam") + Plays(sound2, "Arlam"), 1);
    // 10.9 + 0.2 = 11.1 seconds, just past the first repeat.
    eng.RunFor(0.2, 0.1);
    EXPECT_EQ(Plays(sound, "Arlam") + Plays(sound2, "Arlam"), 2);
    sc->PlayWarning();  // a second start replaces the running alarm
    // The restart plays at once, making 3, and repeats at 11 and 22 seconds bring the total to 5.
    // Had the old alarm kept running beside the new one, there would be more.
    eng.RunFor(22.05, 0.1);
    EXPECT_EQ(Plays(sound, "Arlam") + Plays(sound2, "Arlam"), 5);
    sc->StopWarning();
    EXPECT_FALSE(sc->CPlayWarning.IsRunning());
    eng.RunFor(30, 0.1);
    EXPECT_EQ(Plays(sound, "Arlam") + Plays(sound2, "Arlam"), 5);
}

// A plain test without the fixture, which would create the DataFactory whose absence matters here.
// Init must then treat sound as switched on.
TEST(SoundControllerAlone, InitWithoutSaveRecordKeepsSoundOn) {
    Engine eng;
    eng.BeginBuild();
    Object* root = eng.CreateObject("SoundController");
    auto* sc = root->AddComponent<SoundController>();
    auto* bgm = root->AddComponent<AudioSource>();
    sc->BGM = bgm;
    sc->AudioClips = {{"BGM1", 60}};
    eng.EndBuild();
    eng.Tick(0.1);
    // Cleared so that the message about the missing record is known to come from Init.
    Log::Clear();
    sc->Init();
    EXPECT_TRUE(Log::Contains("DataFactory asked for before it woke up"));
    EXPECT_FALSE(bgm->Mute());
    EXPECT_TRUE(bgm->IsPlaying());
    sc->PlaySound("BGM1");  // no effect channels: nothing, no crash
}
