#pragma once

#include "campaign/presentation/ads/OrbiqInGameAdLoader.h"
#include "platform/ui/Label.h"
#include "platform/ui/TextField.h"

namespace VantrixOrbiqSDK {

/// Runs the sample scene of in-game ads: loads the ads of the user who is typed in, and puts them on the boards.
class InGameAdSampleDirector : public Component {
public:
    static void Describe(Type<InGameAdSampleDirector>& type);

    void OnLoadInGameAds();
    void OnUserIDDone(const std::string& userID) { OrbiqInGameAds::SetImpressionUserId(userID); }
    void OnUserIDUpdated(const std::string& userID) { OrbiqInGameAds::SetImpressionUserId(userID); }

private:
    void Created() override;
    void Destroyed() override { OrbiqInGameAds::SetImpressionCamera(nullptr); }

    void OnLoaded(const OptionalText& userId, bool success);

    Handle<TextField> _userIdInputField;
    Handle<Label> _statusText;
    Handle<OrbiqInGameAdLoader> _adLoader;
    Handle<Camera> _impressionCamera;
};

} // namespace VantrixOrbiqSDK
