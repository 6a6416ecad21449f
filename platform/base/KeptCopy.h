#pragma once

#include <span>
#include <utility>
#include <vector>

namespace Platform {

/// A copy of a list, to walk while what it calls may change the list. Its room is kept from one walk to the next, so
/// that a steady frame allocates nothing; a walk that starts inside another gets room of its own.
template <class T>
class KeptCopy {
public:
    explicit KeptCopy(std::span<const T> list)
        : _room(std::exchange(IsInUse(), true) ? _ownRoom : Kept()), _isKept(&_room == &Kept())
    {
        _room.assign(list.begin(), list.end());
    }
    ~KeptCopy()
    {
        if (_isKept)
            IsInUse() = false;
    }
    KeptCopy(const KeptCopy&) = delete;
    KeptCopy& operator=(const KeptCopy&) = delete;

    auto begin() const { return _room.cbegin(); }
    auto end() const { return _room.cend(); }

private:
    static std::vector<T>& Kept()
    {
        static std::vector<T> kept;
        return kept;
    }
    static bool& IsInUse()
    {
        static bool isInUse = false;
        return isInUse;
    }

    std::vector<T> _ownRoom;
    std::vector<T>& _room;
    bool _isKept;
};

} // namespace Platform
