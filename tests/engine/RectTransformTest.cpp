/*
 * Checks how RectTransform turns anchors, pivot and size into local and world positions, and back
 * again. Each test builds a small parent and child tree in a fresh engine, changes one side and
 * reads the other, without a Tick in between. Expected numbers follow from a parent rectangle
 * centred on its own origin.
 */
#include <gtest/gtest.h>

#include "engine/Engine.h"
#include "engine/RectTransform.h"

using namespace engine;

namespace {
// For results that pass through several float steps and may be off by rounding.
void ExpectNear(Vec2 a, Vec2 b) {
    EXPECT_NEAR(a.x, b.x, 1e-3f);
    EXPECT_NEAR(a.y, b.y, 1e-3f);
}
}  // namespace

TEST(RectTransformLayout, AnchoredPositionIsTheLocalPositionFromTheAnchor) {
    Engine eng;
    Object* p = eng.CreateObject("panel");
    auto* prt = p->AddComponent<RectTransform>();
    prt->SetSizeDelta({400, 200});
    Object* c = eng.CreateObject("child", p);
    auto* rt = c->AddComponent<RectTransform>();
    rt->SetAnchors({1, 1}, {1, 1});  // top-right corner of the parent
    rt->SetAnchoredPosition({-10, -20});
    // The parent's top-right corner is at (200, 100), and the offset (-10, -20) gives (190, 80).
    EXPECT_EQ(c->LocalPosition(), Vec3(190, 80, 0));
    // Moving the object moves the widget, and the anchored position reads it back.
    c->SetLocalPosition({100, 0, 3});
    // Measured from the same corner: 100 - 200 and 0 - 100.
    ExpectNear(rt->AnchoredPosition(), {-100, -100});
    // A widget without a parent rectangle is anchored at the parent's origin.
    auto* root = p->GetComponent<RectTransform>();
    p->SetLocalPosition({5, 6, 0});
    ExpectNear(root->AnchoredPosition(), {5, 6});
}

TEST(RectTransformLayout, StretchedChildrenFollowTheirParentsSize) {
    Engine eng;
    Object* p = eng.CreateObject("panel");
    auto* prt = p->AddComponent<RectTransform>();
    prt->SetSizeDelta({400, 200});
    Object* c = eng.CreateObject("fill", p);
    auto* rt = c->AddComponent<RectTransform>();
    rt->SetAnchors({0, 0}, {1, 1});
    // For stretched anchors the size is the parent's size plus this delta: 400 - 20 by 200 - 20.
    rt->SetSizeDelta({-20, -20});  // a 10-unit margin
    EXPECT_EQ(rt->Size(), Vec2(380, 180));
    Object* g = eng.CreateObject("corner", c);
    auto* grt = g->AddComponent<RectTransform>();
    grt->SetAnchors({0, 0}, {0, 0});
    grt->SetAnchoredPosition({5, 5});

    prt->SetSizeDelta({600, 300});
    EXPECT_EQ(rt->Size(), Vec2(580, 280));
    ExpectNear(rt->AnchoredPosition(), {0, 0});
    // The grandchild stays 5 units from its parent's bottom-left corner.
    ExpectNear(grt->AnchoredPosition(), {5, 5});
    // The fill is now 580 by 280, so its bottom-left corner is at (-290, -140).
    ExpectNear(g->LocalPosition().xy(), {-290 + 5, -140 + 5});
}

TEST(RectTransformLayout, PivotSizeAndWorldConversions) {
    Engine eng;
    Object* p = eng.CreateObject("canvas");
    p->SetPosition({100, 50, 0});
    p->SetLocalScale({2, 2, 1});
    // With no size, every anchor falls on the canvas origin, so the bar is placed from there.
    p->AddComponent<RectTransform>()->SetSizeDelta({0, 0});
    Object* c = eng.CreateObject("bar", p);
    auto* rt = c->AddComponent<RectTransform>();
    rt->SetPivot({0, 0});
    rt->SetSize({180, 40});
    EXPECT_EQ(rt->GetRect(), Rect(0, 0, 180, 40));
    rt->SetAnchoredPosition({10, 0});
    auto corners = rt->WorldCorners();
    // The scale of 2 applies to the offset and to the size: 100 + 10 * 2 = 120, then 180 * 2 = 360
    // further to the right edge at 480.
    EXPECT_EQ(corners[0], Vec3(120, 50, 0));
    EXPECT_EQ(corners[2], Vec3(120 + 360, 50 + 80, 0));
    ExpectNear(rt->WorldToLocal(rt->LocalToWorld({33, 7})), {33, 7});
    EXPECT_TRUE(rt->ContainsWorldPoint({120, 50, 0}));    // bottom-left edge is inside
    EXPECT_FALSE(rt->ContainsWorldPoint({480, 60, 0}));   // right edge is outside
}
