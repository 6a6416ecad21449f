#pragma once

#include "engine/boot/InitialisationObject.h"

namespace BrellowEngine {

/// Lowers the resolution of a sharp screen, further on a weak device, and caps the frame rate there.
class GraphicsLimiter : public Component {
public:
    /// The short sides aimed at, in pixels.
    static constexpr int LOW_DEFAULT = 720;
    static constexpr int MED_DEFAULT = 1080;

private:
    void Started() override;
};

/// The start-up job that scales the screen down to a greatest height.
class ScreenResolutionSetter : public InitialisationObject {
public:
    static void Describe(Type<ScreenResolutionSetter>& type);

private:
    void startInitialising() override;

    int _maxHeight = 1920;
};

class SetScreenSleepTimeout : public Component {
public:
    static constexpr int NEVER_SLEEP = -1;
    static constexpr int SYSTEM_SETTING = -2;

    static void Describe(Type<SetScreenSleepTimeout>& type);

private:
    void Created() override;

    /// A desktop lets a program keep it awake, but not choose its time-out: seconds act as `SYSTEM_SETTING`.
    int _sleepTimeout = SYSTEM_SETTING;
};

} // namespace BrellowEngine
