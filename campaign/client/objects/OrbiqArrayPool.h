/*
 * Lends out shared vectors of a fixed length, using the base pool for the free and in-use lists.
 * The base is private, so callers go through GetArray and ReleaseArray. The pool keeps its own
 * reference to a lent array, which therefore stays alive until it is released, even if the
 * borrower drops it.
 */
#pragma once

#include "campaign/client/Arguments.h"
#include "campaign/client/objects/ObjectPool.h"

#include <memory>

namespace VantrixOrbiqSDK {

/// A pool of arrays of one length. They are handed out with their old contents.
template <class T>
class OrbiqArrayPool : private ObjectPool<std::shared_ptr<std::vector<T>>> {
public:
    using Array = std::shared_ptr<std::vector<T>>;

    OrbiqArrayPool(int initialCapacity, int arrayLength) : _arrayLength(arrayLength)
    {
        if (initialCapacity < 0)
            throw ArgumentError("initialCapacity", "initialCapacity must be non-negative.");
        if (arrayLength <= 0)
            throw ArgumentError("arrayLength", "arrayLength must be positive.");
        // Calls CreateObject, so _arrayLength must be set and checked by now. A capacity of 0 is
        // fine: arrays are then made on demand.
        this->Init(initialCapacity);
    }

    Array GetArray() { return this->GetObject(); }

    void ReleaseArray(Array array)
    {
        RequireArgument(array, "array");
        this->ReleaseObject(std::move(array));
    }

private:
    Array CreateObject() final { return std::make_shared<std::vector<T>>(_arrayLength); }
    void OnGetObject(const Array&) final {}
    void OnReleaseObject(const Array&) final {}

    int _arrayLength;
};

} // namespace VantrixOrbiqSDK
