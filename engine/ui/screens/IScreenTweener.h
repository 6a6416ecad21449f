#pragma once

namespace BrellowEngine {

/// A component that animates the screen above it in and out. The screen waits for it.
class IScreenTweener {
public:
    virtual bool _pIsAutoTweenIn() const = 0;
    virtual bool _pIsAutoTweenOut() const = 0;
    /// Whether the next screen must wait for its tween-out.
    virtual bool _pIsAutoTweenOutBlocking() const = 0;
    virtual bool _pIsTweeningIn() const = 0;
    virtual bool _pIsTweeningOut() const = 0;
    virtual void BeginAutoTweenIn() = 0;
    virtual void BeginAutoTweenOut() = 0;
    virtual void ForceEndTween() = 0;

protected:
    ~IScreenTweener() = default;
};

} // namespace BrellowEngine
