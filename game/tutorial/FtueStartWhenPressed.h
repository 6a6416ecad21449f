#pragma once

#include "game/Prelude.h"
#include "game/tutorial/EModuleType.h"

namespace Velmor {

class Area;

/// Sits on a locked area, whose tap then starts a lesson ahead of its time instead of opening the panel.
class FtueStartWhenPressed : public Component {
public:
    static void Describe(Type<FtueStartWhenPressed>& type);

    explicit FtueStartWhenPressed(EModuleType moduleType = EModuleType::NULL_) : _moduleType(moduleType) {}

private:
    void Created() override;
    void Initialise();
    void OnPressed();

    EModuleType _moduleType;
    Handle<Area> _area;
};

} // namespace Velmor
