/*
 * Presses a ScaleButton with simulated pointer input and from code, and checks its size, sound,
 * vibration, look and callbacks. The fixture builds a small scene with a sound controller, an
 * overlay canvas and one button in the middle of the screen, then counts the engine button's
 * clicks and the DisableAction calls separately. Most cases come down to which of the two a tap
 * reaches, since one tap must not run both. Pointer handlers act inside the input call, so many
 * checks follow it without running a frame.
 */
#include <gtest/gtest.h>

#include <memory>

#include "audio/SoundController.h"
#include "data/DataFactory.h"
#include "engine/AudioSource.h"
#include "engine/Button.h"
#include "engine/Device.h"
#include "engine/Engine.h"
#include "engine/Image.h"
#include "engine/Input.h"
#include "engine/Log.h"
#include "engine/Material.h"
#include "support/UiTestKit.h"
#include "ui/InteractableButton.h"
#include "ui/ScaleButton.h"

using namespace engine;

namespace {
constexpr Vec2 kCentre{540, 960};  // middle of the default screen

// Declaration order matters. The listeners write to the two counters, so these come first and are
// destroyed last; the subscriptions come last and are dropped before the engine that owns the
// button.
struct ScaleButtonFixture : ::testing::Test {
    int clicks = 0, disabledTaps = 0;  // outlive the engine
    Engine eng;
    DataFactory* df = nullptr;
    AudioSource *sound = nullptr, *sound2 = nullptr;
    Canvas* canvas = nullptr;
    Object* obj = nullptr;
    Button* btn = nullptr;
    Image* img = nullptr;
    ScaleButton* sb = nullptr;
    Subscription clickSub, disabledSub;

    void SetUp() override {
        // The log and the vibration list are static and not part of the engine, so entries from an
        // earlier test would still be in them.
        Log::Clear();
        Device::ClearVibrations();
        // The scene is put together between BeginBuild and EndBuild. The listeners are added only
        // after EndBuild, when the button components are in place.
        eng.BeginBuild();
        df = eng.CreateObject("DataFactory")->AddComponent<DataFactory>();
        Object* sroot = eng.CreateObject("SoundController");
        auto* sc = sroot->AddComponent<SoundController>();
        sound = eng.CreateObject("Sound", sroot)->AddComponent<AudioSource>();
        sound2 = eng.CreateObject("Sound2", sroot)->AddComponent<AudioSource>();
        sc->Sound = sound;
        sc->Sound2 = sound2;
        sc->AudioClips = {{"button", 0.2}};
        canvas = uitest::MakeOverlayCanvas(eng);
        obj = uitest::MakeWidget(eng, &canvas->GetObject(), "BtnAddPlant", {}, {200, 100});
        img = obj->GetComponent<Image>();
        btn = obj->AddComponent<Button>();
        sb = obj->AddComponent<ScaleButton>();
        eng.EndBuild();
        clickSub = btn->OnClick().Subscribe([this] { ++clicks; });
        disabledSub = sb->DisableAction.Subscribe([this] { ++disabledTaps; });
    }
    // Adds up both audio sources, so the count is right whichever of them plays the press sound.
    int ButtonSounds() const { return sound->PlayCount("button") + sound2->PlayCount("button"); }
    float Scale() const { return obj->LocalScale().x; }
};
}  // namespace

TEST_F(ScaleButtonFixture, TakesItsOwnButtonAndImage) {
    EXPECT_EQ(sb->Btn.Get(), btn);
    EXPECT_EQ(sb->Img.Get(), img);
    EXPECT_TRUE(sb->interactable());
}

TEST_F(ScaleButtonFixture, PressShrinksAndSoundsReleaseRestoresAndTheButtonActsOnce) {
    sb->defaultScale = 1.25f;
    obj->SetLocalScale({1.25f, 1.25f, 1.25f});
    Input::PointerDown(kCentre);
    // A held button has 0.9 of its default scale: 1.25 goes down to 1.125 and returns to 1.25 on
    // release. The click belongs to the release, the sound to the press.
    EXPECT_FLOAT_EQ(Scale(), 0.9f * 1.25f);
    EXPECT_EQ(ButtonSounds(), 1);
    EXPECT_EQ(clicks, 0);
    Input::PointerUp(kCentre);
    EXPECT_FLOAT_EQ(Scale(), 1.25f);
    EXPECT_EQ(clicks, 1);
    EXPECT_EQ(disabledTaps, 0);
    EXPECT_EQ(ButtonSounds(), 1);
}

TEST_F(ScaleButtonFixture, LockedPressIsSilentAndStillButReleaseRestoresAndTheTapRunsDisableAction) {
    sb->vibration = true;
    sb->SetInteractable(false);
    EXPECT_FALSE(btn->Interactable());
    EXPECT_TRUE(img->IsGrey());
    obj->SetLocalScale({0.5f, 0.5f, 0.5f});  // left odd by something else
    Input::PointerDown(kCentre);
    EXPECT_EQ(ButtonSounds(), 0);
    EXPECT_FLOAT_EQ(Scale(), 0.5f);
    EXPECT_TRUE(Device::Vibrations().empty());
    // A locked button does nothing on the way down. The release sets the scale to 1, not to the
    // 0.5 it had at the press, runs DisableAction and vibrates once.
    Input::PointerUp(kCentre);
    EXPECT_FLOAT_EQ(Scale(), 1.f);
    EXPECT_EQ(disabledTaps, 1);
    EXPECT_EQ(clicks, 0);
    EXPECT_EQ(Device::Vibrations(), std::vector<int>{20});
}

TEST_F(ScaleButtonFixture, NotScaledButtonSoundsButNeverChangesSize) {
    sb->isNotScale = true;
    obj->SetLocalScale({0.7f, 0.7f, 0.7f});
    Input::PointerDown(kCentre);
    EXPECT_EQ(ButtonSounds(), 1);
    EXPECT_FLOAT_EQ(Scale(), 0.7f);
    Input::PointerUp(kCentre);
    EXPECT_FLOAT_EQ(Scale(), 0.7f);
    // A press from code plays the sound a second time but must not touch the size either, not even
    // after the time in which a scaled button springs back.
    sb->OnClick();
    eng.RunFor(0.1);
    EXPECT_FLOAT_EQ(Scale(), 0.7f);
    EXPECT_EQ(ButtonSounds(), 2);
}

TEST_F(ScaleButtonFixture, ButtonThatLocksItselfInItsListenerDoesNotAlsoReportADisabledTap) {
    // A claim button: pays once, then locks; one tap must not run both.
    Subscription lock = btn->OnClick().Subscribe([this] { sb->SetInteractable(false); });
    Input::Tap(kCentre);
    EXPECT_EQ(clicks, 1);
    EXPECT_EQ(disabledTaps, 0);
    // The next tap finds it locked.
    Input::Tap(kCentre);
    EXPECT_EQ(clicks, 1);
    EXPECT_EQ(disabledTaps, 1);
}

TEST_F(ScaleButtonFixture, ButtonUnlockedDuringAPressActsAsTheEngineButtonOnly) {
    sb->SetInteractable(false);
    Input::PointerDown(kCentre);
    sb->SetInteractable(true);
    // The lock was lifted between press and release, and the state at the release decides: the tap
    // is a click. Reporting a disabled tap as well would run both actions for one tap.
    Input::PointerUp(kCentre);
    EXPECT_EQ(clicks, 1);
    EXPECT_EQ(disabledTaps, 0);
}

TEST_F(ScaleButtonFixture, VibratesOnPressOnlyWhenAskedAndFocused) {
    Input::Tap(kCentre);
    EXPECT_TRUE(Device::Vibrations().empty());
    sb->vibration = true;
    Input::Tap(kCentre);
    EXPECT_EQ(Device::Vibrations(), std::vector<int>{20});
    // The third tap is made without focus, so the list still holds only the entry from the second.
    eng.SetFocus(false);
    Input::Tap(kCentre);
    EXPECT_EQ(Device::Vibrations().size(), 1u);
}

TEST_F(ScaleButtonFixture, SetDisableGreysWithoutLockingAndSetEnableBringsBackItsOwnMaterial) {
    // The fixture's image has no material of its own, so a lost one would go unnoticed there. This
    // second button carries one, to show that it comes back after the grey.
    auto glow = std::make_shared<Material>("MtGlow");
    Object* other = uitest::MakeWidget(eng, &canvas->GetObject(), "Other", {300, 0}, {10, 10});
    auto* img2 = other->GetComponent<Image>();
    img2->SetMaterial(glow);
    auto* btn2 = other->AddComponent<Button>();
    auto* sb2 = other->AddComponent<ScaleButton>();
    // SetDisable changes the look and the Disable flag but leaves the engine button interactable,
    // while SetInteractable(false) locks that button too.
    sb2->SetDisable();
    EXPECT_TRUE(sb2->Disable);
    EXPECT_TRUE(img2->IsGrey());
    EXPECT_TRUE(btn2->Interactable());
    sb2->SetEnable();
    EXPECT_FALSE(sb2->Disable);
    EXPECT_EQ(img2->GetMaterial(), glow);
}

TEST_F(ScaleButtonFixture, UnlockingRestoresThePlainLookAndTheNoticeDotFollowsShowNoti) {
    sb->SetInteractable(false);
    sb->SetInteractable(true);
    EXPECT_TRUE(btn->Interactable());
    EXPECT_FALSE(img->IsGrey());
    // No material was set at the start, so the plain look is a null material.
    EXPECT_EQ(img->GetMaterial(), nullptr);
    Object* dot = eng.CreateObject("Noti", obj);
    sb->ShowNoti(true);  // no dot set yet: nothing
    sb->Noti = dot;
    sb->ShowNoti(false);
    EXPECT_FALSE(dot->ActiveSelf());
    sb->ShowNoti(true);
    EXPECT_TRUE(dot->ActiveSelf());
}

TEST_F(ScaleButtonFixture, PressFromCodeRunsOnRealTimeAndSkipsTheListeners) {
    eng.SetTimeScale(0);  // a tutorial step over a paused game
    sb->OnClick();
    EXPECT_EQ(ButtonSounds(), 1);
    EXPECT_FLOAT_EQ(Scale(), 0.9f);
    // At time scale 0 game time stands still, so a spring-back counted in game time would never
    // end. The scale is back at 1 after 0.05 s of real time.
    eng.RunFor(0.05);
    EXPECT_FLOAT_EQ(Scale(), 1.f);
    EXPECT_EQ(clicks, 0);
    EXPECT_EQ(disabledTaps, 0);
}

TEST_F(ScaleButtonFixture, HiddenWhilePressedComesBackAtRest) {
    Input::PointerDown(kCentre);
    // Hiding the button interrupts a press that has shrunk it to 0.9. The size is checked before
    // the pointer goes up, so hiding and showing must restore it without help from the release.
    obj->SetActive(false);
    obj->SetActive(true);
    EXPECT_FLOAT_EQ(Scale(), 1.f);
    Input::PointerUp(kCentre);
}

TEST_F(ScaleButtonFixture, CopyWorksOnItsOwnButtonAndImage) {
    Object* copy = eng.Instantiate(*obj, &canvas->GetObject());
    auto* csb = copy->GetComponent<ScaleButton>();
    ASSERT_NE(csb, nullptr);
    // The copy has to point at its own components. With references to the original, locking the
    // copy below would lock the original button.
    EXPECT_EQ(csb->Btn.Get(), copy->GetComponent<Button>());
    EXPECT_EQ(csb->Img.Get(), copy->GetComponent<Image>());
    // The fixture's listener belongs to the original and is not carried over, so a tap on the
    // locked copy does not raise the original's counter.
    EXPECT_EQ(csb->DisableAction.Count(), 0u);
    csb->SetInteractable(false);
    EXPECT_TRUE(btn->Interactable());
    EXPECT_FALSE(copy->GetComponent<Button>()->Interactable());
}

TEST(ScaleButtonAlone, WithoutAnEngineButtonReadsAsLockedAndSaysSo) {
    Engine eng;
    Log::Clear();
    // This object gets no engine button, so there is nothing to read or switch. The state reads as
    // locked and the lack is logged once, however often the component is used afterwards in this
    // test.
    auto* sb = eng.CreateObject("Bare")->AddComponent<ScaleButton>();
    EXPECT_FALSE(sb->interactable());
    EXPECT_EQ(Log::Count("has no button"), 1u);
    sb->SetInteractable(true);  // nothing to switch; no crash, no second line
    EXPECT_EQ(Log::Count("has no button"), 1u);
}

TEST_F(ScaleButtonFixture, InteractableButtonGreysItsImages) {
    engine::Object* o = eng.CreateObject("Btn");
    o->AddComponent<engine::Button>();
    auto* button = o->AddComponent<ScaleButton>();
    auto* ib = o->AddComponent<InteractableButton>();
    ib->button = button;
    ib->grayMaterial = std::make_shared<engine::Material>("grey", true);
    // The image sits on an object of its own, apart from the button, so the grey look has to come
    // from the InteractableButton's list.
    ib->images = {eng.CreateObject("I1")->AddComponent<engine::Image>()};
    ib->SetInteractable(false);
    EXPECT_FALSE(button->interactable());
    EXPECT_TRUE(ib->images[0]->IsGrey());
    ib->SetInteractable(true);
    EXPECT_TRUE(button->interactable());
    // Unlocking takes the grey material off and leaves none in its place.
    EXPECT_FALSE(ib->images[0]->GetMaterial());
}
