#pragma once

#include <cstddef>

// These change the whole process: call them in a step of `Restarts`.

/// No file can grow beyond that size, as on a full disk.
void LimitFileSize(size_t bytes);
void LiftFileSizeLimit();
/// The process is killed, as by `kill -9`, in the middle of the write that takes a file beyond that size.
void KillWhenFileExceeds(size_t bytes);
/// Permissions hold for this process even when it runs as root.
void ObeyPermissions();
