/*
 * Declares the component that ties a dropdown to the connection's environment and text fields to
 * its settings. It keeps no environment of its own: the connection holds the value, and the
 * widgets follow it.
 */
#pragma once

#include "campaign/client/api/OrbiqServerAPI.h"

namespace Platform {
class Dropdown;
class TextField;
class Toggle;
} // namespace Platform

namespace VantrixOrbiqSDK {

/// Switches the connection between its environments, and edits the settings of the two that have a server.
class SampleOrbiqEnvironmentSelector : public Component {
public:
    static void Describe(Type<SampleOrbiqEnvironmentSelector>& type);

    // The order sets the dropdown's indexes: Test is 0, Production 1 and LocalTest 2. Labels and
    // lookups both derive from this array, so a new entry needs no other list.
    static constexpr std::array Environments{OrbiqEnvironment::Test, OrbiqEnvironment::Production,
                                             OrbiqEnvironment::LocalTest};

    // Both overloads need a live connection, as neither checks for one.
    OrbiqEnvironment CurrentEnvironment() const;
    void CurrentEnvironment(OrbiqEnvironment environment);

    void OnEnvironmentSelected(int index);
    /// These do nothing in the simulation.
    void OnGameNameSet(const std::string& gameName);
    void OnApiKeySet(const std::string& apiKey);
    void OnCustomBaseUrlSet(const std::string& baseUrl);
    void OnAdvertisingIdSet(const std::string& advertisingId);

private:
    void Started() override;
    void LateTick() override;
    void UpdateConfig();
    // The pointer belongs to the connection and may be null, so fetch it afresh for each use.
    static OrbiqServerAPI* GetServerApi();
    static int GetEnvironmentIndex(OrbiqEnvironment environment);

    Handle<Dropdown> _environmentDropdown;
    Handle<Toggle> _configToggle;
    Handle<SceneObject> _configContainer;
    Handle<TextField> _gameNameInputField;
    Handle<TextField> _apiKeyInputField;
    Handle<TextField> _baseUrlInputField;
    Handle<TextField> _advertisingIdInputField;
};

} // namespace VantrixOrbiqSDK
