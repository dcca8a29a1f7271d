/*
 * Turns raw pointer and key calls into event handler calls and into state that can be polled for
 * the current frame. A press, move or release runs a hit test over the scenes, picks a target from
 * the topmost hit, and calls handlers before it returns. Targets are chosen at the press and kept
 * in the pointer's entry, so later moves and the release work from that choice. Handlers may call
 * back into Input or destroy objects, which is why targets are held as handles and the state is
 * checked again after events. EndFrame ages the touches and clears the one-frame flags, so it has
 * to run once per frame, after the readers.
 */
#include "engine/Input.h"

#include <algorithm>
#include <map>
#include <set>

#include "engine/Camera.h"
#include "engine/Canvas.h"
#include "engine/CanvasGroup.h"
#include "engine/Collider2D.h"
#include "engine/ComponentCast.h"
#include "engine/EngineLocal.h"
#include "engine/Graphic.h"
#include "engine/IBeginDragHandler.h"
#include "engine/IDragHandler.h"
#include "engine/IEndDragHandler.h"
#include "engine/IPointerClickHandler.h"
#include "engine/IPointerDownHandler.h"
#include "engine/IPointerEnterHandler.h"
#include "engine/IPointerExitHandler.h"
#include "engine/IPointerUpHandler.h"
#include "engine/Log.h"
#include "engine/RectTransform.h"
#include "engine/Selectable.h"
#include "engine/SpareList.h"

namespace engine {

namespace {

struct PointerState {
    bool down = false;
    Vec2 position{}, pressPosition{};
    // Fixed at the press. The release goes to upTarget even when the pointer is elsewhere by then;
    // press is what event data reports.
    Handle<Object> press, upTarget, clickTarget, dragTarget;
    bool dragging = false;
    bool eligibleForClick = false;
    std::vector<Handle<Object>> hovered;
};

struct InputState {
    // Entries are reset, not erased, and a std::map never moves its nodes, so a PointerState
    // reference stays valid while a handler adds another pointer.
    std::map<int, PointerState> pointers;
    std::vector<Touch> touches;
    std::set<KeyCode> keysDown;
    bool primaryDown = false, primaryUp = false;
    bool multiTouch = true;
    float dragThreshold = 10;
    // The hit test's list of colliders, kept between tests so a drag allocates nothing for it.
    std::vector<std::pair<std::pair<int, long>, Object*>> colliderScratch;
    bool scratchInUse = false;
    // Ended touches stay in the list until here, so a frame can see the release. The others become
    // Stationary with no delta, and the next move makes them Moved.
    void EndFrame() {
        std::erase_if(touches, [](const Touch& t) { return t.phase == TouchPhase::Ended; });
        for (auto& t : touches) {
            t.phase = TouchPhase::Stationary;
            t.deltaPosition = {};
        }
        keysDown.clear();
        primaryDown = primaryUp = false;
    }
};

InputState& S() { return EngineLocal<InputState>::Get(); }

// Lists that pointer events use for a moment, handed back for the next event: a drag moves the
// pointer every frame.
template <class T>
SpareList<std::vector<T>>& SparesOf() {
    // One pool per element type and thread, so nested events each take a list of their own.
    thread_local SpareList<std::vector<T>> spares;
    return spares;
}
template <class T>
void GiveBack(std::vector<T>&& v) {
    // A moved-from vector has no buffer worth keeping.
    if (v.capacity() == 0) return;
    v.clear();
    SparesOf<T>().Give(std::move(v));
}

struct Hits {
    Object* widget = nullptr;
    std::vector<Object*> colliders = SparesOf<Object*>().Take();  // topmost first
    Hits() = default;
    // Takes over the buffer, so the source's destructor has nothing to give back and the list
    // enters the pool once.
    Hits(Hits&& o) noexcept : widget(o.widget), colliders(std::move(o.colliders)) {}
    Hits& operator=(Hits&&) = delete;
    ~Hits() { GiveBack(std::move(colliders)); }
};

bool IsWidgetTarget(const Object& o) {
    if (!o.GetComponent<RectTransform>()) return false;
    bool target = false;
    for (size_t i = 0; i < o.ComponentCount() && !target; ++i) {
        Component* c = o.ComponentAt(i);
        if (c->IsDestroying() || !c->Enabled()) continue;
        if (auto* g = ComponentCast::To<Graphic>(c)) target = g->RaycastTarget();
        else if (ComponentCast::To<Selectable>(c)) target = true;
    }
    // The canvas group is asked last, once some enabled component has made the object a target.
    return target && CanvasGroup::EffectiveBlocksRaycasts(o);
}

struct Walker {
    Vec2 screen;
    Camera* main = Camera::Main();
    long order = 0;
    // widget hit: (canvas sort order, draw order)
    std::pair<int, long> bestWidget{0, -1};
    Object* widget = nullptr;
    std::vector<std::pair<std::pair<int, long>, Object*>>& colliders;

    // Walks parents before children and numbers each active object, so a later object has the
    // higher number and lies on top. An inactive or dying object hides its whole subtree. The
    // first enabled canvas on the way down stays the root: canvases nested in it change neither
    // sort order nor camera.
    void Visit(Object& o, Canvas* root, Camera* cam) {
        if (!o.ActiveInHierarchy() || o.IsDestroying()) return;
        long me = order++;
        if (!root)
            if (auto* c = o.GetComponent<Canvas>(); c && c->Enabled()) {
                root = c;
                cam = c->EventCamera();
            }
        if (root && IsWidgetTarget(o)) {
            auto key = std::make_pair(root->SortOrder(), me);
            // Keys compare by sort order first: (1, 5) beats (0, 40). The !widget test is needed
            // for negative sort orders, since (-1, 7) would lose to the initial (0, -1). The
            // rectangle is tested last, and just for objects that would win.
            if ((!widget || key > bestWidget) && Canvas::RectangleContainsScreenPoint(*o.GetComponent<RectTransform>(), screen, cam)) {
                widget = &o;
                bestWidget = key;
            }
        }
        for (size_t i = 0; i < o.ComponentCount(); ++i) {
            auto* col = ComponentCast::To<Collider2D>(o.ComponentAt(i));
            if (!col || col->IsDestroying() || !col->Enabled()) continue;
            Vec2 world = screen;
            if (main) {
                // The screen point is projected at the object's own depth. With a perspective
                // camera, an object level with the camera or behind it cannot be hit.
                float depth = o.Position().z - main->GetObject().Position().z;
                if (!main->Orthographic() && depth <= 0) continue;
                world = main->ScreenToWorldPoint({screen.x, screen.y, depth}).xy();
            }
            if (col->OverlapPoint(world)) {
                colliders.push_back({{col->SortingOrder(), me}, &o});
                // One entry per object, even if several of its colliders overlap the point; the
                // first that does supplies the sorting order.
                break;
            }
        }
        for (size_t i = 0; i < o.ChildCount(); ++i) Visit(*o.Child(i), root, cam);
    }
};

Hits HitTest(Vec2 screen) {
    Hits h;
    Engine* e = Engine::TryGet();
    if (!e) return h;
    Canvas::ForceUpdateCanvases();
    InputState& st = S();
    std::vector<std::pair<std::pair<int, long>, Object*>> own;
    const bool shared = !st.scratchInUse;  // a test inside a test has a list of its own
    auto& list = shared ? st.colliderScratch : own;
    list.clear();
    st.scratchInUse = true;
    Walker w{screen, Camera::Main(), 0, {0, -1}, nullptr, list};
    auto scan = [&](const Scene& s) {
        for (size_t i = 0; i < s.RootCount(); ++i) w.Visit(*s.Root(i), nullptr, nullptr);
    };
    for (auto& s : e->LoadedScenes()) scan(*s);
    // The walker keeps counting across scenes, so at equal sort order a persistent object lies
    // above those of the loaded scenes.
    scan(e->PersistentScene());
    h.widget = w.widget;
    // Keys are unique (tree order breaks ties), so a plain sort is stable enough.
    std::sort(list.begin(), list.end(), [](auto& a, auto& b) { return a.first > b.first; });
    for (auto& c : list) h.colliders.push_back(c.second);
    // Only the test that claimed the shared list frees it; an inner test must leave the flag set
    // for the outer one.
    if (shared) st.scratchInUse = false;
    return h;
}

// A widget wins over any collider, whatever their sorting orders.
Object* Top(const Hits& h) { return h.widget ? h.widget : (h.colliders.empty() ? nullptr : h.colliders.front()); }

template <class I>
bool HasHandler(const Object& o) {
    for (size_t i = 0; i < o.ComponentCount(); ++i) {
        Component* c = o.ComponentAt(i);
        if (c->IsActiveAndEnabled() && ComponentCast::To<I>(c)) return true;
    }
    return false;
}

template <class I>
Object* FindHandler(Object* from) {
    for (Object* p = from; p; p = p->Parent())
        if (HasHandler<I>(*p)) return p;
    return nullptr;
}

// Calls `fn` on every active handler of `o`; handlers may destroy things meanwhile.
template <class I, class Fn>
void Send(const Handle<Object>& target, Fn&& fn) {
    Object* o = target.Get();
    if (!o || !o->ActiveInHierarchy()) return;
    // Components are collected as handles before the first call, since a handler may change the
    // component list. One added meanwhile is not called; one destroyed or disabled by an earlier
    // handler is skipped below.
    std::vector<Handle<Component>> list = SparesOf<Handle<Component>>().Take();
    for (size_t i = 0; i < o->ComponentCount(); ++i)
        if (ComponentCast::To<I>(o->ComponentAt(i))) list.emplace_back(o->ComponentAt(i));
    for (auto& h : list) {
        Component* c = h.Get();
        if (!c || !c->IsActiveAndEnabled()) continue;
        fn(*ComponentCast::To<I>(c));
    }
    GiveBack(std::move(list));
}

PointerEventData MakeData(int id, const PointerState& p, Vec2 delta, Object* hit) {
    PointerEventData d;
    d.pointerId = id;
    d.position = p.position;
    d.pressPosition = p.pressPosition;
    d.delta = delta;
    d.hit = hit;
    d.press = p.press.Get();
    d.dragging = p.dragging;
    return d;
}

// Compares the old and new hover lists: from {A, B} to {B, C}, A gets an exit, then C an enter,
// and B hears nothing. With leaveAll or a widget on top the new list is empty, so every live old
// entry gets an exit.
void UpdateHover(int id, PointerState& p, const Hits& h, bool leaveAll, Vec2 delta) {
    auto& spares = SparesOf<Handle<Object>>();
    std::vector<Handle<Object>> now = spares.Take();
    if (!leaveAll && !h.widget)
        for (Object* o : h.colliders) now.emplace_back(o);
    PointerEventData d = MakeData(id, p, delta, Top(h));
    auto contains = [](const std::vector<Handle<Object>>& v, const Handle<Object>& x) {
        return std::any_of(v.begin(), v.end(), [&](auto& y) { return y == x; });
    };
    std::vector<Handle<Object>> before = std::move(p.hovered);
    // Stored before any event is sent, so a handler that moves the pointer again compares against
    // the new list.
    p.hovered = spares.Take();
    p.hovered.assign(now.begin(), now.end());
    for (auto& old : before)
        if (old && !contains(now, old)) Send<IPointerExitHandler>(old, [&](IPointerExitHandler& x) { x.OnPointerExit(d); });
    for (auto& n : now)
        if (!contains(before, n)) Send<IPointerEnterHandler>(n, [&](IPointerEnterHandler& x) { x.OnPointerEnter(d); });
    GiveBack(std::move(before));
    GiveBack(std::move(now));
}

Touch* FindTouch(int id) {
    for (auto& t : S().touches)
        if (t.fingerId == id && t.phase != TouchPhase::Ended) return &t;
    return nullptr;
}

}  // namespace

void Input::PointerDown(Vec2 screen, int pointerId) {
    InputState& s = S();
    if (s.pointers[pointerId].down) {
        Log::Warning("Input: pointer " + std::to_string(pointerId) + " pressed twice; releasing it first");
        PointerUp(s.pointers[pointerId].position, pointerId);
    }
    // The ignored press leaves its entry not down, so its later moves count as hovering and its
    // release does nothing.
    if (!s.multiTouch)
        for (auto& [id, other] : s.pointers)
            if (id != pointerId && other.down) return;
    PointerState& p = s.pointers[pointerId];
    GiveBack(std::move(p.hovered));  // a press starts with nothing hovered
    p = PointerState{};
    p.down = true;
    p.position = p.pressPosition = screen;
    p.eligibleForClick = true;
    s.touches.push_back({pointerId, screen, {}, TouchPhase::Began});
    if (pointerId == 0) s.primaryDown = true;

    Hits h = HitTest(screen);
    Object* hit = Top(h);
    Object* down = FindHandler<IPointerDownHandler>(hit);
    Object* click = FindHandler<IPointerClickHandler>(hit);
    Object* up = FindHandler<IPointerUpHandler>(hit);
    p.press = down ? down : (click ? click : up);
    p.upTarget = up;
    p.clickTarget = click;
    p.dragTarget = FindHandler<IDragHandler>(hit);
    // Enter events go out before the press event.
    UpdateHover(pointerId, p, h, false, {});
    PointerEventData d = MakeData(pointerId, p, {}, hit);
    if (down) Send<IPointerDownHandler>(Handle<Object>(down), [&](IPointerDownHandler& x) { x.OnPointerDown(d); });
}

void Input::PointerMove(Vec2 screen, int pointerId) {
    InputState& s = S();
    auto it = s.pointers.find(pointerId);
    if (it == s.pointers.end() || !it->second.down) {
        // A hovering pointer only updates enter and exit.
        PointerState& p = s.pointers[pointerId];
        p.position = screen;
        UpdateHover(pointerId, p, HitTest(screen), false, {});
        return;
    }
    PointerState& p = it->second;
    Vec2 delta = screen - p.position;
    p.position = screen;
    if (Touch* t = FindTouch(pointerId)) {
        // Adds up within a frame: moves of 3 and 4 pixels report 7. A touch that began this frame
        // stays Began, so the start is not missed.
        t->deltaPosition = t->deltaPosition + delta;
        t->position = screen;
        if (t->phase != TouchPhase::Began) t->phase = TouchPhase::Moved;
    }
    Hits h = HitTest(screen);
    Object* hit = Top(h);
    UpdateHover(pointerId, p, h, false, delta);
    // Squared lengths avoid a root: with a threshold of 10, a move of (6, 8) gives 36 + 64 = 100
    // and starts the drag.
    if (p.dragTarget && !p.dragging && (screen - p.pressPosition).SqrLength() >= s.dragThreshold * s.dragThreshold) {
        p.dragging = true;
        PointerEventData d = MakeData(pointerId, p, delta, hit);
        // Whoever is not the dragged object lets go now, and a drag is never a click of another.
        if (p.upTarget.Get() != p.dragTarget.Get()) {
            Send<IPointerUpHandler>(p.upTarget, [&](IPointerUpHandler& x) { x.OnPointerUp(d); });
            // Cleared so that PointerUp does not send a second release.
            p.upTarget.Reset();
        }
        // For a button inside a draggable list, the click target is the button and the drag target
        // the list, so the click is dropped. An object that handles both can still be clicked.
        if (p.clickTarget.Get() != p.dragTarget.Get()) {
            p.clickTarget.Reset();
            p.eligibleForClick = false;
        }
        Send<IBeginDragHandler>(p.dragTarget, [&](IBeginDragHandler& x) { x.OnBeginDrag(d); });
    }
    // Tested anew because a begin handler may have released the pointer, which resets the entry.
    // Otherwise the move that starts a drag also delivers its first OnDrag.
    if (p.dragging) {
        PointerEventData d = MakeData(pointerId, p, delta, hit);
        Send<IDragHandler>(p.dragTarget, [&](IDragHandler& x) { x.OnDrag(d); });
    }
}

void Input::PointerUp(Vec2 screen, int pointerId) {
    InputState& s = S();
    auto it = s.pointers.find(pointerId);
    if (it == s.pointers.end() || !it->second.down) return;
    // The last stretch is handled as a normal move, so it can still start a drag and cancel a
    // click before the release is judged.
    if (it->second.position != screen) PointerMove(screen, pointerId);
    PointerState& p = s.pointers[pointerId];
    if (!p.down) return;  // a handler released it meanwhile
    Hits h = HitTest(screen);
    Object* hit = Top(h);
    PointerEventData d = MakeData(pointerId, p, {}, hit);
    Send<IPointerUpHandler>(p.upTarget, [&](IPointerUpHandler& x) { x.OnPointerUp(d); });
    // The hit may differ from the pressed one, such as another child of the same button; what must
    // match is the nearest click handler above it.
    if (p.eligibleForClick && p.clickTarget && FindHandler<IPointerClickHandler>(hit) == p.clickTarget.Get())
        Send<IPointerClickHandler>(p.clickTarget, [&](IPointerClickHandler& x) { x.OnPointerClick(d); });
    if (p.dragging) Send<IEndDragHandler>(p.dragTarget, [&](IEndDragHandler& x) { x.OnEndDrag(d); });
    // The finger has left the screen.
    UpdateHover(pointerId, p, h, true, {});
    if (Touch* t = FindTouch(pointerId)) {
        t->position = screen;
        t->phase = TouchPhase::Ended;
    }
    if (pointerId == 0) s.primaryUp = true;
    // Reset rather than removed: every query answers as for no pointer, and the next press
    // needs no new entry.
    GiveBack(std::move(p.hovered));
    p = PointerState{};
}

// Both calls fall in one frame, so the touch is already Ended when polled and, for pointer 0, both
// primary flags are set.
void Input::Tap(Vec2 screen, int pointerId) {
    PointerDown(screen, pointerId);
    PointerUp(screen, pointerId);
}

bool Input::GetPointerDownThisFrame() { return S().primaryDown; }
bool Input::GetPointerUpThisFrame() { return S().primaryUp; }
bool Input::IsPointerPressed() {
    auto& ps = S().pointers;
    auto it = ps.find(0);
    return it != ps.end() && it->second.down;
}
// A release resets the entry, so this gives a zero vector until pointer 0 is next pressed or
// moved.
Vec2 Input::PointerPosition() {
    auto& ps = S().pointers;
    auto it = ps.find(0);
    return it != ps.end() ? it->second.position : Vec2{};
}

int Input::TouchCount() { return int(S().touches.size()); }
Touch Input::GetTouch(int index) {
    auto& t = S().touches;
    return index >= 0 && size_t(index) < t.size() ? t[size_t(index)] : Touch{};
}
std::vector<Touch> Input::Touches() { return S().touches; }
bool Input::MultiTouchEnabled() { return S().multiTouch; }
// Pointers already down stay down; the setting is looked at only when a press arrives.
void Input::SetMultiTouchEnabled(bool on) { S().multiTouch = on; }
float Input::DragThreshold() { return S().dragThreshold; }
// Negative values and NaN become 0, with which the first move after a press starts a drag.
void Input::SetDragThreshold(float pixels) { S().dragThreshold = pixels > 0 ? pixels : 0; }

// There is no release for keys: a key counts as down until EndFrame, and pressing it twice in a
// frame changes nothing.
void Input::PressKey(KeyCode key) { S().keysDown.insert(key); }
bool Input::GetKeyDown(KeyCode key) { return S().keysDown.count(key) > 0; }

// Runs a full hit test on each call but sends no events and leaves hover state alone.
Object* Input::ObjectUnderPointer(Vec2 screen) { return Top(HitTest(screen)); }
bool Input::IsOverInterface(Vec2 screen) { return HitTest(screen).widget != nullptr; }

}  // namespace engine
