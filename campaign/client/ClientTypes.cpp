/*
 * Registers the client's own types and its texture transition shader by one call, which has to
 * come before anything looks them up.
 */
#include "campaign/client/ClientTypes.h"

#include "campaign/client/connection/OrbiqConnectInternal.h"
#include "campaign/client/geometry/OrbiqSubMeshExtractor.h"
#include "campaign/client/impressions/OrbiqInGameAdImpressionEventHandler.h"
#include "campaign/client/objects/OrbiqGameObjectPool.h"
#include "campaign/client/text/AutoTranslator.h"
#include "campaign/client/text/TextBible.h"
#include "campaign/client/textures/OrbiqTextureTransitionUtils.h"

namespace VantrixOrbiqSDK {

void RegisterCampaignClientTypes()
{
    Types::Register<AutoTranslator, OrbiqConnectInternal, OrbiqGameObjectPool, OrbiqInGameAdImpressionEventHandler,
                    OrbiqSubMeshExtractor, TextBible>();
    // The name comes from the constant in OrbiqTextureTransitionUtils, so a change there carries
    // over to this definition.
    Shader::Define(OrbiqTextureTransitionUtils::TextureTransitionShaderName, EShading::TRANSITION);
}

} // namespace VantrixOrbiqSDK
