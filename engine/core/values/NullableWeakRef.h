#pragma once

#include <memory>

namespace BrellowEngine {

/// Refers to a shared object without keeping it alive. Scene objects, components and assets have `Handle` for that.
template <class T>
class NullableWeakRef {
public:
    std::shared_ptr<T> _pTarget() const { return _ref.lock(); }
    void _pTarget(const std::shared_ptr<T>& target) { _ref = target; }

private:
    std::weak_ptr<T> _ref;
};

} // namespace BrellowEngine
