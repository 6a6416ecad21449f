#pragma once

#include "engine/core/Prelude.h"
#include "platform/base/Curve.h"

namespace BrellowEngine {

/// The seconds that a ramp takes each way, and the curves that turn it into a value.
class AnalogButtonParams {
public:
    static void Describe(Type<AnalogButtonParams>& type);

    float _pDownTime() const { return _downTime; }
    void _pDownTime(float seconds) { _downTime = seconds; }
    float _pUpTime() const { return _upTime; }
    void _pUpTime(float seconds) { _upTime = seconds; }
    const Curve& _pDownCurve() const { return _downCurve; }
    const Curve& _pUpCurve() const { return _upCurve; }

    void CopyFrom(const AnalogButtonParams& src) { *this = src; }

private:
    float _downTime = 0;
    Curve _downCurve;
    float _upTime = 0;
    Curve _upCurve;
};

/// A ramp that rises while a button is held, and falls after.
class AnalogButtonCore {
public:
    float _pValue() const { return (_buttonDown ? _params._pDownCurve() : _params._pUpCurve()).Evaluate(_currTime); }

    void SetParams(const AnalogButtonParams& newParams) { _params.CopyFrom(newParams); }
    void SetFullyUp();
    void Update(bool buttonDown, float dt);

private:
    AnalogButtonParams _params;
    bool _buttonDown = false;
    /// From 0 to 1.
    float _currTime = 0;
};

/// Gives a button an analog value. Content binds the button's press and release to it.
class AnalogButton : public Component {
public:
    static void Describe(Type<AnalogButton>& type);

    float _pValue() const { return _core._pValue(); }

    void OnPressed();
    void OnReleased();

private:
    void Started() override { _core.SetParams(_params); }
    void Tick() override;

    AnalogButtonParams _params;
    /// Pressing that one drops this one's ramp at once.
    Handle<AnalogButton> _oppositeButton;
    AnalogButtonCore _core;
    bool _buttonDown = false;
    bool _isToggle = false;
};

} // namespace BrellowEngine
