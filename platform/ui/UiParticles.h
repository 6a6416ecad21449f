#pragma once

#include "platform/render/ParticleSystem.h"
#include "platform/ui/Graphic.h"

namespace Platform {

/// Shows the particle system on its object as part of the canvas, in its turn, masked and faded with the rest.
/// The system's lengths are then canvas units.
class UiParticles final : public Graphic {
public:
    UiParticles() : Graphic(Color::White, false) {}

    void Paint(Painter& painter) override;

private:
    void Created() override;

    Handle<ParticleSystem> _system;
    std::vector<Vertex> _vertices;
};

} // namespace Platform
