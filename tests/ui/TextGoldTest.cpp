#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "data/GamePlayResource.h"
#include "engine/Engine.h"
#include "engine/Text.h"
#include "foundation/Pool.h"
#include "foundation/SmartPool.h"
#include "ui/TextGold.h"

using namespace engine;
using Tallwick::Tools::SmartPool;

namespace {
constexpr double kStep = 0.125;

// The floating-number template: the component, its coin icon and its text.
Object* MakeTemplate(Engine& eng) {
    Object* t = eng.CreateObject("PfTextGold");
    auto* tg = t->AddComponent<TextGold>();
    tg->IconGold = eng.CreateObject("Icon", t);
    tg->TxtGold = eng.CreateObject("Txt", t)->AddComponent<Text>();
    t->SetActive(false);
    return t;
}
}  // namespace

TEST(TextGold, SetTextPicksLookByKind) {
    struct Case {
        double gold;
        bool icon, crit;
        std::string text;
        int size;
        Color color;
    };
    const Case cases[] = {
        {1500, true, false, "1.50 K", 60, TextGold::kGoldColor},
        {1500, true, true, "1.50 K", 60, TextGold::kGoldColor},  // gold is never "critical"
        {42, false, true, "42", 50, Color{1, 135 / 255.f, 76 / 255.f, 1}},
        {42, false, false, "42", 50, Color::White()},
        {2e6, false, false, "2 M", 50, Color::White()},
    };
    Engine eng;
    Object* t = MakeTemplate(eng);
    t->SetActive(true);
    auto* tg = t->GetComponent<TextGold>();
    for (const Case& c : cases) {
        tg->SetText(c.gold, c.icon, c.crit);
        EXPECT_EQ(tg->TxtGold->GetText(), c.text) << c.gold;
        EXPECT_EQ(tg->TxtGold->FontSize(), c.size) << c.gold;
        EXPECT_EQ(tg->TxtGold->GetColor(), c.color) << c.gold;
        EXPECT_EQ(tg->IconGold->ActiveSelf(), c.icon) << c.gold;
    }
    EXPECT_EQ(TextGold::kGoldColor, (Color{225 / 255.f, 235 / 255.f, 76 / 255.f, 1}));
}

TEST(TextGold, MissingPartsAreSkipped) {
    Engine eng;
    // No text: the icon still follows the kind.
    Object* iconOnly = eng.CreateObject("IconOnly");
    auto* a = iconOnly->AddComponent<TextGold>();
    a->IconGold = eng.CreateObject("Icon", iconOnly);
    a->SetText(10, false, false);
    EXPECT_FALSE(a->IconGold->ActiveSelf());
    a->SetText(10, true, false);
    EXPECT_TRUE(a->IconGold->ActiveSelf());

    // No icon: the text is still written and styled.
    Object* textOnly = eng.CreateObject("TextOnly");
    auto* b = textOnly->AddComponent<TextGold>();
    b->TxtGold = eng.CreateObject("Txt", textOnly)->AddComponent<Text>();
    b->SetText(10, true, false);
    EXPECT_EQ(b->TxtGold->GetText(), "10");
    EXPECT_EQ(b->TxtGold->FontSize(), 60);

    // Neither: nothing to write, and nothing breaks.
    auto* bare = eng.CreateObject("Bare")->AddComponent<TextGold>();
    bare->SetText(10, true, false);
    EXPECT_EQ(bare->TxtGold.Get(), nullptr);
}

TEST(TextGold, PooledNumberGoesBackAfterItsTimeOnceEvenWhenReusedEarly) {
    Engine eng;
    SmartPool* pool = SmartPool::Instance();
    Object* tmpl = MakeTemplate(eng);
    Object* texts = eng.CreateObject("texts");
    eng.SetTimeScale(0);  // the lifetime counts real time

    Object* first = GamePlayResource::SpawnSomething(tmpl, {1, 2, 0}, 0, 2.0f, texts);
    ASSERT_NE(first, nullptr);
    auto* tg = first->GetComponent<TextGold>();
    EXPECT_NE(tg->TxtGold.Get(), tmpl->GetComponent<TextGold>()->TxtGold.Get());  // its own text
    tg->SetText(250, true, false);
    EXPECT_EQ(tg->TxtGold->GetText(), "250");

    // Given back early by other code and handed out again at once.
    eng.RunFor(1.5, kStep);
    pool->Despawn(first);
    Object* second = GamePlayResource::SpawnSomething(tmpl, {3, 4, 0}, 0, 2.0f, texts);
    ASSERT_EQ(second, first);
    second->GetComponent<TextGold>()->SetText(42, false, true);

    eng.RunFor(1.0, kStep);  // the first use's time is over: the second use stays up
    EXPECT_TRUE(second->ActiveSelf());
    eng.RunFor(1.125, kStep);  // the second use's own two seconds
    EXPECT_FALSE(second->ActiveSelf());
    const auto& idle = pool->GetPool(tmpl)->GetInactiveObjects();
    EXPECT_EQ(std::count_if(idle.begin(), idle.end(), [&](auto& h) { return h.Get() == second; }), 1);

    // The next spawn is a fresh instance's turn again, not a stale timer's.
    Object* third = GamePlayResource::SpawnSomething(tmpl, {0, 0, 0}, 0, 2.0f, texts);
    EXPECT_EQ(third, second);
    eng.RunFor(1.875, kStep);
    EXPECT_TRUE(third->ActiveSelf());
}
