#pragma once

#include "platform/content/TypeInfo.h"

namespace Platform {

class Boxed;

/// A typed view of a value that lives elsewhere. Asking for what its kind does not have throws.
class Ref {
public:
    Ref() = default;
    Ref(void* address, const TypeInfo& type) : _address(address), _type(&type) {}

    template <class T>
    static Ref To(T& value)
    {
        return {const_cast<std::remove_const_t<T>*>(&value), TypeOf<std::remove_const_t<T>>()};
    }
    /// A component or asset as its actual class.
    static Ref ToObject(Object& object);

    explicit operator bool() const { return _address != nullptr; }
    void* Address() const { return _address; }
    const TypeInfo& Type() const { return *_type; }
    ETypeKind Kind() const { return _type->kind; }

    /// The value, when it is a T or a record with T among its bases; else null.
    template <class T>
    T* As() const
    {
        return static_cast<T*>(AddressAs(typeid(T)));
    }

    /// A boolean, a number, a text or an enumeration.
    bool IsScalar() const;
    /// Booleans, numbers and enumerations convert among each other, saturating.
    int64_t Integer() const;
    double Number() const;
    void SetInteger(int64_t value) const;
    void SetNumber(double value) const;
    /// A scalar's text form ("True", "1.5", "OPEN"); an object's name for a handle; else the type's name.
    std::string ToText() const;
    /// Reads a scalar's text form; answers false, and changes nothing, when the text does not fit.
    bool SetFromText(std::string_view text) const;

    /// Lists, optionals and maps. An array cannot be resized; a map only to 0.
    size_t Count() const;
    Ref At(size_t index) const;
    void Resize(size_t count) const;
    Ref KeyAt(size_t index) const;
    /// The map's value for this key, which is added when it is new.
    Ref Insert(Ref key) const;

    /// A handle's live target, or null.
    Object* Target() const;
    bool PointAt(Object* target) const;
    /// What a handle or an optional holds (empty when nothing); any other value is itself.
    Ref Dereferenced() const;

    /// A field in place, or a copy of a property's value; empty for a property that cannot be read.
    Boxed Get(const MemberInfo& member) const;
    /// The value must have the member's type.
    void Set(const MemberInfo& member, Ref value) const;
    /// The argument is converted between scalars and between handles; without one the parameter's default is passed.
    void Call(const MethodInfo& method, Ref argument) const;

    /// Deep copy from a value of the same type. Records copy their fields and their `Copied` members.
    void CopyFrom(Ref source) const;

private:
    void* AddressAs(const std::type_info& id) const;

    void* _address = nullptr;
    const TypeInfo* _type = nullptr;
};

/// A `Ref` that can keep its value alive. Copies share the value.
class Boxed : public Ref {
public:
    Boxed() = default;
    /// Views the value without owning it.
    Boxed(Ref view) : Ref(view) {}
    /// A new default value.
    explicit Boxed(const TypeInfo& type);

    template <class T>
    static Boxed Of(T value)
    {
        Boxed boxed(TypeOf<T>());
        *boxed.As<T>() = std::move(value);
        return boxed;
    }

private:
    std::shared_ptr<void> _storage;
};

} // namespace Platform
