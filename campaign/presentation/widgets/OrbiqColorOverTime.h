#pragma once

#include "campaign/client/Prelude.h"
#include "platform/base/Curve.h"

namespace Platform {
class Image;
}

namespace VantrixOrbiqSDK {

/// Runs the colour of its object's image through a gradient and back, over and over.
class OrbiqColorOverTime : public Component {
public:
    static void Describe(Type<OrbiqColorOverTime>& type);

protected:
    void Created() override;
    void Enabled() override;
    void Tick() override;
    virtual void UpdateProgress();
    virtual void ApplyProgress();

private:
    /// Lengths of the gradient in a second.
    float _colorChangeRate = 1;
    Gradient _colorGradient;
    bool _resetProgressOnEnable = true;
    Handle<Image> _image;
    /// Up to 1 on the way there, and up to 2 on the way back.
    float _progress = 0;
};

} // namespace VantrixOrbiqSDK
