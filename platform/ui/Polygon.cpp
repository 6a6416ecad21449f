#include "platform/ui/Polygon.h"

#include "platform/ui/paint/Painter.h"

namespace Platform {
namespace {

constexpr float DegreesPerEdge = 3;

std::vector<Handle<Polygon>> enabledPolygons;

float Cross(Vec2 a, Vec2 b)
{
    return a.x * b.y - a.y * b.x;
}

} // namespace

void Polygon::Describe(Type<Polygon>& type)
{
    type.Base<Graphic>();
    type.Field("points", &Polygon::_points);
    type.Setter<Vec4>("sector", &Polygon::SetSector);
}

void Polygon::Enabled()
{
    enabledPolygons.push_back(this);
}

void Polygon::Disabled()
{
    std::erase(enabledPolygons, Handle(this));
}

void Polygon::SetSector(Vec4 sector)
{
    const int edges = Math::Clamp(Math::CeilToInt(std::abs(sector.w - sector.z) / DegreesPerEdge), 1, 120);
    _points.resize(2 * (edges + 1));
    for (int i = 0; i <= edges; ++i) {
        const float angle = Math::Lerp(sector.z, sector.w, static_cast<float>(i) / edges) * Math::DegToRad;
        const Vec2 outwards(std::sin(angle), std::cos(angle));
        _points[i] = outwards * sector.y;
        _points[_points.size() - 1 - i] = outwards * sector.x;
    }
}

Handle<Polygon> Polygon::Raycast(Vec2 origin, Vec2 direction, float maxDistance)
{
    Handle<Polygon> nearest;
    for (const Handle<Polygon>& polygon : enabledPolygons) {
        const std::optional<float> distance = polygon->DistanceAlong(origin, Math::Normalize(direction));
        if (distance && *distance < maxDistance) {
            maxDistance = *distance;
            nearest = polygon;
        }
    }
    return nearest;
}

std::optional<float> Polygon::DistanceAlong(Vec2 origin, Vec2 direction) const
{
    std::optional<float> nearest;
    bool holdsOrigin = false;
    for (size_t i = 0; i < _points.size(); ++i) {
        const Vec2 a = Vec2(Owner().ToWorldPoint({_points[i], 0})) - origin;
        const Vec2 b = Vec2(Owner().ToWorldPoint({_points[(i + 1) % _points.size()], 0})) - origin;
        const float sideA = Cross(direction, a);
        const float sideB = Cross(direction, b);
        if ((sideA > 0) == (sideB > 0))
            continue;
        const float distance = glm::dot(direction, Math::Lerp(a, b, sideA / (sideA - sideB)));
        if (distance < 0)
            continue;
        holdsOrigin = !holdsOrigin;
        nearest = std::min(distance, nearest.value_or(distance));
    }
    return holdsOrigin ? 0 : nearest;
}

void Polygon::Paint(Painter& painter)
{
    painter.DrawPolygon(_points, GetColor());
}

} // namespace Platform
