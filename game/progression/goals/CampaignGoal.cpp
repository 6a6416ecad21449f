/*
 * Describes a campaign goal to the type system and builds its name and description, localised
 * where a text node is set.
 */
#include "game/progression/goals/CampaignGoal.h"

#include "engine/ui/localisation/LocalisationFacade.h"
#include "engine/ui/localisation/TextKey.h"
#include "platform/base/Text.h"

namespace Velmor {

void CampaignGoal::Describe(Type<CampaignGoal>& type)
{
    type.Base<ScriptableObjectWithId>();
    type.Field("_type", &CampaignGoal::_type);
    type.Field("_name", &CampaignGoal::_name);
    type.Field("_nameNode", &CampaignGoal::_nameNode).Mark(TextKey());
    type.Field("_description", &CampaignGoal::_description);
    type.Field("_descriptionNode", &CampaignGoal::_descriptionNode).Mark(TextKey());
    type.Field("_target", &CampaignGoal::_target);
}

std::string CampaignGoal::Localised(const std::string& node, const std::string& fallback) const
{
    if (node.empty())
        return fallback;
    const std::string text = LocalisationFacade::Instance()->GetString(node);
    // A node without a translation shows its own key. With a target of 20, "Serve {X}" becomes
    // "Serve 20".
    return Text::Replace(text.empty() ? node : text, "{X}", Text::From(_target));
}

} // namespace Velmor
