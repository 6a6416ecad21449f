#pragma once

#include "engine/core/Prelude.h"
#include "platform/base/TypeName.h"

#include <variant>

namespace BrellowEngine {

/// Says who is asking, or which group is meant: any object, by identity, or a name. It neither owns nor follows the
/// object, so it can still be compared once that is gone.
class ObjectKey {
public:
    ObjectKey() = default;
    ObjectKey(std::nullptr_t) {}
    ObjectKey(const char* name) : ObjectKey(std::string(name)) {}
    ObjectKey(std::string_view name) : ObjectKey(std::string(name)) {}
    ObjectKey(std::string name) : _key(name), _name(std::move(name)) {}

    template <class T>
    ObjectKey(const T* object)
    {
        if (!object)
            return;

        _key = object;
        if constexpr (std::is_polymorphic_v<T>) {
            if (const auto* tracked = dynamic_cast<const Tracked*>(object))
                _key = tracked->TrackingId();
            else
                _key = dynamic_cast<const void*>(object);
        }

        if constexpr (requires { std::string(object->ToString()); })
            _name = object->ToString();
        else if constexpr (requires { std::string(object->Name()); })
            _name = object->Name();
        else
            _name = TypeName(typeid(T));
    }

    template <class T>
    ObjectKey(const Handle<T>& object) : ObjectKey(object.Get())
    {
        if (object.TrackingId() != Identity())
            _key = object.TrackingId();
    }

    template <class T>
    ObjectKey(const std::shared_ptr<T>& object) : ObjectKey(object.get())
    {}

    explicit operator bool() const { return !std::holds_alternative<std::monostate>(_key); }
    bool operator==(const ObjectKey& other) const { return _key == other._key; }
    const std::string& ToString() const { return _name; }

private:
    std::variant<std::monostate, Identity, const void*, std::string> _key;
    std::string _name;
};

} // namespace BrellowEngine
