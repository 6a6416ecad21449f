/*
 * Keeps the current quality settings in globals that the setters change and the getters read back.
 * SetLevel copies a row of the level table; SetAntiAliasing then edits that copy, so the table and
 * the reported level stay as they were.
 */
#include "platform/render/Quality.h"

#include <array>

namespace Platform {

namespace {

struct Settings {
    bool shadows;
    int samples;
};

constexpr std::array<Settings, 3> LEVELS{{{false, 0}, {true, 0}, {true, 4}}};

int currentLevel = LEVELS.size() - 1;
Settings settings = LEVELS.back();
bool verticalSync = true;
/// What the fullest view of a park may cost without a GPU, less what its screens, shadows and particles take.
int triangleBudget = 50000;

} // namespace

std::span<const std::string> Quality::LevelNames()
{
    static const std::array<std::string, LEVELS.size()> names{"Low", "Medium", "High"};
    return names;
}

int Quality::Level()
{
    return currentLevel;
}

void Quality::SetLevel(int level)
{
    // The lookup comes first: for an index such as 3, `at` throws before either value has changed,
    // so level and settings stay in step.
    settings = LEVELS.at(level);
    currentLevel = level;
}

bool Quality::HasShadows()
{
    return settings.shadows;
}

int Quality::AntiAliasing()
{
    return settings.samples;
}

void Quality::SetAntiAliasing(int samples)
{
    settings.samples = std::max(samples, 0);
}

int Quality::TriangleBudget()
{
    return triangleBudget;
}

void Quality::SetTriangleBudget(int triangles)
{
    triangleBudget = std::max(triangles, 0);
}

bool Quality::VerticalSync()
{
    return verticalSync;
}

void Quality::SetVerticalSync(bool on)
{
    verticalSync = on;
}

} // namespace Platform
