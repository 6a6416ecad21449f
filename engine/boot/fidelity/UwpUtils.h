#pragma once

namespace BrellowEngine {

/// Questions that only a build for another platform answers with yes.
class UwpUtils {
public:
    static bool _pIsDeviceMobile() { return false; }
    static bool _pIsDeviceDesktop() { return false; }
};

} // namespace BrellowEngine
