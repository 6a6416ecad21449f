#pragma once

#include "engine/boot/fidelity/DeviceAnalyser.h"
#include "tools/debug/pages/BrellowDebugMenu_TwoInfoColumns.h"

namespace BrellowEngine {

/// What the device is and can do, with pages to switch the quality level and to see the device's scores.
class BrellowDebugMenu_SystemInfo : public BrellowDebugMenu_TwoInfoColumns {
public:
    explicit BrellowDebugMenu_SystemInfo(std::string menuName);

private:
    std::string ScoresText();

    std::optional<DeviceAnalyser> analyser;
};

class BrellowDebugMenu_BuildInfo : public BrellowDebugMenu {
public:
    explicit BrellowDebugMenu_BuildInfo(std::string menuName);
};

} // namespace BrellowEngine
