#pragma once

#include "campaign/client/Prelude.h"
#include "platform/ui/Box.h"

namespace VantrixOrbiqSDK {

/// Anchors its box to the part of the screen that no notch covers.
class OrbiqSafeArea : public Widget {
public:
    virtual Rect GetSafeArea() const;

protected:
    void Created() override { UpdateSafeArea(); }
    void Tick() override { UpdateSafeArea(); }
    virtual void UpdateSafeArea();
    virtual void ApplySafeArea(const Rect& safeArea);

private:
    Rect _safeArea;
};

} // namespace VantrixOrbiqSDK
