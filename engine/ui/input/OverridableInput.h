#pragma once

#include "engine/core/Prelude.h"
#include "platform/ui/EventSystem.h"

namespace BrellowEngine {

/// A source of touches for the UI whose answers code can replace.
class OverridableInput : public TouchSource {
public:
    /// The first that is alive.
    static Handle<OverridableInput> _pInstance() { return _instance; }

    int TouchCount() override;
    Touch TouchAt(int index) override;

    /// Either may be empty, and may empty itself while it is called.
    std::function<int()> _pGetTouchCountOverride;
    std::function<Touch(int index)> _pGetTouchOverride;

private:
    void Created() override;

    inline static Handle<OverridableInput> _instance;
};

/// An event system that reads its touches through an `OverridableInput`, which it adds to its own object.
class OverridableInputModule : public EventSystem {
private:
    void Created() override;
};

} // namespace BrellowEngine
