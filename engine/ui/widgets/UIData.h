#pragma once

#include "engine/core/Prelude.h"

namespace BrellowEngine {

/// The colours with which texts highlight money and the names of areas. Without an instance they are transparent.
class UIData : public Component {
public:
    static void Describe(Type<UIData>& type);

    static Color _pMoneyTextColour() { return _instance ? _instance->_moneyTextColour : Color::Clear; }
    static Color _pAreaTextColour() { return _instance ? _instance->_areaTextColour : Color::Clear; }

private:
    void Created() override;

    inline static Handle<UIData> _instance;
    Color _moneyTextColour;
    Color _areaTextColour;
};

} // namespace BrellowEngine
