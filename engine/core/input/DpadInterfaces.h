#pragma once

#include "engine/core/Prelude.h"
#include "platform/base/Geometry.h"

// What takes part in directional focus. `DpadUI` knows these as `IScreen` and `IElement`; they stand here so that the
// debug menu, which lies below the UI, can implement them.
namespace BrellowEngine {

class IDpadScreen;

class IDpadElement {
public:
    virtual ~IDpadElement() = default;

    virtual IDpadScreen* _pScreen() const = 0;
    /// In screen pixels, as last refreshed.
    virtual Rect _pRect() const = 0;
    /// Within its screen.
    virtual int _pDepth() const = 0;
    virtual bool _pIsVisible() const = 0;
    virtual void RefreshRect() = 0;
    virtual void OnGainedFocus() = 0;
    virtual void OnLostFocus() = 0;
};

class IDpadScreen {
public:
    virtual ~IDpadScreen() = default;

    virtual int _pElementCount() const = 0;
    virtual IDpadElement* GetElement(int i) const = 0;
    virtual IDpadElement* _pInitialFocusElement() const = 0;
    /// Higher is in front.
    virtual int _pDepth() const = 0;
    /// Whether it hides the screens behind it.
    virtual bool _pIsBlocking() const = 0;
    virtual bool _pIsScrollingHorizontal() const = 0;
    virtual bool _pIsScrollingVertical() const = 0;
    /// Whether one of its elements hides those below it, and at which depth.
    virtual bool GetBlockingElementDepth(int& blockingElementDepth) const = 0;
    virtual void OnElementGainedFocus(IDpadElement* element) = 0;
    virtual void OnElementLostFocus(IDpadElement* element) = 0;
};

} // namespace BrellowEngine
