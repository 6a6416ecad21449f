#pragma once

#include "platform/render/TriangleList.h"

namespace Platform {

/// The same solid with fewer triangles: corners that share a place and a look are joined, and edges are folded away
/// for as long as no surface moves by more than `error` of the solid's size. Faces stay flat, and the edges between
/// colours stay where they are, so that windows, stripes and eyes keep their shape.
TriangleList Simplified(const TriangleList& triangles, float error);

} // namespace Platform
