#pragma once

#include "engine/core/Prelude.h"

// Calling a component later. Every call ends with the component.
namespace BrellowEngine::Extensions {

using DInvokedFunction = Callback<>;

// These count game time, and call the component's described method of that name.
inline void Invoke(Component& mb, std::string_view method, float time)
{
    mb.CallAfter(time, method);
}
inline void InvokeRepeating(Component& mb, std::string_view method, float time, float repeatRate)
{
    mb.CallRepeatedly(time, repeatRate, method);
}
inline void InvokeRepeating(Component& mb, std::string_view method, float interval)
{
    InvokeRepeating(mb, method, interval, interval);
}
inline void CancelInvoke(Component& mb, std::string_view method)
{
    mb.CancelCalls(method);
}

// These are routines on the component. With nothing to wait for, they call at once.
void Invoke_TimeScaleIndependent(Component& mb, DInvokedFunction method, float time);
void Invoke_AfterFrames(Component& mb, DInvokedFunction method, int frames);

} // namespace BrellowEngine::Extensions
