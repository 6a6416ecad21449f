#pragma once

#include <algorithm>
#include <deque>
#include <vector>

namespace VantrixOrbiqSDK {

/// A pool that grows on demand and never shrinks. It trusts its callers: a foreign object, or one released twice,
/// joins the free list like any other.
template <class T>
class ObjectPool {
public:
    virtual ~ObjectPool() = default;

    virtual void Init(int initialCapacity)
    {
        for (int i = 0; i < initialCapacity; ++i)
            _available.push_back(CreateObject());
    }

    /// Hands out the object that has been free the longest.
    virtual T GetObject()
    {
        if (_available.empty())
            _available.push_back(CreateObject());
        T obj = std::move(_available.front());
        _available.pop_front();
        _inUse.push_back(obj);
        OnGetObject(obj);
        return obj;
    }

    virtual void ReleaseObject(T obj)
    {
        OnReleaseObject(obj);
        _available.push_back(obj);
        if (const auto held = std::ranges::find(_inUse, obj); held != _inUse.end())
            _inUse.erase(held);
    }

protected:
    virtual T CreateObject() = 0;
    virtual void OnGetObject(const T& obj) = 0;
    virtual void OnReleaseObject(const T& obj) = 0;

private:
    std::deque<T> _available;
    std::vector<T> _inUse;
};

} // namespace VantrixOrbiqSDK
