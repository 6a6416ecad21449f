#pragma once

#include "platform/base/Callback.h"

namespace Platform {

/// Where in a frame a system of the platform does its work, in the order in which they come.
enum class EFramePhase {
    INPUT,     ///< touches and keys are read
    MESSAGES,  ///< the network and outside services deliver; posted callbacks follow
    POINTER,   ///< buttons and colliders are told of presses; `Started`, fixed steps, `Tick` and routines follow
    MOTION,    ///< tweens, animators, agents and particles; `LateTick` follows
    CAMERAS,   ///< cameras move
    LAYOUT,    ///< boxes and texts are laid out
    CULLING,   ///< what the cameras see is worked out, also when nothing is drawn
    SOUND,     ///< sources follow the clock and the listener
    DRAW,      ///< the frame is drawn; end-of-frame routines and destruction follow
    FRAME_END, ///< what lasts for one frame is forgotten
};

/// Runs the frames. Each hook, routine step, system and posted callback has an error boundary of its own.
class FrameLoop {
public:
    /// One whole frame, which took this much real time.
    static void Step(double realSeconds);

    /// Lays out and draws again, while no time passes and no hook runs: for a window that is paused.
    static void Repaint();

    /// Systems of one phase run in the order in which they were added. Adding one again changes nothing.
    static void AddSystem(EFramePhase phase, void (*update)());

    /// Calls it at the start of the next frame.
    static void Post(Callback<> action);

    /// Calls the `DrawGui` hooks. The immediate-mode UI does so inside its own frame.
    static void DrawGui();
    static bool HasGui();

    /// Forgets the callbacks that are still posted.
    static void DropPosted();
};

} // namespace Platform
