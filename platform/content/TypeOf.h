/*
 * Builds the run-time description of a C++ type the first time it is asked for. `TypeOf` takes a
 * new entry from `NewType`, and `Fill` picks the kind by compile-time tests and hands the larger
 * kinds to a helper. The helpers store functions that take untyped addresses and cast them back to
 * the type, so an address must really hold that type. Element and key types are kept as getters
 * and are not described until somebody calls them.
 */
#pragma once

// How `TypeOf` works a description out of a C++ type. Included by Type.h, and of no interest to its users.

namespace Platform {
namespace TypeDetail {

TypeInfo& NewType(const std::type_info& id, size_t size);

template <class T>
T& Cast(void* address)
{
    return *static_cast<T*>(address);
}

// Declared without a body for other types, so that asking for `Is` on something that is not a
// handle makes the test in `Fill` false instead of stopping the build.
template <class T>
struct HandleTarget;
template <class T>
struct HandleTarget<Handle<T>> {
    using Is = T;
};

// Used only inside `decltype`, so it needs no body. It deduces whose description a class inherits:
// if `&T::Describe` takes a `Type<Kiosk>&`, the answer is `Kiosk`.
template <class Described>
Described* DescribedClass(void (*)(Type<Described>&));

template <class T>
void FillMap(TypeInfo& info)
{
    info.kind = ETypeKind::MAP;
    using Entry = std::remove_cvref_t<decltype(*std::declval<T&>().begin())>;
    using Key = std::remove_const_t<typename Entry::first_type>;
    info.key = &TypeOf<Key>;
    info.element = &TypeOf<typename Entry::second_type>;
    info.count = [](void* map) -> size_t { return std::distance(Cast<T>(map).begin(), Cast<T>(map).end()); };
    // Empties the map whatever count is asked for, as entries can be added only by key.
    info.resize = [](void* map, size_t) { Cast<T>(map) = {}; };
    info.at = [](void* map, size_t i) -> void* { return &std::next(Cast<T>(map).begin(), i)->second; };
    info.keyAt = [](void* map, size_t i) -> const void* { return &std::next(Cast<T>(map).begin(), i)->first; };
    // A key that is already there gives its present value, and a new key gives a default one.
    info.insert = [](void* map, const void* key) -> void* { return &Cast<T>(map)[*static_cast<const Key*>(key)]; };
}

template <class T>
void FillList(TypeInfo& info)
{
    info.kind = ETypeKind::LIST;
    info.element = &TypeOf<typename T::value_type>;
    info.count = [](void* list) { return Cast<T>(list).size(); };
    info.at = [](void* list, size_t i) -> void* { return &Cast<T>(list)[i]; };
    // An array has no `resize`, so the pointer stays null; `ReadList` takes that as the sign of a
    // fixed length.
    if constexpr (requires(T& list) { list.resize(0); })
        info.resize = [](void* list, size_t count) { Cast<T>(list).resize(count); };
}

template <class T>
void FillOptional(TypeInfo& info)
{
    using Value = std::remove_cvref_t<decltype(*std::declval<T&>())>;
    info.kind = ETypeKind::OPTIONAL;
    info.element = &TypeOf<Value>;
    info.count = [](void* optional) -> size_t { return Cast<T>(optional) ? 1 : 0; };
    info.at = [](void* optional, size_t) -> void* { return const_cast<Value*>(&*Cast<T>(optional)); };
    // Any count but zero means "hold a value", and one that is already held is kept. `has_value`
    // tells an optional from a smart pointer, which needs a new object to point at.
    info.resize = [](void* address, size_t count) {
        T& optional = Cast<T>(address);
        if (count == 0)
            optional.reset();
        else if (optional)
            return;
        else if constexpr (requires { optional.has_value(); })
            optional = Value{};
        else
            optional = std::make_unique<Value>();
    };
}

template <class T>
void FillHandle(TypeInfo& info)
{
    using Target = typename HandleTarget<T>::Is;
    info.kind = ETypeKind::HANDLE;
    if constexpr (std::is_base_of_v<Asset, Target>)
        info.element = &TypeOf<Target>;
    info.target = [](void* handle) { return dynamic_cast<Object*>(Cast<T>(handle).Get()); };
    info.pointAt = [](void* handle, Object* object) {
        // A null object passes and clears the handle. An object of another class also casts to
        // null, so the check on `object` is what tells the two apart.
        auto* target = dynamic_cast<Target*>(object);
        if (object && !target)
            return false;
        Cast<T>(handle) = target;
        return true;
    };
}

template <class T>
void FillRecord(TypeInfo& info)
{
    if constexpr (std::is_base_of_v<Object, T>)
        info.toObject = [](void* record) -> Object* { return static_cast<T*>(record); };
    Type<T> type(info);
    // A description inherited from a base takes `Type<Base>&` and so fails the first test; the
    // third branch then records that base. A class with no description at all can still be copied
    // if its bytes can.
    if constexpr (requires { T::Describe(type); })
        T::Describe(type);
    else if constexpr (requires { Describe(type); })
        Describe(type);
    else if constexpr (requires { DescribedClass(&T::Describe); })
        type.template Base<std::remove_pointer_t<decltype(DescribedClass(&T::Describe))>>();
    else if constexpr (std::is_trivially_copyable_v<T>)
        type.CopiedWhole();
}

template <class T>
void Fill(TypeInfo& info)
{
    if constexpr (std::is_default_constructible_v<T>) {
        info.create = []() -> void* { return new T(); };
        info.destroy = [](void* value) { std::default_delete<T>()(static_cast<T*>(value)); };
    }

    // The order of the tests matters. `bool` also counts as integral, a string also has `data` and
    // `size`, and a described class may look like a container, so each is caught before the
    // broader test.
    if constexpr (std::is_same_v<T, bool>) {
        info.kind = ETypeKind::BOOL;
    } else if constexpr (std::is_integral_v<T>) {
        info.kind = std::is_signed_v<T> ? ETypeKind::INTEGER : ETypeKind::UNSIGNED;
    } else if constexpr (std::is_floating_point_v<T>) {
        info.kind = ETypeKind::FLOAT;
    } else if constexpr (std::is_same_v<T, std::string>) {
        info.kind = ETypeKind::TEXT;
        info.name = "string";
    } else if constexpr (std::is_enum_v<T>) {
        info.kind = ETypeKind::ENUM;
        info.enumerators = Enumerators<T>();
    } else if constexpr (requires { &T::Describe; } || requires(Type<T>& type) { Describe(type); }) {
        FillRecord<T>(info);
    } else if constexpr (std::is_base_of_v<ListenersBase, T>) {
        info.kind = ETypeKind::LISTENERS;
        info.toBase = [](void* list) -> void* { return static_cast<ListenersBase*>(static_cast<T*>(list)); };
    } else if constexpr (requires { typename HandleTarget<T>::Is; }) {
        FillHandle<T>(info);
    } else if constexpr (requires { typename T::mapped_type; }) {
        FillMap<T>(info);
    } else if constexpr (requires(T& list) { list.data(), list.size(); }) {
        FillList<T>(info);
    } else if constexpr (requires(T& optional) { optional.reset(), *optional; }) {
        FillOptional<T>(info);
    } else {
        FillRecord<T>(info);
    }
}

} // namespace TypeDetail

template <class T>
const TypeInfo& TypeOf()
{
    // The pointer is set before `Fill` runs, so a description that asks for its own type meanwhile
    // gets this entry, still partly filled, instead of starting again without end.
    static TypeInfo* info = nullptr;
    if (!info) {
        info = &TypeDetail::NewType(typeid(T), sizeof(T));
        TypeDetail::Fill<T>(*info);
    }
    return *info;
}

} // namespace Platform
