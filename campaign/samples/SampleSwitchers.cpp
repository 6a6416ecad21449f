/*
 * Two components that replace the current scene: one turns the screen and moves between a portrait
 * and a landscape scene, the other picks a scene to suit the present orientation. Both check at
 * creation that their scenes are in the build, and destroy their own object if not. Their switches
 * share an order: hide the current scene, destroy the connection, then start loading.
 */
#include "campaign/samples/SampleSwitchers.h"

#include "campaign/client/connection/OrbiqConnect.h"
#include "campaign/client/objects/SceneUtils.h"
#include "platform/scene/Scenes.h"
#include "platform/ui/Button.h"

namespace VantrixOrbiqSDK {
namespace {

void DeactivateScene()
{
    for (const Handle<SceneObject>& root : Scenes::Roots()) {
        // The roots can include objects of other scenes, so the name check limits the hiding to
        // the current one.
        if (root && root->SceneName() == Scenes::CurrentName())
            root->SetActive(false);
    }
}

/// The next scene brings a connection of its own.
void LoadWithoutConnection(const std::string& sceneName)
{
    // Destroys the whole object that owns the connection, before the load starts, so the old
    // connection does not meet the new one.
    if (const Handle<OrbiqConnect> connection = OrbiqConnect::instance())
        Destroy(&connection->Owner());
    Scenes::LoadAsync(sceneName);
}

} // namespace

void SampleOrbiqOrientationSwitcher::Describe(Type<SampleOrbiqOrientationSwitcher>& type)
{
    type.Field("_portraitSceneName", &SampleOrbiqOrientationSwitcher::_portraitSceneName);
    type.Field("_landscapeSceneName", &SampleOrbiqOrientationSwitcher::_landscapeSceneName);
}

void SampleOrbiqOrientationSwitcher::Created()
{
    if (!SceneUtils::AreScenesInBuild({_portraitSceneName, _landscapeSceneName})) {
        Log::Info("Portrait and Landscape scene are not in Build Settings. Destroying orientation switcher.");
        // Returns at once, so no click handler is attached to an object that is going away.
        return Destroy(&Owner());
    }
    const Handle<Button> button = GetComponent<Button>();
    button->OnClick.Clear();
    button->OnClick.Add(this, &SampleOrbiqOrientationSwitcher::SwitchOrientation);
}

void SampleOrbiqOrientationSwitcher::SwitchOrientation()
{
    // A current scene that is neither of the two also leads to the portrait one.
    if (Scenes::CurrentName() == _portraitSceneName)
        SwitchToScene(_landscapeSceneName, ScreenOrientation::LandscapeRight);
    else
        SwitchToScene(_portraitSceneName, ScreenOrientation::Portrait);
}

// A coroutine that outlives the call: the name comes by value, so its own copy is still there
// after the wait.
Task<> SampleOrbiqOrientationSwitcher::SwitchToScene(std::string sceneName, ScreenOrientation orientation)
{
    DeactivateScene();
    Orientation::Request(orientation);
    // A requested turn takes time, so loading waits until the screen reports the new orientation.
    co_await Until([orientation] { return Orientation::Current() == orientation; });
    LoadWithoutConnection(sceneName);
}

void SampleOrbiqSceneSwitcher::TargetSceneByOrientations::Describe(Type<TargetSceneByOrientations>& type)
{
    type.Field("TargetSceneName", &SampleOrbiqSceneSwitcher::TargetSceneByOrientations::TargetSceneName);
    type.Field("Orientations", &SampleOrbiqSceneSwitcher::TargetSceneByOrientations::Orientations);
}

void SampleOrbiqSceneSwitcher::Describe(Type<SampleOrbiqSceneSwitcher>& type)
{
    type.Field("_targetScenesByOrientations", &SampleOrbiqSceneSwitcher::_targetScenesByOrientations);
    type.Method("SwitchScene", &SampleOrbiqSceneSwitcher::SwitchScene);
}

void SampleOrbiqSceneSwitcher::Created()
{
    if (SceneUtils::AreScenesInBuild(GetTargetSceneNames()))
        return;
    Log::Info("Not all target scenes are in Build Settings. Destroying scene switcher.");
    Destroy(&Owner());
}

void SampleOrbiqSceneSwitcher::SwitchScene()
{
    const std::optional<std::string> sceneName = GetTargetSceneName();
    // Checked before anything is hidden, so without a match the current scene stays as it is.
    if (!sceneName)
        return Log::Warning("Target scene not found.");
    DeactivateScene();
    LoadWithoutConnection(*sceneName);
}

std::vector<std::string> SampleOrbiqSceneSwitcher::GetTargetSceneNames() const
{
    std::vector<std::string> names;
    // Collects the names of all entries, so a single missing scene is enough for Created to remove
    // the switcher.
    for (const TargetSceneByOrientations& target : _targetScenesByOrientations)
        names.push_back(target.TargetSceneName);
    return names;
}

std::optional<std::string> SampleOrbiqSceneSwitcher::GetTargetSceneName() const
{
    for (const TargetSceneByOrientations& target : _targetScenesByOrientations) {
        // The first matching entry wins: if two entries list Portrait, the earlier one supplies
        // the scene.
        if (std::ranges::count(target.Orientations, Orientation::Current()) > 0)
            return target.TargetSceneName;
    }
    return std::nullopt;
}

} // namespace VantrixOrbiqSDK
