#pragma once

#include "platform/base/Math.h"
#include "platform/content/Ref.h"
#include "platform/scene/Object.h"

#include <bit>
#include <iterator>

namespace Platform {

class Asset;
class ListenersBase;

/// Reads a record's members as usual, and notes where content wrote that field's value. Serves `Type::FieldWrittenAt`.
void ReadMembersNotingWhere(Ref record, const ContentNode& node, std::string_view field, std::string& place);

/// Describes a class to the one reflection registry, which serves content loading, copying, JSON records and the
/// inspector. A class offers `static void Describe(Type<Kiosk>& type)`, best defined in its source file; a type that
/// cannot have one gets a free `Describe` in its namespace.
///
/// A field may be a boolean, number, string, enumeration, handle, listener list or described record, or a vector,
/// array, optional, smart pointer or map of those.
template <class T>
class Type {
public:
    explicit Type(TypeInfo& info) : _info(info) {}

    /// Brings in the members and methods of a base class. A class without a `Describe` of its own needs no such call.
    template <class B>
    void Base()
    {
        _info.base = &TypeOf<B>();
        _info.toBase = [](void* record) -> void* { return static_cast<B*>(static_cast<T*>(record)); };
    }

    /// Content may set it, and a copy of the object carries it along.
    template <class M, class Holder>
    MemberInfo& Field(std::string_view name, M Holder::* field)
    {
        const M T::* own = field;
        return _info.members.emplace_back(std::string(name), &TypeOf<M>, decltype(MemberInfo::markers){},
                                          std::bit_cast<ptrdiff_t>(own));
    }

    /// A value behind accessors (methods, or lambdas that take the record first). It is not copied with the object.
    template <class Get, class Set>
    MemberInfo& Property(std::string_view name, Get get, Set set)
    {
        using M = std::remove_cvref_t<std::invoke_result_t<Get, T&>>;
        MemberInfo& member = _info.members.emplace_back(std::string(name), &TypeOf<M>);
        member.get = [get](void* record, void* value) {
            *static_cast<M*>(value) = std::invoke(get, *static_cast<T*>(record));
        };
        if constexpr (!std::is_null_pointer_v<Set>)
            member.set = Writer<M>(set);
        return member;
    }

    /// A shorthand that content may write and nobody reads: `type.Setter<float>("inset", &Box::SetInset)`.
    template <class M, class Set>
    MemberInfo& Setter(std::string_view name, Set set)
    {
        MemberInfo& member = _info.members.emplace_back(std::string(name), &TypeOf<M>);
        member.set = Writer<M>(set);
        return member;
    }

    /// State that content cannot name, but that a copy carries along, by plain assignment.
    template <class M, class Holder>
    void Copied(M Holder::* state)
    {
        _info.copiers.push_back(
            [state](void* to, const void* from) { static_cast<T*>(to)->*state = static_cast<const T*>(from)->*state; });
    }

    /// Where content wrote a component, as "screens/day.yaml:12", for the messages of its checks. A copy carries it
    /// along; it stays empty for one that code adds.
    template <class Holder>
    void WrittenAt(std::string Holder::* place)
    {
        Copied(place);
        _info.writtenAt = [place](void* record, std::string where) {
            static_cast<T*>(record)->*place = std::move(where);
        };
    }

    /// Where content wrote a field's value, as "scenes/ArcticIce.yaml:36": the line that gives it, through any template
    /// parameters, for the messages of its checks. A copy carries it along; it stays empty where content gave none.
    /// It takes the place of a `Reader`: the members are read as usual.
    template <class Holder>
    void FieldWrittenAt(std::string_view field, std::string Holder::* place)
    {
        Copied(place);
        _info.reader = [field = std::string(field), place](void* record, const ContentNode& node) {
            T& holder = *static_cast<T*>(record);
            ReadMembersNotingWhere(Ref::To(holder), node, field, holder.*place);
        };
    }

    /// A copy assigns the whole value.
    void CopiedWhole()
    {
        _info.copiers.push_back(
            [](void* to, const void* from) { *static_cast<T*>(to) = *static_cast<const T*>(from); });
    }

    /// Listener lists, animation events and delayed calls may call it by name.
    template <class Result, class Holder>
    void Method(std::string_view name, Result (Holder::*method)())
    {
        _info.methods.push_back(
            {std::string(name), nullptr, [method](void* record, void*) { (static_cast<T*>(record)->*method)(); }});
    }

    template <class Result, class Holder, class Param>
    void Method(std::string_view name, Result (Holder::*method)(Param))
    {
        using Plain = std::remove_cvref_t<Param>;
        using Value = std::conditional_t<std::is_same_v<Plain, std::string_view>, std::string, Plain>;
        _info.methods.push_back({std::string(name), &TypeOf<Value>, Writer<Value>(method)});
    }

    /// Reads a content form of the type's own, in place of the map of members. `ReadMembers` does the usual reading.
    void Reader(void (*read)(T&, const ContentNode&))
    {
        _info.reader = [read](void* record, const ContentNode& node) { read(*static_cast<T*>(record), node); };
    }

    /// Makes an asset from a path that is not a YAML record ("emoji:...", a picture). It answers nothing for paths that
    /// are not its business. What it makes is kept, so it is asked once for a path.
    void Loader(Handle<T> (*load)(std::string_view path))
    {
        _info.loader = [load](std::string_view path) -> Object* { return load(path).Get(); };
    }

private:
    template <class M, class Set>
    static auto Writer(Set set)
    {
        return
            [set](void* record, void* value) { std::invoke(set, *static_cast<T*>(record), *static_cast<M*>(value)); };
    }

    TypeInfo& _info;
};

/// The names that content may use for components and assets.
namespace Types {

void Add(const TypeInfo& type);
const TypeInfo* Find(std::string_view name);

template <class... T>
void Register()
{
    (Add(TypeOf<T>()), ...);
}

} // namespace Types

// The platform's own values. Each may be written as a list ([1, 0, 2]); docs/content.md has their other forms.
struct Rect;
struct Bounds;
struct Curve;
struct Gradient;
void Describe(Type<Vec2>& type);
void Describe(Type<Vec3>& type);
void Describe(Type<Vec4>& type);
void Describe(Type<Quat>& type);
void Describe(Type<Color>& type);
void Describe(Type<Rect>& type);
void Describe(Type<Bounds>& type);
void Describe(Type<Curve>& type);
void Describe(Type<Gradient>& type);

} // namespace Platform

#include "platform/content/TypeOf.h"
