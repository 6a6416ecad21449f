/*
 * Turns the frame's touches into enter, exit, down, up, click and drag calls on the objects under
 * the fingers. `Dispatch` reads the touches, releases the contacts whose finger is gone, and then
 * follows each touch through a hit test and `Hover` to `Press`, `Move` or `Release`, by its phase.
 * A contact remembers from frame to frame what it pressed, drags and hovers, so that an up or an
 * exit goes to the object that got the down or the enter. Handlers run in the middle of this and
 * may disable the system, which is why contacts are shared and handles are checked again.
 */
#include "platform/ui/EventSystem.h"

#include "platform/input/Input.h"
#include "platform/render/Screen.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/UiItems.h"

#include <algorithm>

namespace Platform {
namespace {

/// Of the screen's height.
constexpr float DragThreshold = 0.01f;

// In the order of enabling. The front one is current, so a second system takes over only once the
// first is disabled.
std::vector<Handle<EventSystem>> enabledSystems;

template <class Handler>
Handler* Listening(Component& component)
{
    // A component that is disabled or does not want the pointer counts as absent, so `TargetFor`
    // goes on to its parent.
    auto* handler = dynamic_cast<Handler*>(&component);
    return handler && component.IsActiveAndEnabled() && handler->WantsPointer() ? handler : nullptr;
}

/// The nearest object, from this one up, that handles such events.
template <class Handler>
Handle<SceneObject> TargetFor(Handle<SceneObject> object)
{
    for (; object; object = object->Parent()) {
        if (std::ranges::any_of(object->Components(), [](const auto& one) { return Listening<Handler>(*one); }))
            return object;
    }
    return nullptr;
}

// The identity type keeps the argument out of deduction: `Param` comes from the method alone, as
// `const PointerEvent&` for instance, and does not clash with the argument's own type.
template <class Handler, class Param>
void Send(Handle<SceneObject> target, void (Handler::*method)(Param), std::type_identity_t<Param> argument)
{
    if (!target)
        return;
    for (const Handle<Component>& component : target->GetComponents<Component>()) {
        // Checked at each component's turn, as a handler called earlier in this loop may have
        // removed or disabled it.
        if (Handler* handler = component ? Listening<Handler>(*component) : nullptr)
            Guarded([&] { (handler->*method)(argument); });
    }
}

} // namespace

int TouchSource::TouchCount()
{
    return Input::TouchCount();
}

Touch TouchSource::TouchAt(int index)
{
    return Input::TouchAt(index);
}

Handle<EventSystem> EventSystem::Current()
{
    return enabledSystems.empty() ? nullptr : enabledSystems.front();
}

void EventSystem::Enabled()
{
    enabledSystems.push_back(this);
}

void EventSystem::Disabled()
{
    std::erase(enabledSystems, Handle(this));
    // `Release` takes the contact out of the list before it calls a handler, so the loop ends.
    // Nothing is clicked here.
    while (!_contacts.empty())
        Release(_contacts.back(), false);
}

void EventSystem::HitsAt(Vec2 screenPoint, std::vector<Handle<SceneObject>>& hits)
{
    static std::vector<UiItem> items;
    UiItems::ForPointer(items);
    hits.clear();
    for (const UiItem& item : items | std::views::reverse) {
        const Handle<SceneObject> object = &item.box->Owner();
        // Compares with the last hit only, which lists an object once when its items follow each
        // other. `Covers` comes last, so it is asked only about items that could count.
        if (item.catchesPointer && (hits.empty() || hits.back() != object) && item.Covers(screenPoint))
            hits.push_back(object);
    }
}

std::vector<Handle<SceneObject>> EventSystem::HitsAt(Vec2 screenPoint)
{
    std::vector<Handle<SceneObject>> hits;
    HitsAt(screenPoint, hits);
    return hits;
}

Handle<SceneObject> EventSystem::FrontHitAt(Vec2 screenPoint)
{
    static std::vector<Handle<SceneObject>> hits;
    HitsAt(screenPoint, hits);
    return hits.empty() ? nullptr : hits.front();
}

Handle<SceneObject> EventSystem::PressTargetOf(Handle<SceneObject> hit)
{
    return TargetFor<IPressHandler>(hit);
}

bool EventSystem::TakesWheelAt(Vec2 screenPoint)
{
    const Handle<SceneObject> hit = FrontHitAt(screenPoint);
    return hit && Canvas::RootOf(*hit)->Space() == CanvasSpace::Screen;
}

void EventSystem::Dispatch()
{
    const Handle<EventSystem> system = Current();
    if (!system)
        return;

    // Read first: a handler may replace the source or its touches.
    static std::vector<Touch> touches;
    const Handle<TouchSource> source = system->_touchSource;
    touches.resize(std::max(0, source ? source->TouchCount() : Input::TouchCount()));
    for (int i = 0; i < std::ssize(touches); ++i)
        touches[i] = source ? source->TouchAt(i) : Input::TouchAt(i);

    // Comes before the touches are followed, so that a finger that begins again finds its old
    // contact gone and not in the way of the new one.
    system->ReleaseVanished(touches);
    for (const Touch& touch : touches) {
        // Asked before each touch, because the handlers of the one before may have disabled or
        // destroyed the system.
        if (system && system->IsActiveAndEnabled() && !touch.fromWheel)
            system->Follow(touch);
    }
    if (Input::Wheel() != 0)
        Send(TargetFor<IWheelHandler>(FrontHitAt(Input::MousePosition())), &IWheelHandler::OnWheel, Input::Wheel());
}

void EventSystem::ReleaseVanished(std::span<const Touch> touches)
{
    // Goes over a copy, as `Release` erases from the list itself.
    for (const std::shared_ptr<Contact>& contact : std::vector(_contacts)) {
        const auto touch = std::ranges::find(touches, contact->event.finger, &Touch::finger);
        // A finger that begins while it still has a contact has lifted unseen in between. The old
        // press ends without a click.
        if (touch == touches.end() || touch->phase == TouchPhase::Began)
            Release(contact, false);
    }
}

void EventSystem::Follow(const Touch& touch)
{
    if (touch.phase == TouchPhase::Began)
        _contacts.push_back(std::make_shared<Contact>(PointerEvent{touch.finger, touch.position, {}, touch.position}));
    const auto found = std::ranges::find(_contacts, touch.finger, [](const auto& one) { return one->event.finger; });
    // A finger that was already down when the system was enabled has no contact, and is ignored
    // until it begins anew.
    if (found == _contacts.end())
        return;

    // Holds the contact through the handlers below, one of which may cause its release.
    const std::shared_ptr<Contact> contact = *found;
    PointerEvent& event = contact->event;
    event.delta = touch.position - event.position;
    event.position = touch.position;
    // A resting finger gets a delta of zero and no hit test, so an object that slides under it is
    // not entered until the finger moves or lifts.
    if (touch.phase == TouchPhase::Stationary)
        return;
    event.over = FrontHitAt(touch.position);
    Hover(*contact, event.over);

    if (touch.phase == TouchPhase::Began)
        Press(*contact);
    else if (touch.HasLifted())
        Release(contact, touch.phase == TouchPhase::Ended);
    else
        Move(*contact);
}

void EventSystem::Hover(Contact& contact, Handle<SceneObject> over)
{
    // Compares handlers, not hits: moving between two children of one hover handler sends neither
    // an exit nor an enter.
    const Handle<SceneObject> target = TargetFor<IHoverHandler>(over);
    if (target == contact.hovered)
        return;
    Send(std::exchange(contact.hovered, target), &IHoverHandler::OnPointerExit, contact.event);
    Send(target, &IHoverHandler::OnPointerEnter, contact.event);
}

void EventSystem::Press(Contact& contact)
{
    contact.pressed = PressTargetOf(contact.event.over);
    // Looked up apart from the press, so a finger may press a button and drag the list that holds
    // it.
    contact.dragged = TargetFor<IDragHandler>(contact.event.over);
    Send(contact.pressed, &IPressHandler::OnPointerDown, contact.event);
}

void EventSystem::Move(Contact& contact)
{
    const PointerEvent& event = contact.event;
    if (!contact.dragged)
        return;
    if (!contact.isDragging) {
        // On a screen 1000 pixels high, a finger has to get 10 pixels away from where it landed.
        // Until then it may still click.
        if (Math::Distance(event.position, event.pressPosition) < DragThreshold * Screen::Size().y)
            return;
        contact.isDragging = true;
        Send(contact.dragged, &IDragHandler::OnDragBegin, event);
        // A drag takes the press away from another object, which gets its up now and no click
        // later. An object that handles both keeps its press.
        if (contact.pressed != contact.dragged)
            Send(std::exchange(contact.pressed, {}), &IPressHandler::OnPointerUp, event);
    }
    Send(contact.dragged, &IDragHandler::OnDrag, event);
}

void EventSystem::Release(std::shared_ptr<Contact> contact, bool mayClick)
{
    // The pointer is passed by value because callers may hand in an element of this very list,
    // which the erasure destroys.
    std::erase(_contacts, contact);
    const PointerEvent& event = contact->event;
    const Handle<SceneObject> pressed = std::exchange(contact->pressed, {});
    const Handle<SceneObject> dragged = std::exchange(contact->dragged, {});
    // Decided before the up is sent, as its handler may change the objects. Lifting over a child
    // of the pressed object still clicks, since both lead to the same press target.
    const bool clicks = mayClick && pressed && PressTargetOf(event.over) == pressed;

    Send(pressed, &IPressHandler::OnPointerUp, event);
    if (clicks)
        Send(pressed, &IPressHandler::OnPointerClick, event);
    if (contact->isDragging)
        Send(dragged, &IDragHandler::OnDragEnd, event);
    Hover(*contact, nullptr);
}

} // namespace Platform
