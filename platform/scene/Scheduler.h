#pragma once

/// Resumes the running routines, in the order in which they were started.
namespace Platform::Scheduler {

enum class EPass { UPDATE, FIXED_STEP, END_OF_FRAME };

void Resume(EPass pass);
/// Lets go of routines that have been stopped, or whose owner is gone.
void DropEnded();
void StopAll();

} // namespace Platform::Scheduler
