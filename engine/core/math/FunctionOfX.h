#pragma once

#include "engine/core/Prelude.h"

#include <span>
#include <string>
#include <vector>

namespace BrellowEngine {

/// A sum of powers of x, written in content as a list of terms.
class FunctionOfX {
public:
    struct FunctionSegment {
        static void Describe(Type<FunctionSegment>& type);
        float Power() const { return _doUsePowerFloat ? _powerFloat : static_cast<float>(_powerInt); }

        float _multiplier = 0;
        int _powerInt = 0;
        bool _doUsePowerFloat = false;
        float _powerFloat = 0;
    };

    /// Marks a field that an editor should show together with its description.
    struct FunctionOfXDescriptionAttribute {};

    static void Describe(Type<FunctionOfX>& type);

    float Run(float forX) const;
    /// Such as "3x^2 -2x + 1". Sorts the terms by falling power.
    static std::string MakeFunctionDescriptionString(std::span<FunctionSegment> segments);

    std::vector<FunctionSegment> _segments;
    std::string _functionDescriptionString;
};

} // namespace BrellowEngine
