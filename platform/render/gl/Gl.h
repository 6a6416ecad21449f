#pragma once

// For the platform's own drawing code only. Everything here needs a current context, so call it from a draw hook.

#include "platform/base/Math.h"

#include <GLES3/gl3.h>
#include <string_view>

namespace Platform {
class Texture;
}

namespace Platform::Gl {

/// Compiles and links two GLSL ES 3.00 sources, given without their version and precision lines.
/// Throws std::runtime_error with the compiler's message. The program lives as long as the context.
GLuint BuildProgram(std::string_view vertexSource, std::string_view fragmentSource);

/// Binds the texture to a unit, uploading it first when it has changed; none binds plain white.
/// Texels are RGBA with straight alpha, and v = 0 is the bottom row.
void BindTexture(const Texture* texture, int unit = 0);

/// Rises with each new context. Names made under an earlier number are gone and must be made again.
int ContextNumber();

/// Adds one draw call to the frame's statistics.
void CountDraw(int triangles);

/// Whether the context draws on the processor.
bool IsSoftware();

} // namespace Platform::Gl
