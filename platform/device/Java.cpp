/*
 * Imitates calls into Java with a table of classes, each holding methods by signature and fields
 * by name. `Classes` fills the table on first use, and `JavaClasses` adds, replaces or removes
 * entries. A `JavaObject` is a shared handle to a class name and constructor arguments; `Invoke`
 * and `ReadField` look the class up anew each time, so redefinitions reach existing objects.
 * Failed lookups are thrown as `JavaException` under Java's own exception names.
 */
#include "platform/device/Java.h"

#include "platform/base/Text.h"
#include "platform/device/JavaStandIns.h"
#include "platform/device/Journal.h"

#include <map>

namespace Platform {
namespace {

template <class T>
using ByName = std::map<std::string, T, std::less<>>;

struct JavaClass {
    ByName<JavaClasses::Method> methods;
    ByName<JavaValue> fields;
};

ByName<JavaClass>& Classes()
{
    static ByName<JavaClass> classes;
    static bool isFilled = false;
    // The flag is set before the call, so a definition made during the filling gets the table back
    // instead of starting the filling again.
    if (!std::exchange(isFilled, true))
        DefineJavaStandIns();
    return classes;
}

template <class T>
const T& Find(const ByName<T>& table, std::string_view name, std::string_view exception)
{
    const auto entry = table.find(name);
    if (entry == table.end())
        throw JavaException(fmt::format("java.lang.{}: {}", exception, name));
    return entry->second;
}

const JavaClass& FindClass(std::string_view name)
{
    return Find(Classes(), name, "ClassNotFoundException");
}

// Builds the key under which `DefineMethod` must have stored the method: "show" with an int and a
// String gives "show(int,String)", without a space. The match is exact, so an int does not find a
// method that takes a long.
std::string SignatureOf(std::string_view method, const JavaArguments& arguments)
{
    constexpr std::string_view typeNames[] = {"Object", "boolean", "int",      "long",   "String",
                                              "int[]",  "long[]",  "String[]", "Object", "Runnable"};
    // Checks the count only; the names must also follow the order of the variant's alternatives,
    // as `index()` picks them.
    static_assert(std::size(typeNames) == std::variant_size_v<JavaValue>);
    std::vector<std::string_view> types;
    for (const JavaValue& argument : arguments)
        types.push_back(typeNames[argument.index()]);
    return fmt::format("{}({})", method, Text::Join(types, ","));
}

/// How a value appears in the journal.
struct ToJson {
    Json operator()(std::monostate) const { return nullptr; }
    Json operator()(const Callback<>&) const { return "Runnable"; }
    // Only the class name is shown, so constructor arguments do not reach the journal.
    Json operator()(const JavaObject& object) const { return object ? Json(object.ClassName()) : Json(); }
    Json operator()(const JavaValue& value) const { return std::visit(*this, value); }
    Json operator()(const auto& scalar) const { return scalar; }

    template <class T>
    Json operator()(const std::vector<T>& list) const
    {
        Json array = Json::Array();
        for (const T& element : list)
            array.Add((*this)(element));
        return array;
    }
};

} // namespace

struct JavaObject::State {
    std::string className;
    JavaArguments constructorArguments;
};

JavaObject JavaObject::Class(std::string_view name)
{
    return New(name, {});
}

JavaObject JavaObject::New(std::string_view className, JavaArguments arguments)
{
    // Called only for its exception, which keeps objects of undefined classes from being made.
    FindClass(className);
    JavaObject object;
    object._state = std::make_shared<State>(std::string(className), std::move(arguments));
    return object;
}

JavaObject JavaObject::CurrentActivity()
{
    return Class(JavaClasses::Player).Field<JavaObject>("currentActivity");
}

const std::string& JavaObject::ClassName() const
{
    return NonNull().className;
}
const JavaArguments& JavaObject::ConstructorArguments() const
{
    return NonNull().constructorArguments;
}

const JavaObject::State& JavaObject::NonNull() const
{
    if (!_state)
        throw JavaException("java.lang.NullPointerException");
    return *_state;
}

JavaValue JavaObject::Invoke(std::string_view method, const JavaArguments& arguments) const
{
    // A copy, as a method may redefine itself.
    const JavaClasses::Method body =
        Find(FindClass(ClassName()).methods, SignatureOf(method, arguments), "NoSuchMethodError");
    // Recorded between lookup and run: an unknown method leaves no entry, but one that throws
    // does.
    Journal::Record("java", method, Json::Object({{"class", ClassName()}, {"values", ToJson()(arguments)}}));
    return body(*this, arguments);
}

// Fields belong to the class, so all its objects read the same value.
JavaValue JavaObject::ReadField(std::string_view name) const
{
    return Find(FindClass(ClassName()).fields, name, "NoSuchFieldError");
}

void JavaClasses::Define(std::string_view className)
{
    // An existing class keeps its methods and fields.
    Classes().try_emplace(std::string(className));
}

void JavaClasses::DefineMethod(std::string_view className, std::string_view signature, Method method)
{
    Classes()[std::string(className)].methods[std::string(signature)] = std::move(method);
}

void JavaClasses::DefineField(std::string_view className, std::string_view name, JavaValue value)
{
    Classes()[std::string(className)].fields[std::string(name)] = std::move(value);
}

void JavaClasses::Remove(std::string_view className)
{
    // Objects of the class live on, but their calls and field reads throw until it is defined
    // again.
    Classes().erase(std::string(className));
}

} // namespace Platform
