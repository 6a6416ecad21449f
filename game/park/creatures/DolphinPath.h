#pragma once

#include "game/Prelude.h"

namespace Platform {
class Collider;
class Path;
} // namespace Platform

namespace Velmor {

class Dolphin;

/// The lap of a show, with marks at which the dolphins change speed, spin or splash.
class DolphinPath : public Component {
public:
    struct PathMod {
        static void Describe(Type<PathMod>& type);

        /// A mark holds for one unit of the path.
        bool Covers(float distance) const
        {
            return distance >= _distanceAlongPath && distance < _distanceAlongPath + 1;
        }

        float _distanceAlongPath = 0;
    };
    struct PathModSpeed : PathMod {
        static void Describe(Type<PathModSpeed>& type);

        float _speed = 0;
    };
    using PathModSpinner = PathMod;
    using PathModSplash = PathMod;

    static void Describe(Type<DolphinPath>& type);

    Handle<Path> _pPath() const { return _path; }
    const std::vector<PathModSpeed>& _pSpeedMods() const { return _speedMods; }
    const std::vector<PathModSpinner>& _pSpinnerMods() const { return _spinnerMods; }
    const std::vector<PathModSplash>& _pSplashMods() const { return _splashMods; }

private:
    Handle<Path> _path;
    std::vector<PathModSpeed> _speedMods;
    std::vector<PathModSpinner> _spinnerMods;
    std::vector<PathModSplash> _splashMods;
};

/// Does something to each performing dolphin that enters the trigger collider on its object.
class DolphinTrigger : public Component {
    void Created() override;
    void OnEntered(Handle<Collider> other);

    virtual void Affect(Dolphin& dolphin) const = 0;
};

class DolphinSpeedMod : public DolphinTrigger {
public:
    static void Describe(Type<DolphinSpeedMod>& type);

private:
    void Affect(Dolphin& dolphin) const override;

    float _speed = 0;
};

class DolphinSpinner : public DolphinTrigger {
public:
    static void Describe(Type<DolphinSpinner>& type);

private:
    void Affect(Dolphin& dolphin) const override;

    int _numSpins = 0;
    /// Degrees a second.
    float _speed = 0;
};

class DolphinSplash : public DolphinTrigger {
    void Affect(Dolphin& dolphin) const override;
};

} // namespace Velmor
