#pragma once

#include <cstdint>
#include <functional>
#include <type_traits>
#include <typeinfo>

namespace Platform {

/// Names one tracked thing for good: a slot is reused, a slot and generation together never are.
struct Identity {
    uint32_t slot = 0;
    uint32_t generation = 0;

    bool IsAlive() const { return slot != 0 && generations[slot] == generation; }
    uint64_t Number() const { return uint64_t{generation} << 32 | slot; }
    bool operator==(const Identity&) const = default;

private:
    friend class Tracked;
    inline static constinit uint32_t* generations = nullptr;
};

/// Anything that handles can point at, and that can own subscriptions, callbacks and routines.
/// Scene objects, components and assets are tracked; a plain class derives from this to be so too.
class Tracked {
public:
    Tracked();
    /// A copy is a different thing, with an identity of its own.
    Tracked(const Tracked&) : Tracked() {}
    Tracked& operator=(const Tracked&) { return *this; }
    virtual ~Tracked();

    Identity TrackingId() const { return _identity; }

protected:
    /// From here on handles test false and callbacks do nothing, though the memory may live a little longer.
    void EndTracking();

private:
    Identity _identity;
};

[[noreturn]] void ThrowDeadHandle(const std::type_info& handleType, bool wasSet);

/// A weak reference to something tracked, or to an interface that it implements. It tests false once that is
/// destroyed, and using it then throws. Keep handles, never raw pointers, across frames.
template <class T>
class Handle {
public:
    Handle() = default;
    Handle(std::nullptr_t) {}

    template <class U>
        requires std::is_convertible_v<U*, T*>
    Handle(U* target) : _target(target)
    {
        if constexpr (std::is_base_of_v<Tracked, U>) {
            if (target)
                _identity = target->TrackingId();
        } else if (target) {
            _identity = dynamic_cast<const Tracked&>(*target).TrackingId();
        }
    }

    template <class U>
        requires std::is_convertible_v<U*, T*>
    Handle(const Handle<U>& other) : _target(other.Get()), _identity(other.TrackingId())
    {}

    explicit operator bool() const { return _identity.IsAlive(); }

    /// The target, or null when there is none or it is gone.
    T* Get() const { return _identity.IsAlive() ? _target : nullptr; }
    T* operator->() const { return &**this; }
    T& operator*() const
    {
        if (!_identity.IsAlive())
            ThrowDeadHandle(typeid(Handle), _identity.slot != 0);
        return *_target;
    }

    /// The same target as another class or interface; empty when it is none.
    template <class U>
    Handle<U> As() const
    {
        return dynamic_cast<U*>(Get());
    }

    Identity TrackingId() const { return _identity; }

    /// Handles are equal when they were made for the same target, dead or alive.
    template <class U>
    bool operator==(const Handle<U>& other) const
    {
        return _identity == other.TrackingId();
    }
    template <class U>
    bool operator==(U* other) const
    {
        return _identity == Handle<U>(other).TrackingId();
    }
    bool operator==(std::nullptr_t) const { return !*this; }
    bool operator<(const Handle& other) const { return _identity.Number() < other._identity.Number(); }

private:
    T* _target = nullptr;
    Identity _identity;
};

template <class T>
Handle(T*) -> Handle<T>;

} // namespace Platform

template <class T>
struct std::hash<Platform::Handle<T>> {
    size_t operator()(const Platform::Handle<T>& handle) const { return handle.TrackingId().Number(); }
};
