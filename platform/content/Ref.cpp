/*
 * Reads, changes and copies values whose type is known only at run time. A `Ref` pairs an address
 * with a `TypeInfo` and works through the functions which that type supplies. `Get`, `Set` and
 * `Call` first find the part of the record that declares the member, and `CopyFrom` goes down
 * through records and collections until it reaches plain values. Types are compared by address, so
 * a `TypeInfo` must be the one object for its type, not a copy.
 */
#include "platform/content/Ref.h"

#include "platform/scene/Listeners.h"

namespace Platform {
namespace {

[[noreturn]] void ThrowNot(const TypeInfo& type, std::string_view what)
{
    throw std::logic_error(type.name + " is not " + std::string(what));
}

/// The part of a record that belongs to the class which declares this member or method.
template <class Info>
void* DeclaringPart(Ref record, const Info& info, std::vector<Info> TypeInfo::* list)
{
    void* address = record.Address();
    for (const TypeInfo* type = &record.Type(); type; type = type->base) {
        const std::vector<Info>& own = type->*list;
        // The info is recognised by its place in a class's own list, not by its name, so it must
        // be a reference into that list. `std::less` orders pointers into different arrays, which
        // a plain < does not promise.
        if (!std::less<>()(&info, own.data()) && std::less<>()(&info, own.data() + own.size()))
            return address;
        // A base may lie at another address than the whole record, and a field's offset counts
        // from the part that declares it.
        if (type->base)
            address = type->toBase(address);
    }
    ThrowNot(record.Type(), "a record with '" + info.name + "'");
}

// Base parts come first, then the type's copiers, then the fields. Properties are passed over, so
// no setter runs.
void CopyRecord(const TypeInfo& type, void* to, void* from)
{
    if (type.base)
        CopyRecord(*type.base, type.toBase(to), type.toBase(from));
    for (const auto& copy : type.copiers)
        copy(to, from);
    for (const MemberInfo& member : type.members)
        if (member.IsField())
            Ref(static_cast<char*>(to) + *member.offset, member.type())
                .CopyFrom({static_cast<char*>(from) + *member.offset, member.type()});
}

} // namespace

Ref Ref::ToObject(Object& object)
{
    // `ActualType` describes the whole object, so the address must be that of the whole object
    // too, which `dynamic_cast<void*>` finds.
    return {dynamic_cast<void*>(&object), object.ActualType()};
}

void* Ref::AddressAs(const std::type_info& id) const
{
    if (!_address)
        return nullptr;
    // Listeners reach their base in one step, outside the chain of bases below; `CopyFrom` needs
    // this.
    if (Kind() == ETypeKind::LISTENERS && id == typeid(ListenersBase))
        return _type->toBase(_address);
    void* address = _address;
    for (const TypeInfo* type = _type; *type->id != id; type = type->base) {
        if (!type->base)
            return nullptr;
        address = type->toBase(address);
    }
    return address;
}

size_t Ref::Count() const
{
    if (!_type->count)
        ThrowNot(*_type, "a collection");
    return _type->count(_address);
}

Ref Ref::At(size_t index) const
{
    if (index >= Count())
        throw std::out_of_range(fmt::format("Index {} is outside a collection of {}", index, Count()));
    return {_type->at(_address, index), _type->element()};
}

void Ref::Resize(size_t count) const
{
    // Comes before the check so that a fixed array accepts its own size, as `CopyFrom` asks of it.
    if (count == Count())
        return;
    if (!_type->resize || (Kind() == ETypeKind::MAP && count != 0))
        ThrowNot(*_type, "resizable");
    _type->resize(_address, count);
}

Ref Ref::KeyAt(size_t index) const
{
    if (!_type->keyAt || index >= Count())
        ThrowNot(*_type, "a map with that many keys");
    return {const_cast<void*>(_type->keyAt(_address, index)), _type->key()};
}

Ref Ref::Insert(Ref key) const
{
    if (!_type->insert || &key.Type() != &_type->key())
        ThrowNot(*_type, "a map with keys of type " + key.Type().name);
    return {_type->insert(_address, key.Address()), _type->element()};
}

Object* Ref::Target() const
{
    if (!_type->target)
        ThrowNot(*_type, "a handle");
    return _type->target(_address);
}

bool Ref::PointAt(Object* target) const
{
    if (!_type->pointAt)
        ThrowNot(*_type, "a handle");
    return _type->pointAt(_address, target);
}

Ref Ref::Dereferenced() const
{
    // Only one layer is taken off: an optional handle gives the handle. An empty result has no
    // type either, so `Type` and `Kind` must not be asked of it.
    if (_address && Kind() == ETypeKind::HANDLE)
        return Target() ? ToObject(*Target()) : Ref();
    if (_address && Kind() == ETypeKind::OPTIONAL)
        return Count() > 0 ? At(0) : Ref();
    return *this;
}

Boxed Ref::Get(const MemberInfo& member) const
{
    void* record = DeclaringPart(*this, member, &TypeInfo::members);
    if (member.IsField())
        return Ref(static_cast<char*>(record) + *member.offset, member.type());
    if (!member.get)
        return {};
    // A property has no address to view, so the getter fills a new value; changes to it do not
    // reach the record.
    Boxed value(member.type());
    member.get(record, value.Address());
    return value;
}

void Ref::Set(const MemberInfo& member, Ref value) const
{
    if (&value.Type() != &member.type())
        ThrowNot(value.Type(), "the type of '" + member.name + "'");
    if (member.IsField())
        Get(member).CopyFrom(value);
    else if (member.set)
        member.set(DeclaringPart(*this, member, &TypeInfo::members), value.Address());
    else
        throw std::logic_error("'" + member.name + "' cannot be set");
}

void Ref::Call(const MethodInfo& method, Ref argument) const
{
    void* record = DeclaringPart(*this, method, &TypeInfo::methods);
    if (!method.parameter || (argument && &argument.Type() == &method.parameter()))
        return method.call(record, argument.Address());

    // Starts as the parameter type's default, which is what the method gets without an argument.
    const Boxed converted(method.parameter());
    if (argument) {
        // Text on either side goes through the text form, so "3" fits an integer and "abc" does
        // not. Other scalars go through a number and saturate, so 300 becomes 255 in an unsigned
        // byte.
        const bool areHandles = argument.Kind() == ETypeKind::HANDLE && converted.Kind() == ETypeKind::HANDLE;
        const bool areScalars = argument.IsScalar() && converted.IsScalar();
        bool fits = areScalars;
        if (areHandles)
            fits = converted.PointAt(argument.Target());
        else if (areScalars && (argument.Kind() == ETypeKind::TEXT || converted.Kind() == ETypeKind::TEXT))
            fits = converted.SetFromText(argument.ToText());
        else if (areScalars)
            converted.SetNumber(argument.Number());
        if (!fits)
            ThrowNot(argument.Type(), "an argument for '" + method.name + "'");
    }
    method.call(record, converted.Address());
}

void Ref::CopyFrom(Ref source) const
{
    if (source._type != _type)
        ThrowNot(source.Type(), _type->name);
    // A map copied onto itself would be emptied by `Resize(0)` before it was read.
    if (source._address == _address)
        return;
    switch (Kind()) {
    case ETypeKind::TEXT: *As<std::string>() = *source.As<std::string>(); break;
    case ETypeKind::HANDLE: PointAt(source.Target()); break;
    case ETypeKind::LISTENERS: As<ListenersBase>()->bindings = source.As<ListenersBase>()->bindings; break;
    case ETypeKind::RECORD: CopyRecord(*_type, _address, source._address); break;
    case ETypeKind::LIST:
    case ETypeKind::OPTIONAL:
        Resize(source.Count());
        for (size_t i = 0; i < Count(); ++i)
            At(i).CopyFrom(source.At(i));
        break;
    case ETypeKind::MAP:
        // Emptied first, so that keys which the source lacks do not remain.
        Resize(0);
        for (size_t i = 0; i < source.Count(); ++i)
            Insert(source.KeyAt(i)).CopyFrom(source.At(i));
        break;
    default: std::memcpy(_address, source._address, _type->size);
    }
}

Boxed::Boxed(const TypeInfo& type)
{
    if (!type.create)
        ThrowNot(type, "a type with a default value");
    // A `shared_ptr<void>` cannot know how to delete the value, so `destroy` goes with it.
    _storage = std::shared_ptr<void>(type.create(), type.destroy);
    Ref::operator=({_storage.get(), type});
}

} // namespace Platform
