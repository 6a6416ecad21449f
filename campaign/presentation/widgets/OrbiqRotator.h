#pragma once

#include "campaign/client/Prelude.h"

namespace VantrixOrbiqSDK {

/// Turns its object clockwise at a steady rate.
class OrbiqRotator : public Component {
public:
    static void Describe(Type<OrbiqRotator>& type);

protected:
    void Enabled() override;
    void Tick() override;
    virtual void UpdateAngle();
    virtual void ApplyAngle();

private:
    /// Degrees in a second.
    float _rotationRate = 1;
    bool _resetRotationOnEnable = true;
    float _angle = 0;
};

} // namespace VantrixOrbiqSDK
