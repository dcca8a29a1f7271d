/*
 * Checks the state behind the widget components without drawing anything: each test builds objects
 * in its own engine, sets values and reads back what was kept, clamped or reported. Listeners
 * write to local variables, so events are checked by what arrived and also by what did not.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "engine/Button.h"
#include "engine/CanvasGroup.h"
#include "engine/Engine.h"
#include "engine/Image.h"
#include "engine/InputField.h"
#include "engine/RectTransform.h"
#include "engine/Text.h"
#include "engine/Toggle.h"

using namespace engine;

TEST(WidgetModel, ImageFillAmountIsClampedToZeroOne) {
    Engine eng;
    auto* img = eng.CreateObject("bar")->AddComponent<Image>();
    // NaN needs an outcome of its own, since comparisons with it are false and a plain clamp may
    // let it through. It counts as empty, while infinity counts as full.
    const std::pair<float, float> cases[] = {{0.25f, 0.25f}, {-1, 0}, {1.5f, 1}, {0, 0}, {1, 1},
                                             {std::numeric_limits<float>::quiet_NaN(), 0},
                                             {std::numeric_limits<float>::infinity(), 1}};
    for (auto [in, out] : cases) {
        img->SetFillAmount(in);
        EXPECT_EQ(img->FillAmount(), out) << in;
    }
}

TEST(WidgetModel, ImageNativeSizeAndGreyMaterial) {
    Engine eng;
    Object* o = eng.CreateObject("icon");
    auto* rt = o->AddComponent<RectTransform>();
    auto* img = o->AddComponent<Image>();
    img->SetNativeSize();  // no sprite: nothing changes
    // 100 by 100 is the size a new RectTransform starts with.
    EXPECT_EQ(rt->Size(), Vec2(100, 100));
    img->SetSprite("plant_3", {128, 96});
    img->SetNativeSize();
    EXPECT_EQ(rt->Size(), Vec2(128, 96));
    auto grey = std::make_shared<Material>("MtGrey", true);
    img->SetMaterial(grey);
    EXPECT_TRUE(img->IsGrey());
    EXPECT_EQ(img->MaterialName(), "MtGrey");
    img->ClearMaterial();
    EXPECT_FALSE(img->IsGrey());
    EXPECT_EQ(img->MaterialName(), "");
    // A private copy does not change the shared material.
    auto own = grey->Copy();
    own->SetFloat("_Angle", 90);
    EXPECT_FALSE(grey->HasFloat("_Angle"));
    // The last pair of hex digits is alpha: 0x80 is 128, so 128 / 255, about 0.502. FromHtml
    // returns something to dereference, and the text has to be valid for that.
    img->SetColor(*Color::FromHtml("#FF000080"));
    EXPECT_NEAR(img->Alpha(), 128.f / 255, 1e-4f);
    auto* text = eng.CreateObject("label")->AddComponent<Text>();
    text->SetText("{0}/{1}");
    text->SetFontSize(60);
    EXPECT_EQ(text->FontSize(), 60);
}

TEST(WidgetModel, CopiedButtonKeepsSettingsButNotRuntimeListeners) {
    Engine eng;
    Object* o = eng.CreateObject("btn");
    auto* b = o->AddComponent<Button>();
    b->SetInteractable(false);
    int clicks = 0;
    b->OnClick().Add([&] { ++clicks; });
    // The copy takes over the interactable flag but gets an empty listener list, so pressing it
    // cannot run code registered for the original.
    Object* copy = eng.Instantiate(*o);
    auto* cb = copy->GetComponent<Button>();
    ASSERT_NE(cb, nullptr);
    EXPECT_FALSE(cb->Interactable());
    EXPECT_TRUE(cb->OnClick().Empty());
    b->SetInteractable(true);
    b->OnClick().Add([&] { clicks += 10; });
    // Both listeners run on one press: 1 + 10 = 11. The first was added while the button was not
    // interactable and is kept all the same.
    EXPECT_TRUE(b->Press());
    EXPECT_EQ(clicks, 11);
    b->OnClick().Clear();  // remove all, as a chain that replaces its listeners does
    b->Press();
    EXPECT_EQ(clicks, 11);
    // An inactive button does not react to a press.
    o->SetActive(false);
    b->OnClick().Add([&] { ++clicks; });
    EXPECT_FALSE(b->Press());
}

TEST(WidgetModel, ToggleInputFieldAndCanvasGroup) {
    Engine eng;
    Object* o = eng.CreateObject("sound");
    Object* tick = eng.CreateObject("tick", o);
    auto* t = o->AddComponent<Toggle>();
    t->SetCheckmark(tick);
    // Attaching the checkmark applies the current state at once; a new toggle is off, so the tick
    // is hidden before any press.
    EXPECT_FALSE(tick->ActiveSelf());
    std::vector<bool> seen;
    t->OnValueChanged().Add([&](bool on) { seen.push_back(on); });
    t->Press();
    t->SetIsOn(true);  // no change, no event
    // The second argument suppresses the event but not the change: the listener has seen one true,
    // yet the tick is hidden again.
    t->SetIsOn(false, false);
    EXPECT_EQ(seen, (std::vector<bool>{true}));
    EXPECT_FALSE(tick->ActiveSelf());

    auto* field = eng.CreateObject("field")->AddComponent<InputField>();
    std::string ended;
    field->OnEndEdit().Add([&](const std::string& s) { ended = s; });
    field->SetCharacterLimit(3);
    // The limit cuts the text as it is set, so the end-edit event reports the three characters
    // that were kept.
    field->SetText("12345");
    field->EndEdit();
    EXPECT_EQ(ended, "123");

    Object* panel = eng.CreateObject("panel");
    Object* inner = eng.CreateObject("inner", panel);
    auto* outerGroup = panel->AddComponent<CanvasGroup>();
    auto* innerGroup = inner->AddComponent<CanvasGroup>();
    outerGroup->SetAlpha(0.5f);
    // Kept as 1, so the product with the outer group is 0.5 * 1 = 0.5; an unclamped 2 would give
    // 1.
    innerGroup->SetAlpha(2);  // clamped
    EXPECT_FLOAT_EQ(CanvasGroup::EffectiveAlpha(*inner), 0.5f);
    outerGroup->SetInteractable(false);
    EXPECT_FALSE(CanvasGroup::EffectiveInteractable(*inner));
    // From here the inner group's own values count alone: alpha 1 and interactable, whatever the
    // panel says.
    innerGroup->SetIgnoreParentGroups(true);
    EXPECT_TRUE(CanvasGroup::EffectiveInteractable(*inner));
    EXPECT_FLOAT_EQ(CanvasGroup::EffectiveAlpha(*inner), 1);
}
