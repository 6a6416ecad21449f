#pragma once

#include <cstdint>

namespace BrellowEngine {

/// Hands out 0, 1, 2 and so on, and wraps around after the largest int.
class SimpleIntegerIdGenerator {
public:
    int _pNew() { return static_cast<int>(_next++); }
    void Reset() { _next = 0; }

private:
    uint32_t _next = 0;
};

} // namespace BrellowEngine
