/*
 * Ties the ad facade's settings to their resource name and offers the placement IDs in it as
 * choices for text fields that name a placement.
 */
#pragma once

#include "engine/lifecycle/expose/StringSetAttribute.h"
#include "engine/lifecycle/singletons/ResourceLoadedSettings.h"
#include "services/ads/AdFacade.h"

namespace BrellowEngine {

class AdFacadeSettings : public ResourceLoadedSettings<AdFacadeSettings, AdFacade::Settings> {
public:
    static constexpr std::string_view RESOURCE_NAME = "AdFacadeSettings";
    static constexpr std::string_view NO_PLACEMENT_ID = "(none)";

    /// The choices for a placement field; empty without the asset.
    static std::vector<std::string> GetPlacementIDsInEditor()
    {
        if (!Exists(RESOURCE_NAME))
            return {};
        // The "no placement" choice comes first, so placements A and B give "(none)", A, B. A
        // resource without placements still offers that one choice.
        std::vector ids{std::string(NO_PLACEMENT_ID)};
        for (const AdPlacementDefinition& placement : GetSettings(RESOURCE_NAME)._adPlacements)
            ids.push_back(placement._placementID);
        return ids;
    }
};

/// Marks a text field that names a placement.
class AdPlacementIDAttribute : public StringSetAttribute {
public:
    AdPlacementIDAttribute()
        : StringSetAttribute("AdFacadeSettings", "GetPlacementIDsInEditor", &AdFacadeSettings::GetPlacementIDsInEditor)
    {}
};

} // namespace BrellowEngine
