/*
 * Feeds made-up pointer, touch and key events to the static Input functions and checks which
 * objects get which handler calls, and in what order. Each test starts from the PointerInput
 * fixture: a fresh engine, an overlay canvas and one string log that the Recorder components
 * share, so a whole event sequence is compared at once. Events act at once, inside the Input call;
 * Tick is needed only where state must age by a frame or a destroyed object must go. Widgets come
 * first, then colliders seen with and without a camera, then per-frame state.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/Button.h"
#include "engine/Camera.h"
#include "engine/CanvasGroup.h"
#include "engine/Collider2D.h"
#include "engine/Engine.h"
#include "engine/IBeginDragHandler.h"
#include "engine/IDragHandler.h"
#include "engine/IEndDragHandler.h"
#include "engine/IPointerClickHandler.h"
#include "engine/IPointerDownHandler.h"
#include "engine/IPointerEnterHandler.h"
#include "engine/IPointerExitHandler.h"
#include "engine/IPointerUpHandler.h"
#include "engine/Input.h"
#include "engine/ScrollRect.h"
#include "support/UiTestKit.h"

using namespace engine;

namespace {
// Writes every pointer event it gets as "<object>:<event>".
struct Recorder : Component,
                  IPointerDownHandler,
                  IPointerUpHandler,
                  IPointerClickHandler,
                  IBeginDragHandler,
                  IDragHandler,
                  IEndDragHandler,
                  IPointerEnterHandler,
                  IPointerExitHandler {
    // Not owned. Put uses it unchecked, so it must be set before the first event arrives; Record
    // does that.
    std::vector<std::string>* log = nullptr;
    void Put(const char* what) { log->push_back(Name() + ":" + what); }
    void OnPointerDown(const PointerEventData&) override { Put("down"); }
    void OnPointerUp(const PointerEventData&) override { Put("up"); }
    void OnPointerClick(const PointerEventData&) override { Put("click"); }
    void OnBeginDrag(const PointerEventData&) override { Put("begin"); }
    void OnDrag(const PointerEventData&) override { Put("drag"); }
    void OnEndDrag(const PointerEventData&) override { Put("end"); }
    void OnPointerEnter(const PointerEventData&) override { Put("enter"); }
    void OnPointerExit(const PointerEventData&) override { Put("exit"); }
};

// With no down, up or drag handler here, those events look further up the hierarchy, which is what
// the drag tests rely on.
struct ClickOnly : Component, IPointerClickHandler {
    int clicks = 0;
    void OnPointerClick(const PointerEventData&) override { ++clicks; }
};

// Screen centre of the default 1080 x 1920 screen.
constexpr Vec2 kCentre{540, 960};

struct PointerInput : ::testing::Test {
    // Members are destroyed in reverse order, so this must stay declared before eng: the recorders
    // inside the engine hold a pointer to it.
    std::vector<std::string> log;  // outlives the engine
    Engine eng;
    Canvas* canvas = uitest::MakeOverlayCanvas(eng);
    // With no parent given, the widget goes straight under the canvas. The position is an offset
    // from the middle of the parent, so {} puts it under kCentre.
    Object* Widget(const std::string& name, Vec2 pos, Vec2 size, Object* parent = nullptr) {
        return uitest::MakeWidget(eng, parent ? parent : &canvas->GetObject(), name, pos, size);
    }
    Recorder* Record(Object* o) {
        auto* r = o->AddComponent<Recorder>();
        r->log = &log;
        return r;
    }
};
}  // namespace

// The label is the topmost hit but handles nothing, so the tap climbs to its parent, front. The
// sibling back lies below the same point and hears nothing. Recorder also handles enter and exit,
// yet a tap on a widget is expected to log neither.
TEST_F(PointerInput, TapGoesToTheTopmostWidgetAndBubblesUp) {
    Object* back = Widget("back", {}, {400, 400});
    Object* front = Widget("front", {}, {100, 100});
    Object* label = Widget("label", {}, {50, 50}, front);  // a child with no handler of its own
    (void)label;
    Record(back);
    Record(front);
    Input::Tap(kCentre);
    EXPECT_EQ(log, (std::vector<std::string>{"front:down", "front:up", "front:click"}));
    log.clear();
    // Back reaches 200 to each side of the centre and front only 50, so an offset of 150 lies on
    // back alone.
    Input::Tap(kCentre + Vec2{150, 0});  // only the back panel there
    EXPECT_EQ(log, (std::vector<std::string>{"back:down", "back:up", "back:click"}));
    log.clear();
    Input::Tap({10, 10});  // nothing there
    EXPECT_TRUE(log.empty());
}

// Both widgets have the same size and front lies on top, so back gets the tap only if front lets
// it through. Three ways are tried: an image that is no raycast target, a group that does not
// block, and an inactive object.
TEST_F(PointerInput, RaycastTargetsAndCanvasGroupsLetThePointerThrough) {
    Object* back = Widget("back", {}, {400, 400});
    Object* front = Widget("front", {}, {400, 400});
    Record(back);
    Record(front);
    front->GetComponent<Image>()->SetRaycastTarget(false);
    Input::Tap(kCentre);
    EXPECT_EQ(log.front(), "back:down");
    // Restored so that the group alone decides the next tap.
    front->GetComponent<Image>()->SetRaycastTarget(true);
    auto* group = front->AddComponent<CanvasGroup>();
    group->SetBlocksRaycasts(false);
    log.clear();
    Input::Tap(kCentre);
    EXPECT_EQ(log.front(), "back:down");
    front->SetActive(false);
    // The group blocks again, which leaves the inactive object as the only reason for the tap to
    // reach back.
    group->SetBlocksRaycasts(true);
    log.clear();
    Input::Tap(kCentre);
    EXPECT_EQ(log.front(), "back:down");
    EXPECT_EQ(Input::ObjectUnderPointer(kCentre), back);
}

TEST_F(PointerInput, ButtonsClickOnlyWhenInteractableAndClickReleasedOverThem) {
    Object* o = Widget("buy", {}, {200, 100});
    auto* button = o->AddComponent<Button>();
    int clicks = 0;
    auto sub = button->OnClick().Subscribe([&] { ++clicks; });
    Input::Tap(kCentre);
    EXPECT_EQ(clicks, 1);
    // Released away from the button: no click.
    Input::SetDragThreshold(1000);
    // The 300 pixel move stays under the threshold of 1000, so this is still a press and not a
    // drag. The click is missing only because the release at x = 840 is outside the button, which
    // ends at 640.
    Input::PointerDown(kCentre);
    Input::PointerUp(kCentre + Vec2{300, 0});
    EXPECT_EQ(clicks, 1);
    button->SetInteractable(false);
    Input::Tap(kCentre);
    // Press follows the same rule as a tap and reports by its result whether the button took the
    // press.
    EXPECT_FALSE(button->Press());
    auto* group = o->AddComponent<CanvasGroup>();
    // The button's own flag is on again, so the group's flag alone holds back the next click.
    button->SetInteractable(true);
    group->SetInteractable(false);
    Input::Tap(kCentre);
    EXPECT_EQ(clicks, 1);
    group->SetInteractable(true);
    sub.Reset();  // the token ends the subscription
    // Press succeeds with nobody subscribed; the count stays at 1 because the token was reset.
    EXPECT_TRUE(button->Press());
    EXPECT_EQ(clicks, 1);
}

// The press lands on the row, which handles clicks only, so the drag goes to the ScrollRect two
// levels up. Once that drag starts the row has lost its press, and letting go over it must not
// click.
TEST_F(PointerInput, DragOfAParentScrollViewReleasesTheRowWithoutAClick) {
    Object* view = Widget("view", {}, {600, 600});
    auto* scroll = view->AddComponent<ScrollRect>();
    Object* content = Widget("content", {}, {600, 1200}, view);
    scroll->SetContent(content->GetComponent<RectTransform>());
    Object* row = Widget("row", {}, {500, 100}, content);
    auto* click = row->AddComponent<ClickOnly>();
    Input::PointerDown(kCentre);
    Input::PointerMove(kCentre + Vec2{0, 5});  // under the drag threshold: still a press
    EXPECT_FALSE(scroll->IsDragging());
    Input::PointerMove(kCentre + Vec2{0, 40});
    EXPECT_TRUE(scroll->IsDragging());
    Input::PointerUp(kCentre + Vec2{0, 40});
    EXPECT_EQ(click->clicks, 0);
    EXPECT_FALSE(scroll->IsDragging());
    // A new tap clicks again, so the drag leaves nothing behind. The row reaches 50 units above
    // and below its middle, so it would be hit even if the content had stayed shifted by 40.
    Input::Tap(kCentre);
    EXPECT_EQ(click->clicks, 1);
}

// Here one object is both the pressed one and the drag handler. It therefore keeps its press, and
// gets up and click before end.
TEST_F(PointerInput, DraggedObjectKeepsItsPressAndClick) {
    Object* list = Widget("list", {}, {600, 600});
    Record(list);
    Input::PointerDown(kCentre);
    Input::PointerMove(kCentre + Vec2{0, 5});
    // The release is 40 from the press and so passes the threshold: that implied move produces
    // begin and drag ahead of up. The point is still inside the list, hence the click.
    Input::PointerUp(kCentre + Vec2{0, 40});  // moves there first, then lets go
    EXPECT_EQ(log, (std::vector<std::string>{"list:down", "list:begin", "list:drag", "list:up", "list:click", "list:end"}));
}

TEST_F(PointerInput, ChildOfADragHandlerIsReleasedWhenTheDragStarts) {
    Object* list = Widget("list", {}, {600, 600});
    Record(list);
    Object* item = Widget("item", {}, {100, 100}, list);
    // A disabled component gets no events. Left enabled, it would take the down that is expected
    // to climb to the list.
    Record(item)->SetEnabled(false);  // only the click below
    auto* click = item->AddComponent<ClickOnly>();
    // ClickOnly writes no log, so this component is what shows when the item loses its press.
    struct UpOnly : Component, IPointerUpHandler {
        std::vector<std::string>* log;
        void OnPointerUp(const PointerEventData&) override { log->push_back("item:up"); }
    };
    // The pointer has no initial value, so it is set in the same statement that adds the
    // component.
    item->AddComponent<UpOnly>()->log = &log;
    Input::PointerDown(kCentre);
    Input::PointerMove(kCentre + Vec2{0, 30});
    Input::PointerUp(kCentre);  // back over the item: still no click, the press became a drag
    EXPECT_EQ(click->clicks, 0);
    // The item's up comes before the list's begin: the press is taken away first, then the drag
    // starts. The second drag entry is the release moving back by 30. The list gets no up, since
    // the press was not its own.
    EXPECT_EQ(log, (std::vector<std::string>{"list:down", "item:up", "list:begin", "list:drag", "list:drag", "list:end"}));
}

TEST_F(PointerInput, CollidersTakeWhatNoWidgetCoversWithEnterAndExit) {
    Object* cam = eng.CreateObject("cam");
    cam->SetPosition({0, 0, -10});
    cam->AddComponent<Camera>();  // 10 world units tall: 192 pixels per unit
    Object* slot = eng.CreateObject("slot");
    // The box reaches 1 unit, or 192 pixels, to each side of the centre.
    slot->AddComponent<Collider2D>()->SetBox({2, 2});
    Record(slot);
    Object* plant = eng.CreateObject("plant");
    // Two units are 384 pixels. With a radius of 96 pixels the circle starts at 288, clear of the
    // slot's edge at 192.
    plant->SetPosition({2, 0, 0});
    plant->AddComponent<Collider2D>()->SetCircle(0.5f);
    Record(plant);

    // Press the plant, drag it over the slot, drop it there.
    Input::PointerDown(kCentre + Vec2{2 * 192, 0});
    Input::PointerMove(kCentre + Vec2{192, 0});  // slot's edge: inside
    Input::PointerMove(kCentre);
    Input::PointerUp(kCentre);
    // Enter and exit follow whatever lies under the pointer, while begin, drag, up and end stay
    // with the pressed plant. The first move changes the hovered object before the drag begins. No
    // click follows because the release is over the slot, and the slot gets its exit once the
    // touch is over.
    EXPECT_EQ(log, (std::vector<std::string>{"plant:enter", "plant:down", "plant:exit", "slot:enter", "plant:begin",
                                             "plant:drag", "plant:drag", "plant:up", "plant:end", "slot:exit"}));

    // A widget over the board takes the touch and hides the colliders.
    Object* popup = Widget("popup", {}, {1080, 1920});
    Record(popup);
    log.clear();
    Input::Tap(kCentre);
    EXPECT_EQ(log, (std::vector<std::string>{"popup:down", "popup:up", "popup:click"}));
    popup->SetActive(false);
    // A disabled collider lets the touch through.
    slot->GetComponent<Collider2D>()->SetEnabled(false);
    log.clear();
    // The plant does not reach the centre, so with the slot disabled nothing is left to hit.
    Input::Tap(kCentre);
    EXPECT_TRUE(log.empty());
}

TEST_F(PointerInput, ColliderOrderAndRotatedShapes) {
    Object* a = eng.CreateObject("a");
    a->AddComponent<Collider2D>()->SetBox({100, 100});
    Object* b = eng.CreateObject("b");
    b->AddComponent<Collider2D>()->SetBox({100, 100});
    // No camera: screen pixels are world units.
    a->SetPosition({540, 960, 0});
    b->SetPosition({540, 960, 0});
    EXPECT_EQ(Input::ObjectUnderPointer(kCentre), b);  // later in the scene
    // A higher sorting order beats the later place in the scene, which only settles ties.
    a->GetComponent<Collider2D>()->SetSortingOrder(5);
    EXPECT_EQ(Input::ObjectUnderPointer(kCentre), a);
    // A thin box turned by 90 degrees stands upright.
    Object* bar = eng.CreateObject("bar");
    bar->SetPosition({100, 100, 0});
    bar->SetRotation(90);
    bar->AddComponent<Collider2D>()->SetBox({100, 10});
    // Turned, the bar covers x 95 to 105 and y 50 to 150, so (100, 140) is inside. Unturned, (140,
    // 100) would be the hit instead.
    EXPECT_EQ(Input::ObjectUnderPointer({100, 140}), bar);
    EXPECT_EQ(Input::ObjectUnderPointer({140, 100}), nullptr);
    // A zero z scale leaves a full 3D transform without an inverse, so the hit test must depend on
    // x and y alone.
    bar->SetLocalScale({1, 1, 0});  // a zero z scale keeps it touchable
    EXPECT_EQ(Input::ObjectUnderPointer({100, 140}), bar);
}

TEST_F(PointerInput, FrameQueriesTouchesAndKeysLastOneFrame) {
    EXPECT_FALSE(Input::GetPointerDownThisFrame());
    Input::PointerDown({10, 10});
    EXPECT_TRUE(Input::GetPointerDownThisFrame());
    ASSERT_EQ(Input::TouchCount(), 1);
    EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Began);
    Input::PressKey(KeyCode::Escape);
    // Ends the frame: the down and key flags clear, while the held pointer stays pressed and its
    // touch turns from Began to Stationary.
    eng.Tick(0.016);
    EXPECT_FALSE(Input::GetPointerDownThisFrame());
    EXPECT_TRUE(Input::IsPointerPressed());
    EXPECT_FALSE(Input::GetKeyDown(KeyCode::Escape));
    EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Stationary);
    Input::PointerMove({30, 10});
    EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Moved);
    EXPECT_EQ(Input::GetTouch(0).deltaPosition, Vec2(20, 0));
    Input::PointerUp({30, 10});
    // An ended touch is still listed until the next Tick, so that code polling once a frame can
    // see it.
    EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Ended);
    EXPECT_TRUE(Input::GetPointerUpThisFrame());
    eng.Tick(0.016);
    EXPECT_EQ(Input::TouchCount(), 0);
    EXPECT_EQ(Input::GetTouch(3).phase, TouchPhase::Began);  // out of range: a default touch

    Input::SetMultiTouchEnabled(false);
    Input::PointerDown({10, 10}, 0);
    // With multi-touch off, a second finger is ignored while the first is down. Turning it on does
    // not bring that finger back; it has to press again.
    Input::PointerDown({50, 50}, 1);
    EXPECT_EQ(Input::TouchCount(), 1);
    Input::SetMultiTouchEnabled(true);
    Input::PointerDown({50, 50}, 1);
    EXPECT_EQ(Input::TouchCount(), 2);
}

TEST_F(PointerInput, HandlerThatDestroysItsObjectIsSafe) {
    struct SelfDestroy : Component, IPointerDownHandler, IPointerUpHandler {
        int ups = 0;
        // Destroys the object in the middle of its own event, so the input code must not rely on
        // the press target still being there later.
        void OnPointerDown(const PointerEventData&) override { GetObject().Destroy(); }
        void OnPointerUp(const PointerEventData&) override { ++ups; }
    };
    Object* o = Widget("bomb", {}, {100, 100});
    o->AddComponent<SelfDestroy>();
    // The raw pointer would dangle after the Tick; the handle turns false instead.
    Handle<Object> h(o);
    Input::PointerDown(kCentre);
    eng.Tick(0.016);
    EXPECT_FALSE(h);
    Input::PointerUp(kCentre);  // its target is gone: nothing to send, no crash
}
