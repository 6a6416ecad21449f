#pragma once

#include "engine/core/Prelude.h"

namespace BrellowEngine {

/// Reads two input axes as four buttons.
class AnalogDpad {
public:
    static constexpr const char* HORZ_AXIS_DEFAULT = "Horizontal";
    static constexpr const char* VERT_AXIS_DEFAULT = "Vertical";
    static constexpr float PRESS_VALUE_THRESHOLD_DEFAULT = 0.9f;

    explicit AnalogDpad(std::string horzAxis = HORZ_AXIS_DEFAULT, std::string vertAxis = VERT_AXIS_DEFAULT,
                        float pressValueThreshold = PRESS_VALUE_THRESHOLD_DEFAULT)
        : _horzAxis(std::move(horzAxis)), _vertAxis(std::move(vertAxis)), _pressValueThreshold(pressValueThreshold)
    {}

    /// Its owner calls this once a frame.
    void OnUpdate();

    bool _pIsPressedUp() const { return _isPressedUp; }
    bool _pIsJustPressedUp() const { return _isPressedUp && !_wasPressedUp; }
    bool _pIsJustReleasedUp() const { return !_isPressedUp && _wasPressedUp; }
    bool _pIsPressedDown() const { return _isPressedDown; }
    bool _pIsJustPressedDown() const { return _isPressedDown && !_wasPressedDown; }
    bool _pIsJustReleasedDown() const { return !_isPressedDown && _wasPressedDown; }
    bool _pIsPressedLeft() const { return _isPressedLeft; }
    bool _pIsJustPressedLeft() const { return _isPressedLeft && !_wasPressedLeft; }
    bool _pIsJustReleasedLeft() const { return !_isPressedLeft && _wasPressedLeft; }
    bool _pIsPressedRight() const { return _isPressedRight; }
    bool _pIsJustPressedRight() const { return _isPressedRight && !_wasPressedRight; }
    bool _pIsJustReleasedRight() const { return !_isPressedRight && _wasPressedRight; }

    Event<> _pOnJustPressedUp, _pOnJustReleasedUp;
    Event<> _pOnJustPressedDown, _pOnJustReleasedDown;
    Event<> _pOnJustPressedLeft, _pOnJustReleasedLeft;
    Event<> _pOnJustPressedRight, _pOnJustReleasedRight;

private:
    std::string _horzAxis;
    std::string _vertAxis;
    float _pressValueThreshold;
    bool _isPressedUp = false, _wasPressedUp = false;
    bool _isPressedDown = false, _wasPressedDown = false;
    bool _isPressedLeft = false, _wasPressedLeft = false;
    bool _isPressedRight = false, _wasPressedRight = false;
};

} // namespace BrellowEngine
