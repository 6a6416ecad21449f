#pragma once

#include "platform/base/Enum.h"

#include <functional>
#include <memory>
#include <typeinfo>

namespace Platform {

class ContentNode;
class Object;
class Ref;
struct TypeInfo;

/// Types are reached through a function, so that a type can hold members of its own kind.
using TypeGetter = const TypeInfo& (*)();

/// The description of any type that can be a field. Defined in Type.h.
template <class T>
const TypeInfo& TypeOf();

enum class ETypeKind {
    BOOL,
    INTEGER,
    UNSIGNED,
    FLOAT,
    TEXT,
    ENUM,
    LIST,     ///< vector or array
    OPTIONAL, ///< optional, unique_ptr or shared_ptr: a list of at most one
    MAP,
    HANDLE,
    LISTENERS,
    RECORD, ///< any other class, components and assets included
};

/// A note on a member that other code looks for, such as "the server may set this".
struct Marker {
    virtual ~Marker() = default;
};

/// A field or a property.
struct MemberInfo {
    std::string name;
    TypeGetter type = nullptr;
    std::vector<std::shared_ptr<const Marker>> markers;

    /// A field's place in its record.
    std::optional<ptrdiff_t> offset;
    /// A property's accessors, given the record and a value of the member's type. Either may be missing.
    std::function<void(void* record, void* value)> get, set;

    bool IsField() const { return offset.has_value(); }

    template <class M>
    MemberInfo& Mark(M marker = {})
    {
        markers.push_back(std::make_shared<M>(std::move(marker)));
        return *this;
    }

    /// The first marker of this kind or of one derived from it.
    template <class M>
    const M* FindMarker() const
    {
        for (const auto& marker : markers)
            if (const auto* found = dynamic_cast<const M*>(marker.get()))
                return found;
        return nullptr;
    }
};

/// A method that can be called by name, with no parameter or one.
struct MethodInfo {
    std::string name;
    TypeGetter parameter = nullptr;
    std::function<void(void* record, void* argument)> call;
};

/// What the program knows of a type at run time. Work with values through `Ref` and `Boxed`.
struct TypeInfo {
    const std::type_info* id = nullptr;
    std::string name;
    ETypeKind kind = ETypeKind::RECORD;
    size_t size = 0;
    /// Missing for a type that is abstract or has no default constructor.
    void* (*create)() = nullptr;
    void (*destroy)(void*) = nullptr;

    std::span<const Enumerator> enumerators;

    // Lists, optionals and maps.
    TypeGetter element = nullptr;
    size_t (*count)(void*) = nullptr;
    /// Missing for an array, whose length is fixed.
    void (*resize)(void*, size_t) = nullptr;
    void* (*at)(void*, size_t) = nullptr;
    TypeGetter key = nullptr;
    const void* (*keyAt)(void*, size_t) = nullptr;
    void* (*insert)(void*, const void* key) = nullptr;

    // Handles. `element` is set when the target is an asset.
    Object* (*target)(void*) = nullptr;
    /// Answers false, and changes nothing, for a target of the wrong class.
    bool (*pointAt)(void*, Object*) = nullptr;

    // Records. Members and methods are the type's own, in the order of its description.
    const TypeInfo* base = nullptr;
    void* (*toBase)(void*) = nullptr;
    Object* (*toObject)(void*) = nullptr;
    std::vector<MemberInfo> members;
    std::vector<MethodInfo> methods;
    std::vector<std::function<void(void* to, const void* from)>> copiers;
    std::function<void(void*, const ContentNode&)> reader;
    /// Given the place where content wrote a component of this type or of one derived from it.
    std::function<void(void* record, std::string place)> writtenAt;
    std::function<Object*(std::string_view path)> loader;

    /// Whether this is that type, or has it among its described bases.
    bool Is(const TypeInfo& other) const;
    /// Searches the bases too, the topmost first.
    const MemberInfo* FindMember(std::string_view memberName) const;
    /// Searches the bases too, this type first.
    const MethodInfo* FindMethod(std::string_view methodName) const;
    /// Every member, those of the topmost base first.
    std::vector<const MemberInfo*> AllMembers() const;
};

} // namespace Platform
