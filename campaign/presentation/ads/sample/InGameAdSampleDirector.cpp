/*
 * Drives the sample scene: a load takes the user id from the input field, and its answer updates
 * the field, the status text and the impression user before the groups are configured. The loader
 * only builds textures, so showing them is left to this step.
 */
#include "campaign/presentation/ads/sample/InGameAdSampleDirector.h"

#include "campaign/presentation/ads/surfaces/OrbiqInGameAdGroup.h"
#include "platform/scene/Scenes.h"

namespace VantrixOrbiqSDK {

using Director = InGameAdSampleDirector;

void Director::Describe(Type<Director>& type)
{
    type.Field("_userIdInputField", &Director::_userIdInputField);
    type.Field("_statusText", &Director::_statusText);
    type.Field("_adLoader", &Director::_adLoader);
    type.Field("_impressionCamera", &Director::_impressionCamera);
    type.Method("OnLoadInGameAds", &Director::OnLoadInGameAds);
    type.Method("OnUserIDDone", &Director::OnUserIDDone);
    type.Method("OnUserIDUpdated", &Director::OnUserIDUpdated);
}

void Director::Created()
{
    _statusText->SetText("No in-game ads loaded.");
    OrbiqInGameAds::SetImpressionCamera(_impressionCamera);
}

void Director::OnLoadInGameAds()
{
    _statusText->SetText("Loading in-game ads...");
    _adLoader->LoadInGameAds(_userIdInputField->Text(), {"TestLandscape", "TestSquare", "TestProgrammatic"},
                             {this, &Director::OnLoaded});
}

void Director::OnLoaded(const OptionalText& userId, bool success)
{
    // The id comes from the answer and may differ from the one typed in.
    _userIdInputField->SetText(userId.value_or(""));
    OrbiqInGameAds::SetImpressionUserId(userId);
    _statusText->SetText(success ? "Loaded in-game ads successfully." : "Loading in-game ads failed.");
    // Runs after a failure too, because a load destroys the previous textures before it sends its
    // request.
    for (const Handle<OrbiqInGameAdGroup> group : Scenes::FindComponents<OrbiqInGameAdGroup>())
        group->Configure();
}

} // namespace VantrixOrbiqSDK
