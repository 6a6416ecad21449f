#pragma once

namespace Platform {

/// Rules that only a developer's mistake can break, held while these checks are on: in a debug build, and in the tests
/// and the playtest, which switch them on. A breach throws, naming the mistake. The shipped game leaves them off and
/// goes on as it always has, so a check may cost what a player should not pay.
class DevelopmentChecks {
public:
    static bool AreOn() { return _areOn; }
    static void Set(bool on) { _areOn = on; }

private:
#ifdef NDEBUG
    inline static bool _areOn = false;
#else
    inline static bool _areOn = true;
#endif
};

} // namespace Platform
