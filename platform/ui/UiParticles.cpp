/*
 * Takes the particle system of its object away from the cameras and hands its triangles to the
 * painter whenever the canvas paints this graphic.
 */
#include "platform/ui/UiParticles.h"

#include "platform/render/Texture.h"
#include "platform/ui/paint/Painter.h"

namespace Platform {

void UiParticles::Created()
{
    Graphic::Created();
    _system = Owner().GetOrAddComponent<ParticleSystem>();
    _system->local = true;
    _system->isDrawnByCameras = false;
}

void UiParticles::Paint(Painter& painter)
{
    static Handle<Texture> white;
    if (!_system || _system->ParticleCount() == 0)
        return;
    if (!white)
        white = Asset::Create<Texture>(1, 1, Color::White);

    _vertices.clear();
    _system->AppendTriangles(Mat4(1), Math::Right, Math::Up, _vertices);
    const auto corner = [this](size_t i) {
        return Painter::Point{_vertices[i].position, {}, _vertices[i].color.ToColor() * GetColor()};
    };
    // Three vertices make a triangle, so the count must be a multiple of three.
    for (size_t i = 0; i < _vertices.size(); i += 3)
        painter.DrawConvex(std::array{corner(i), corner(i + 1), corner(i + 2)}, white.Get());
}

} // namespace Platform
