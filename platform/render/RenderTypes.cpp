#include "platform/render/RenderTypes.h"

#include "platform/render/CullingGroup.h"
#include "platform/render/Light.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/Model.h"
#include "platform/render/ParticleSystem.h"
#include "platform/render/Renderer.h"
#include "platform/render/Window.h"
#include "platform/scene/Application.h"
#include "platform/scene/FrameLoop.h"

namespace Platform {

namespace {

void Cull()
{
    CullingGroup::UpdateAll();
    static std::vector<Handle<Camera>> cameras;
    Camera::All(cameras);
    for (const Handle<Camera>& camera : cameras) {
        if (camera)
            Drawable::RaiseWillDraw(*camera);
    }
}

} // namespace

void RegisterRenderTypes()
{
    Types::Register<Attachment, Camera, Light, Material, Mesh, MeshRenderer, Model, ModelAsset, ParticleSystem,
                    RenderTexture, Texture>();
    FrameLoop::AddSystem(EFramePhase::MOTION, &ParticleSystem::AdvanceAll);
    FrameLoop::AddSystem(EFramePhase::CULLING, &Cull);
    // What a frame asked for stays until the next begins, so that a screenshot or a repaint between them shows it.
    FrameLoop::AddSystem(EFramePhase::INPUT, &Renderer::BeginFrame);
    Application::OnEnded.Add(&Window::Close);
}

} // namespace Platform
