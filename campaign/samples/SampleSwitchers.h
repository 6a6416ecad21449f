#pragma once

#include "campaign/client/Prelude.h"
#include "platform/render/Orientation.h"
#include "platform/scene/Task.h"

namespace VantrixOrbiqSDK {

/// Makes the button on its object turn the screen, and load the sample's scene for that way up.
class SampleOrbiqOrientationSwitcher : public Component {
public:
    static void Describe(Type<SampleOrbiqOrientationSwitcher>& type);

    void SwitchOrientation();

private:
    void Created() override;
    /// A task, since it goes on after it has switched its own object off.
    static Task<> SwitchToScene(std::string sceneName, ScreenOrientation orientation);

    std::string _portraitSceneName = "DefaultSamplePortrait";
    std::string _landscapeSceneName = "DefaultSampleLandscape";
};

/// Loads another sample, in its variant for the screen's orientation.
class SampleOrbiqSceneSwitcher : public Component {
public:
    struct TargetSceneByOrientations {
        static void Describe(Type<TargetSceneByOrientations>& type);

        std::string TargetSceneName;
        std::vector<ScreenOrientation> Orientations;
    };

    static void Describe(Type<SampleOrbiqSceneSwitcher>& type);

    void SwitchScene();

private:
    void Created() override;
    std::vector<std::string> GetTargetSceneNames() const;
    std::optional<std::string> GetTargetSceneName() const;

    std::vector<TargetSceneByOrientations> _targetScenesByOrientations;
};

} // namespace VantrixOrbiqSDK
