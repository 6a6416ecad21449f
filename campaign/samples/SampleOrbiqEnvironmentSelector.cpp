/*
 * Connects a dropdown and a group of text fields to the live connection. A choice in the dropdown
 * sets the connection's environment and refreshes the fields, while LateTick carries changes made
 * elsewhere back to the dropdown. Edits are written straight into the connection's config or its
 * server API object. GetServerApi is the gate for these: it gives null when the connection has no
 * server API, and then edits are dropped and the settings hidden.
 */
#include "campaign/samples/SampleOrbiqEnvironmentSelector.h"

#include "campaign/client/connection/OrbiqConnect.h"
#include "campaign/client/connection/OrbiqConnectInternal.h"
#include "campaign/client/objects/RichTextUtils.h"
#include "campaign/presentation/Presentation.h"
#include "platform/ui/Dropdown.h"
#include "platform/ui/TextField.h"
#include "platform/ui/Toggle.h"

namespace VantrixOrbiqSDK {

using Selector = SampleOrbiqEnvironmentSelector;

void Selector::Describe(Type<Selector>& type)
{
    type.Field("_environmentDropdown", &Selector::_environmentDropdown);
    type.Field("_configToggle", &Selector::_configToggle);
    type.Field("_configContainer", &Selector::_configContainer);
    type.Field("_gameNameInputField", &Selector::_gameNameInputField);
    type.Field("_apiKeyInputField", &Selector::_apiKeyInputField);
    type.Field("_baseUrlInputField", &Selector::_baseUrlInputField);
    type.Field("_advertisingIdInputField", &Selector::_advertisingIdInputField);
    type.Method("OnGameNameSet", &Selector::OnGameNameSet);
    type.Method("OnApiKeySet", &Selector::OnApiKeySet);
    type.Method("OnCustomBaseUrlSet", &Selector::OnCustomBaseUrlSet);
    type.Method("OnAdvertisingIdSet", &Selector::OnAdvertisingIdSet);
}

void Selector::Started()
{
    std::vector<std::string> names;
    // Adds the names in the order of Environments, so an index in the dropdown is also an index in
    // that array.
    for (const OrbiqEnvironment environment : Environments)
        names.push_back(EnumName(environment));
    _environmentDropdown->SetOptions(std::move(names));
    _environmentDropdown->OnChanged.Clear();
    _environmentDropdown->OnChanged.Add(this, &Selector::OnEnvironmentSelected);
    _environmentDropdown->SetIndex(GetEnvironmentIndex(CurrentEnvironment()));
    _advertisingIdInputField->OnEndEdit.Add(this, &Selector::OnAdvertisingIdSet);
    UpdateConfig();
}

void Selector::LateTick()
{
    // The connection can be gone while this component still ticks, for instance when a scene
    // switcher has destroyed it before loading the next scene.
    if (!OrbiqConnect::instance())
        return;
    // Sets the index just when it differs, so an unchanged environment does not touch the
    // dropdown.
    if (const int index = GetEnvironmentIndex(CurrentEnvironment()); index != _environmentDropdown->Index())
        _environmentDropdown->SetIndex(index);
}

OrbiqEnvironment Selector::CurrentEnvironment() const
{
    return OrbiqConnect::instance()->environment();
}

void Selector::CurrentEnvironment(OrbiqEnvironment environment)
{
    OrbiqConnect::instance()->environment(environment);
}

void Selector::OnEnvironmentSelected(int index)
{
    // Index 1 selects Production. A negative index becomes a huge size_t in the cast, so at()
    // throws instead of reading outside the array.
    CurrentEnvironment(Environments.at(static_cast<size_t>(index)));
    UpdateConfig();
}

void Selector::OnGameNameSet(const std::string& gameName)
{
    // The check also covers baseInstance, because GetServerApi returns null when there is no
    // connection.
    if (GetServerApi())
        OrbiqConnectInternal::baseInstance->Config().GameName = gameName;
}

void Selector::OnApiKeySet(const std::string& apiKey)
{
    if (OrbiqServerAPI* api = GetServerApi())
        api->ApiKey = apiKey;
}

void Selector::OnCustomBaseUrlSet(const std::string& baseUrl)
{
    if (OrbiqServerAPI* api = GetServerApi())
        api->BaseUrl = baseUrl;
}

void Selector::OnAdvertisingIdSet(const std::string& advertisingId)
{
    if (GetServerApi())
        OrbiqConnectInternal::baseInstance->Config().AdvertisingId = advertisingId;
}

void Selector::UpdateConfig()
{
    const OrbiqServerAPI* api = GetServerApi();
    SetActive(_configToggle, api != nullptr);
    // The fields need both a server API and a switched-on toggle; without an API the toggle is not
    // even read.
    SetActive(_configContainer, api && _configToggle->IsOn());
    if (!api)
        return;
    const OrbiqConnectConfig& config = OrbiqConnectInternal::baseInstance->Config();
    RichTextUtils::SetTextAndResetField(_gameNameInputField, config.GameName);
    RichTextUtils::SetTextAndResetField(_apiKeyInputField, api->ApiKey);
    RichTextUtils::SetTextAndResetField(_baseUrlInputField, api->BaseUrl);
    RichTextUtils::SetTextAndResetField(_advertisingIdInputField, config.AdvertisingId);
}

OrbiqServerAPI* Selector::GetServerApi()
{
    const auto connection = OrbiqConnectInternal::baseInstance;
    // The cast to a pointer yields null, not an exception, when the connection runs on another
    // kind of API.
    return connection ? dynamic_cast<OrbiqServerAPI*>(&connection->GetAPI()) : nullptr;
}

int Selector::GetEnvironmentIndex(OrbiqEnvironment environment)
{
    const auto found = std::ranges::find(Environments, environment);
    // LocalTest gives 2, its distance from the start of the array; an environment that is not
    // listed gives -1.
    return found == Environments.end() ? -1 : static_cast<int>(found - Environments.begin());
}

} // namespace VantrixOrbiqSDK
