#pragma once

#include "tools/debug/drawing/DebugDraw.h"

namespace BrellowEngine::DebugDraw {

/// Spans one call of a shape. The choice of lines ends with the outermost.
class DrawCall {
public:
    explicit DrawCall(const TransformPointFn* transformPointFn = nullptr) : _transformPointFn(transformPointFn)
    {
        _OnBegin();
    }
    DrawCall(const DrawCall&) = delete;
    DrawCall& operator=(const DrawCall&) = delete;
    ~DrawCall() { _OnEnd(); }

    Vec3 Place(Vec3 point) const
    {
        return _transformPointFn && *_transformPointFn ? (*_transformPointFn)(point) : point;
    }

private:
    static void _OnBegin();
    static void _OnEnd();

    const TransformPointFn* _transformPointFn;
};

} // namespace BrellowEngine::DebugDraw
