/*
 * Turns the forms set on a shape into one list of world-space triangles for the bake. Outlines and
 * lines become solids of which only the upward faces are kept, while a model gives all its
 * triangles. The forms add up, and one that is unset or too small adds nothing.
 */
#include "platform/navigation/NavShape.h"

#include "platform/render/Model.h"
#include "platform/render/models/Solids.h"

namespace Platform {
namespace {

constexpr int DISC_SIDES = 20;

void AddUpwardFaces(const Solids::Faces& faces, Vec3 offset, std::vector<Vec3>& triangles)
{
    for (const Solids::Face& face : faces) {
        // Cuts the face into a fan around its first corner: five corners give 0 1 2, 0 2 3 and 0 3
        // 4. Sides and undersides give nothing.
        for (size_t i = 2; i < face.size() && Solids::NormalOf(face).y > 0; ++i) {
            for (const size_t corner : {size_t{0}, i - 1, i})
                triangles.push_back(face[corner].position + offset);
        }
    }
}

void AddOutline(Solids::Outline outline, Vec3 center, std::vector<Vec3>& triangles)
{
    // The shift down by one makes up for the extrusion's height of 1, so the top lies level with
    // the center.
    AddUpwardFaces(Solids::Extrude(std::move(outline), 1, 0, 0, false), center + Math::Down, triangles);
}

void AddModel(const ModelAsset& model, std::vector<Vec3>& triangles)
{
    for (const Piece& piece : model.GetShape().pieces) {
        // Steep faces are kept here: the bake drops them from ground, but uses them when the model
        // is an obstacle.
        for (const uint32_t index : piece.triangles->indices)
            triangles.push_back(piece.triangles->vertices[index].position);
    }
}

} // namespace

void NavShape::Describe(Type<NavShape>& type)
{
    type.Field("area", &NavShape::_area);
    type.Field("overObstacles", &NavShape::_overObstacles);
    type.Field("center", &NavShape::_center);
    type.Field("size", &NavShape::_size);
    type.Field("radius", &NavShape::_radius);
    type.Field("outline", &NavShape::_outline);
    type.Field("line", &NavShape::_line);
    type.Field("width", &NavShape::_width);
    type.Field("fromModel", &NavShape::_fromModel);
}

NavPatch NavShape::ToPatch() const
{
    NavPatch patch{{}, _area, _overObstacles};
    // A size of (4, 2) gives corners from (-2, -1) to (2, 1).
    if (const Vec2 half = _size / 2.f; half.x > 0 && half.y > 0)
        AddOutline({-half, {-half.x, half.y}, half, {half.x, -half.y}}, _center, patch.triangles);
    if (_radius > 0)
        AddOutline(Solids::Circle(Vec2(_radius), DISC_SIDES), _center, patch.triangles);
    if (_outline.size() >= 3)
        AddOutline(_outline, _center, patch.triangles);
    if (_line.size() >= 2)
        AddUpwardFaces(Solids::Ribbon(_line, _width, 0, false), _center, patch.triangles);
    if (const Handle<Model> model = _fromModel ? GetComponent<Model>() : nullptr; model && model->GetModel())
        AddModel(*model->GetModel(), patch.triangles);

    // Comes after all the forms, which add their points in the object's space.
    for (Vec3& point : patch.triangles)
        point = Owner().ToWorldPoint(point);
    return patch;
}

} // namespace Platform
