#pragma once

#include "engine/core/Prelude.h"

namespace BrellowEngine {

/// Produces a text for a debug page. Pages outlive scenes, so one that reads a component names it as its owner,
/// `{this, &Kiosk::Report}` or `{this, [this] { ... }}`, and gives the empty text once that is gone.
class DebugTextFunction {
public:
    DebugTextFunction() = default;
    DebugTextFunction(std::nullptr_t) {}

    template <class Function>
        requires(!std::is_same_v<Function, DebugTextFunction> && std::is_invocable_r_v<std::string, Function&>)
    DebugTextFunction(Function function) : _produce([function](std::string& text) mutable { text = function(); })
    {}

    template <class Owner, class Function>
    DebugTextFunction(Owner* owner, Function function)
    {
        if constexpr (std::is_member_function_pointer_v<Function>)
            _produce = {owner, [owner, function](std::string& text) { text = (owner->*function)(); }};
        else
            _produce = {owner, [function](std::string& text) mutable { text = function(); }};
    }

    explicit operator bool() const { return static_cast<bool>(_produce); }

    std::string operator()() const
    {
        std::string text;
        _produce(text);
        return text;
    }

private:
    Callback<std::string&> _produce;
};

} // namespace BrellowEngine
