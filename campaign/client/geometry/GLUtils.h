#pragma once

#include "campaign/client/Prelude.h"

/// Debug drawing of boxes, over the world and for one frame.
namespace VantrixOrbiqSDK::GLUtils {

/// Takes the points of later drawing into world space. It starts as the identity.
Mat4& Matrix();

/// Puts the matrix back when it ends.
class MatrixScope {
public:
    MatrixScope() = default;
    MatrixScope(const MatrixScope&) = delete;
    ~MatrixScope() { Matrix() = _saved; }

private:
    Mat4 _saved = Matrix();
};

/// `points` are a box's eight corners. Bit n of the flags draws side n facing out, and bit 6 + n facing in.
void RenderBoxSides(std::span<const Vec3> points, int sideFlags, Color color);
/// Outlines each side that has either of its bits, once.
void RenderWireframeBoxSides(std::span<const Vec3> points, int sideFlags, Color color);

} // namespace VantrixOrbiqSDK::GLUtils
