#pragma once

#include <cstddef>

/// Counts this thread's allocations from its making on.
class AllocationCounter {
public:
    AllocationCounter();
    size_t Count() const;

private:
    size_t _start;
};
