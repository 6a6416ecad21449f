#pragma once

#include <span>
#include <string>

namespace Platform {

/// How much the renderer spends on a frame. The levels are "Low", "Medium" and "High", which is the default.
class Quality {
public:
    static std::span<const std::string> LevelNames();
    static int Level();

    /// Sets shadows and anti-aliasing to the level's own. Throws std::out_of_range for an unknown level.
    static void SetLevel(int level);

    static bool HasShadows();

    /// Samples for each pixel, 0 for none. A window drawn without a GPU ignores it; screenshots are always smooth.
    static int AntiAliasing();
    static void SetAntiAliasing(int samples);

    /// The triangles that one camera's view of the world may cost. Beyond it the smallest things on the screen are
    /// drawn in their far versions, as many as it takes.
    static int TriangleBudget();
    static void SetTriangleBudget(int triangles);

    static bool VerticalSync();
    static void SetVerticalSync(bool on);
};

} // namespace Platform
