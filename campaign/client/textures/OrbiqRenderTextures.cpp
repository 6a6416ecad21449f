/*
 * Creates and destroys render textures with fixed sampling settings, and reports both through
 * `LogIf` according to the shared `LogFlags`. A texture made here belongs to the caller until it
 * is passed to `DestroyRenderTexture`.
 */
#include "campaign/client/textures/OrbiqRenderTextures.h"

#include "campaign/client/Arguments.h"
#include "campaign/client/LogUtils.h"

namespace VantrixOrbiqSDK {
namespace {

void LogIf(OrbiqRenderTexturesLogFlags flag, std::string_view color, std::string_view action, const Texture& texture)
{
    // The message is built before the flag is tested, so the texture must be valid even with
    // logging off.
    LogUtils::ConditionalLog(OrbiqRenderTextures::LogFlags, flag, color, "OrbiqRenderTextures",
                             fmt::format("{} RenderTexture {}x{}.", action, texture.Width(), texture.Height()));
}

} // namespace

Handle<RenderTexture> OrbiqRenderTextures::CreateRenderTexture(int width, int height)
{
    const auto renderTexture = Asset::Create<RenderTexture>(width, height);
    renderTexture->SetWrap(ETextureWrap::CLAMP);
    renderTexture->SetFilter(ETextureFilter::BILINEAR);
    LogIf(OrbiqRenderTexturesLogFlags::Create, "#00FF00", "Created", *renderTexture);
    return renderTexture;
}

void OrbiqRenderTextures::DestroyRenderTexture(Handle<RenderTexture> renderTexture)
{
    RequireArgument(renderTexture, "renderTexture");
    // Logged before the destruction, because the message reads the texture's size.
    LogIf(OrbiqRenderTexturesLogFlags::Destroy, "#FF0000", "Destroying", *renderTexture);
    Destroy(renderTexture);
}

} // namespace VantrixOrbiqSDK
