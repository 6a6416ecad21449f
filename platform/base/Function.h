/*
 * Stores any copyable callable behind one fixed type, without virtual functions. The constructor
 * places the target in the object or in recycled memory, and points _operations at a table made
 * for the target's type. From then on that pointer is the only record of what is stored: calls,
 * copies, moves and destruction go through it, and null means empty. Code that changes the storage
 * must therefore keep the pointer in step with it.
 */
#pragma once

#include "platform/base/Recycled.h"

#include <cstddef>
#include <functional>
#include <new>
#include <type_traits>
#include <utility>

namespace Platform {

template <class Signature>
class Function;

/// A copyable call, as `std::function` is, that keeps a small target inside itself and a larger one in recycled
/// memory, so that making one every frame never reaches the heap.
template <class R, class... Args>
class Function<R(Args...)> {
public:
    Function() = default;
    Function(std::nullptr_t) {}

    // Function itself is ruled out, so that copying a non-const Function picks the copy
    // constructor instead of wrapping one Function in another.
    template <class Target>
        requires(!std::is_same_v<std::decay_t<Target>, Function> &&
                 std::is_invocable_r_v<R, std::decay_t<Target>&, Args...>)
    Function(Target&& target)
    {
        using Stored = std::decay_t<Target>;
        static_assert(alignof(Stored) <= __STDCPP_DEFAULT_NEW_ALIGNMENT__);
        // A null function or member pointer gives an empty Function, so that the test for a target
        // tells the truth.
        if constexpr (std::is_pointer_v<Stored> || std::is_member_pointer_v<Stored>) {
            if (target == nullptr)
                return;
        }
        _operations = &OPERATIONS<Stored>;
        new (Place<Stored>()) Stored(std::forward<Target>(target));
    }

    Function(const Function& other)
    {
        if (other._operations)
            other._operations->copy(other, *this);
        _operations = other._operations;
    }

    Function(Function&& other) noexcept
    {
        if (other._operations)
            other._operations->move(other, *this);
        _operations = std::exchange(other._operations, nullptr);
    }

    Function& operator=(const Function& other)
    {
        // The copy is made in full before the old target goes, so if copying throws, this object
        // keeps what it had.
        if (this != &other)
            *this = Function(other);
        return *this;
    }

    Function& operator=(Function&& other) noexcept
    {
        // Moving onto itself must do nothing, as Reset would destroy the very target to be moved.
        // Otherwise Reset comes first, because the move writes over the storage without looking at
        // what is there.
        if (this != &other) {
            Reset();
            if (other._operations)
                other._operations->move(other, *this);
            _operations = std::exchange(other._operations, nullptr);
        }
        return *this;
    }

    Function& operator=(std::nullptr_t) noexcept
    {
        Reset();
        return *this;
    }

    ~Function() { Reset(); }

    // Test this before a call that may find no target: an empty Function has no table to call
    // through.
    explicit operator bool() const { return _operations != nullptr; }

    /// Like `std::function`, it calls its target as it is, even through a const reference.
    R operator()(Args... args) const { return _operations->invoke(*this, std::forward<Args>(args)...); }

private:
    // Room for four pointers, 32 bytes on a 64-bit system. A lambda that captures four pointers
    // stays inside; a fifth sends it to recycled memory.
    static constexpr size_t INLINE_BYTES = 4 * sizeof(void*);

    // A target whose move may throw is kept outside even when it is small, since there a move only
    // hands over a pointer and can stay noexcept.
    template <class Stored>
    static constexpr bool IS_INLINE = sizeof(Stored) <= INLINE_BYTES && alignof(Stored) <= alignof(std::max_align_t) &&
                                      std::is_nothrow_move_constructible_v<Stored>;

    struct Operations {
        R (*invoke)(const Function& self, Args&&... args);
        void (*copy)(const Function& from, Function& to);
        /// Leaves `from` without a target.
        void (*move)(Function& from, Function& to) noexcept;
        void (*destroy)(Function& self) noexcept;
    };

    /// Where a target of that type lives, which for a large one is allocated here.
    template <class Stored>
    void* Place()
    {
        if constexpr (IS_INLINE<Stored>)
            return _storage.bytes;
        else
            return _storage.outside = Recycled::Allocate(sizeof(Stored));
    }

    template <class Stored>
    Stored& TargetOf() const
    {
        if constexpr (IS_INLINE<Stored>)
            return *std::launder(reinterpret_cast<Stored*>(const_cast<std::byte*>(_storage.bytes)));
        else
            return *static_cast<Stored*>(_storage.outside);
    }

    template <class Stored>
    static R Invoke(const Function& self, Args&&... args)
    {
        return std::invoke(self.TargetOf<Stored>(), std::forward<Args>(args)...);
    }

    template <class Stored>
    static void Copy(const Function& from, Function& to)
    {
        new (to.Place<Stored>()) Stored(from.TargetOf<Stored>());
    }

    // An inline target is built anew in the destination and the old one destroyed here, so the
    // caller must clear the source's _operations or it would be destroyed twice. An outside target
    // stays where it is and only changes owner.
    template <class Stored>
    static void Move(Function& from, Function& to) noexcept
    {
        if constexpr (IS_INLINE<Stored>) {
            new (to._storage.bytes) Stored(std::move(from.TargetOf<Stored>()));
            from.TargetOf<Stored>().~Stored();
        } else {
            to._storage.outside = std::exchange(from._storage.outside, nullptr);
        }
    }

    template <class Stored>
    static void Destroy(Function& self) noexcept
    {
        self.TargetOf<Stored>().~Stored();
        // The size must be the one that Place allocated with.
        if constexpr (!IS_INLINE<Stored>)
            Recycled::Free(self._storage.outside, sizeof(Stored));
    }

    template <class Stored>
    static constexpr Operations OPERATIONS{&Invoke<Stored>, &Copy<Stored>, &Move<Stored>, &Destroy<Stored>};

    void Reset() noexcept
    {
        // The pointer is cleared before the target is destroyed, so if the target's destructor
        // comes back to this object, it finds it empty and does not destroy the target again.
        if (const Operations* operations = std::exchange(_operations, nullptr))
            operations->destroy(*this);
    }

    // Which member is in use follows from IS_INLINE for the stored type, which only the functions
    // in the table know.
    union Storage {
        alignas(std::max_align_t) std::byte bytes[INLINE_BYTES];
        void* outside;
    } _storage;
    const Operations* _operations = nullptr;
};

} // namespace Platform
