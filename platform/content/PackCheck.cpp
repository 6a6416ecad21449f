#include "platform/content/PackCheck.h"

#include "platform/content/ContentPack.h"
#include "platform/content/ObjectReader.h"
#include "platform/scene/Destruction.h"
#include "platform/scene/Scenes.h"

namespace Platform {

void CheckContentPack()
{
    if (Scenes::Names().empty())
        throw ContentError(ContentPack::Root().string() + ": there is no content pack here");

    for (const std::string& file : ContentPack::List("."))
        if (constexpr std::string_view YAML = ".yaml"; file.ends_with(YAML))
            ContentNode::Load(file.substr(0, file.size() - YAML.size()));

    for (const std::string& scene : Scenes::Names()) {
        for (SceneObject* root : BuildObjects(PlanScene(scene)))
            Destroy(root);
        Destruction::EndFrame();
    }
}

} // namespace Platform
