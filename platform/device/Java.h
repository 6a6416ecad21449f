#pragma once

#include "platform/base/Callback.h"

#include <memory>
#include <stdexcept>
#include <string>
#include <variant>
#include <vector>

namespace Platform {

/// A failure on the Java side. Its message starts with the Java exception's class: "java.lang.ClassNotFoundException".
class JavaException : public std::runtime_error {
public:
    using runtime_error::runtime_error;
};

class JavaObject;

/// An argument or a result. `monostate` is Java's null and void; a callback is a `Runnable`.
using JavaValue = std::variant<std::monostate, bool, int, int64_t, std::string, std::vector<int>, std::vector<int64_t>,
                               std::vector<std::string>, JavaObject, Callback<>>;
using JavaArguments = std::vector<JavaValue>;

/// An object or a class on the far side of the phone's Java bridge; null when default-made. Using null, or a member
/// that is not there for those types of arguments, throws `JavaException`. Calls are recorded in the journal under
/// "java".
class JavaObject {
public:
    JavaObject() = default;

    /// The class itself, for its static members.
    static JavaObject Class(std::string_view name);
    static JavaObject New(std::string_view className, JavaArguments arguments);
    /// The static field "currentActivity" of the application's player class.
    static JavaObject CurrentActivity();

    explicit operator bool() const { return _state != nullptr; }
    const std::string& ClassName() const;
    /// What `New` was given.
    const JavaArguments& ConstructorArguments() const;

    /// A method, static or not. With a type given, a null result is that type's empty value.
    template <class Result = JavaValue>
    Result Call(std::string_view method, const JavaArguments& arguments = {}) const;
    template <class Result = JavaValue>
    Result Field(std::string_view name) const;

private:
    struct State;

    const State& NonNull() const;
    JavaValue Invoke(std::string_view method, const JavaArguments& arguments) const;
    JavaValue ReadField(std::string_view name) const;
    template <class Result>
    static Result Convert(JavaValue value);

    std::shared_ptr<const State> _state;
};

/// The classes behind the bridge. There is no Java here: they are a table of stand-ins, which a test may change.
namespace JavaClasses {

inline constexpr std::string_view Player = "org.velmor.Player";

using Method = std::function<JavaValue(const JavaObject& self, const JavaArguments& arguments)>;

/// Adds a class without members. Defining a member adds its class too.
void Define(std::string_view className);
/// Adds or replaces a method. A signature reads "vibrate(long[],int)"; its types are `boolean`, `int`, `long`,
/// `String`, their arrays, `Runnable`, and `Object` for any object or null.
void DefineMethod(std::string_view className, std::string_view signature, Method method);
void DefineField(std::string_view className, std::string_view name, JavaValue value);
void Remove(std::string_view className);

} // namespace JavaClasses

template <class Result>
Result JavaObject::Call(std::string_view method, const JavaArguments& arguments) const
{
    return Convert<Result>(Invoke(method, arguments));
}

template <class Result>
Result JavaObject::Field(std::string_view name) const
{
    return Convert<Result>(ReadField(name));
}

template <class Result>
Result JavaObject::Convert(JavaValue value)
{
    if constexpr (std::is_same_v<Result, JavaValue>) {
        return value;
    } else {
        if (Result* result = std::get_if<Result>(&value))
            return std::move(*result);
        if (std::holds_alternative<std::monostate>(value))
            return Result();
        throw JavaException("java.lang.ClassCastException");
    }
}

} // namespace Platform
