#pragma once

#include "platform/animation/Tween.h"
#include "platform/scene/Component.h"

namespace Platform {

/// A shake of its object's rotation that content prepares and code plays.
class PreparedShake : public Component {
public:
    static void Describe(Type<PreparedShake>& type);

    /// Goes on with a shake that was rewound or is under way; otherwise starts one.
    void Play();
    void Rewind() { _tween.Rewind(); }

private:
    float _seconds = 0.6f;
    Vec3 _degrees{0, 0, 14};
    int _vibrato = 14;
    Tween _tween;
};

} // namespace Platform
