#pragma once

#include <cstddef>
#include <functional>
#include <map>
#include <memory>
#include <unordered_set>
#include <vector>

/// Memory for the small things that come and go every frame: routines, tweens and the calls that they keep. Freed
/// blocks stay on a shelf of their size and are handed out again, so that a steady frame never reaches the heap. Each
/// thread has its own shelves; what they hold goes back to the heap when the thread ends.
namespace Platform::Recycled {

/// Sizes up to this are shelved; larger ones come from the heap as usual.
inline constexpr size_t LARGEST = 2048;

/// Aligned for any type, as `operator new` is.
void* Allocate(size_t bytes);
/// `bytes` is the size that was asked for.
void Free(void* block, size_t bytes) noexcept;

template <class T>
struct Allocator {
    using value_type = T;

    Allocator() = default;
    template <class U>
    Allocator(const Allocator<U>&) noexcept
    {}

    T* allocate(size_t count) { return static_cast<T*>(Allocate(count * sizeof(T))); }
    void deallocate(T* block, size_t count) noexcept { Free(block, count * sizeof(T)); }

    template <class U>
    bool operator==(const Allocator<U>&) const noexcept
    {
        return true;
    }
};

template <class T, class... Args>
std::shared_ptr<T> MakeShared(Args&&... args)
{
    return std::allocate_shared<T>(Allocator<T>{}, std::forward<Args>(args)...);
}

/// Containers whose entries come and go every frame, such as the visitors who are in the park.
template <class T>
using Vector = std::vector<T, Allocator<T>>;
template <class Key, class Value, class Compare = std::less<Key>>
using Map = std::map<Key, Value, Compare, Allocator<std::pair<const Key, Value>>>;
template <class Key>
using UnorderedSet = std::unordered_set<Key, std::hash<Key>, std::equal_to<Key>, Allocator<Key>>;

} // namespace Platform::Recycled
