/*
 * Answers ray and ball casts against the enabled colliders, and reports presses and trigger
 * entries. Both casts and the pointer lookup go through NearestHit, which walks the roster and
 * takes the test for a single collider as an argument. Add and Remove keep the rosters that these
 * walks read. The two reports carry state from one call to the next: the collider last pressed,
 * and the contacts last found.
 */
#include "platform/physics/Physics.h"

#include "platform/input/Input.h"
#include "platform/render/Camera.h"

namespace Platform {
namespace {

/// A trigger and a collider that is inside it.
using Contact = std::pair<Handle<Collider>, Handle<Collider>>;

Roster<Collider*> colliders, triggers, enterers;
Handle<Collider> pressed;
std::vector<Contact> contacts;

/// `cast` tries one collider.
std::optional<RayHit> NearestHit(float maxDistance, int layerMask, auto cast)
{
    std::optional<RayHit> nearest;
    for (Collider* collider : colliders) {
        if (!(static_cast<uint32_t>(layerMask) >> collider->Owner().Layer() & 1))
            continue;
        const std::optional<RayHit> hit = cast(*collider);
        // The strict comparison keeps the collider that comes first in the roster when two hits
        // are equally far.
        if (hit && hit->distance <= maxDistance && (!nearest || hit->distance < nearest->distance))
            nearest = hit;
    }
    return nearest;
}

/// The ball can always go on by as much as the gap around it.
std::optional<RayHit> RollAgainst(Collider& collider, const Ray& ray, float radius, float maxDistance)
{
    constexpr float TOUCHING = 1e-3f;
    // Steps get tiny where the ball grazes a surface, so their number is bounded; running out of
    // them counts as a miss.
    constexpr int MOST_STEPS = 256;

    float distance = 0;
    for (int step = 0; step < MOST_STEPS && distance <= maxDistance; ++step) {
        const Vec3 center = ray.PointAt(distance);
        const Vec3 point = collider.ClosestPoint(center);
        // With a radius of 0.5 and the closest point 3 away, the gap is 2.5, and so is the next
        // advance.
        const float gap = glm::distance(center, point) - radius;
        if (gap < TOUCHING)
            return step == 0 ? std::nullopt
                             : std::optional(RayHit{&collider, point, Math::Normalize(center - point), distance});
        distance += gap;
    }
    return std::nullopt;
}

Handle<Collider> UnderPointer()
{
    const Handle<Camera> camera = Camera::Main();
    if (!camera)
        return {};
    const Ray ray = camera->ScreenRay(Input::MousePosition());
    const auto hit = NearestHit(camera->farClip, camera->cullingMask, [&](Collider& collider) {
        return collider.isTrigger ? std::nullopt : collider.Raycast(ray);
    });
    return hit ? hit->collider : nullptr;
}

bool Overlap(const Collider& trigger, const Collider& other)
{
    // Compares boxes in the trigger's space, for meshes too. A turned box is replaced by the
    // upright box around it, so a unit cube at 45 degrees counts as about 1.41 wide and can
    // overlap slightly early.
    const Mat4 toTrigger = trigger.Owner().InverseWorldMatrix() * other.Owner().WorldMatrix();
    return trigger.LocalBounds().Intersects(other.LocalBounds().Transformed(toTrigger));
}

} // namespace

std::optional<RayHit> Physics::Raycast(const Ray& ray, float maxDistance, int layerMask)
{
    return NearestHit(maxDistance, layerMask, [&](Collider& collider) { return collider.Raycast(ray); });
}

std::optional<RayHit> Physics::SphereCast(const Ray& ray, float radius, float maxDistance, int layerMask)
{
    return NearestHit(maxDistance, layerMask,
                      [&](Collider& collider) { return RollAgainst(collider, ray, radius, maxDistance); });
}

void Physics::ReportPresses()
{
    if (Input::WasMousePressed()) {
        pressed = UnderPointer();
        if (pressed)
            pressed->OnPressed.Raise();
    } else if (Input::WasMouseReleased() && pressed) {
        const Handle<Collider> released = std::exchange(pressed, nullptr);
        // Settled before OnReleased, whose handlers may move things or free the collider; hence
        // the second check of `released` below.
        const bool isClick = UnderPointer() == released;
        released->OnReleased.Raise();
        if (isClick && released)
            released->OnClicked.Raise();
    }
}

void Physics::ReportTriggers()
{
    static std::vector<Contact> earlier;
    // Last time's contacts become the ones to compare with, and the older list lends its room to
    // the new one.
    earlier.swap(contacts);
    contacts.clear();
    for (Collider* trigger : triggers) {
        // Asked once for each trigger and not for each pair: a crowd of visitors passes by every trigger.
        if (!trigger->OnEntered.HasSubscribers())
            continue;
        for (Collider* other : enterers) {
            if (trigger != other && Overlap(*trigger, *other))
                contacts.emplace_back(trigger, other);
        }
    }
    // Raised only once all pairs are gathered, as a handler may enable, disable or free colliders
    // while the rosters would still be walked. Only pairs absent last time count as entries.
    for (const Contact& contact : contacts) {
        if (contact.first && contact.second && std::ranges::find(earlier, contact) == earlier.end())
            contact.first->OnEntered.Raise(contact.second);
    }
}

void Physics::Add(Collider& collider)
{
    colliders.Add(collider._place, &collider);
    if (collider.isTrigger)
        triggers.Add(collider._triggerPlace, &collider);
    if (collider.entersTriggers)
        enterers.Add(collider._enteringPlace, &collider);
}

void Physics::Remove(Collider& collider)
{
    // All three places are given up whatever the flags say, since these may have changed after Add
    // read them.
    colliders.Remove(collider._place);
    triggers.Remove(collider._triggerPlace);
    enterers.Remove(collider._enteringPlace);
}

} // namespace Platform
