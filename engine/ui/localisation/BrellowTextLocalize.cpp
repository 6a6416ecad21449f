/*
 * Fills the label when the component is enabled, then again on each refresh event until it is
 * disabled. The text comes from the facade, and an empty answer makes the label show the key and
 * ReportMissingText log it.
 */
#include "engine/ui/localisation/BrellowTextLocalize.h"

#include "engine/ui/localisation/LocalisationFacade.h"
#include "engine/ui/localisation/TextKey.h"
#include "platform/base/DevelopmentChecks.h"

#include <unordered_set>

namespace BrellowEngine {

namespace {

/// Those logged already: each is said once a run, however many labels show it and however often they refresh.
std::unordered_set<std::string>& ReportedKeys()
{
    static std::unordered_set<std::string> keys;
    return keys;
}

} // namespace

void BrellowTextLocalize::Describe(Type<BrellowTextLocalize>& type)
{
    type.Field("key", &BrellowTextLocalize::key).Mark(TextKey());
    type.FieldWrittenAt("key", &BrellowTextLocalize::_keyWrittenAt);
}

void BrellowTextLocalize::Enabled()
{
    // A refresh raised while the component was disabled has passed it by, so the text is fetched
    // anew here.
    AssignTextFromKey();
    LocalisationFacade::_pOnTextRefresh.Add(this, &BrellowTextLocalize::OnTextRefresh);
}

void BrellowTextLocalize::Disabled()
{
    LocalisationFacade::_pOnTextRefresh.Remove(this, &BrellowTextLocalize::OnTextRefresh);
}

void BrellowTextLocalize::AssignTextFromKey()
{
    if (key.empty())
        return;
    const std::string text = LocalisationFacade::Instance()->GetString(key);
    if (text.empty())
        ReportMissingText();
    _pUIText(text.empty() ? key : text);
}

void BrellowTextLocalize::ReportMissingText() const
{
    // With checks off the key is not even recorded. Otherwise insert gives false for a key that is
    // in the set already, which ends the second report.
    if (!DevelopmentChecks::AreOn() || !ReportedKeys().insert(key).second)
        return;
    const std::string written = _keyWrittenAt.empty() ? "" : fmt::format(" (written in {})", _keyWrittenAt);
    Log::Warning("[BrellowTextLocalize] there is no text {}, which the label at '{}'{} asks for: it shows the key", key,
                 Owner().Path(), written);
}

Handle<Label> BrellowTextLocalize::_pText()
{
    // Looked up on first use, and again on each call for as long as no label is found.
    if (!_text)
        _text = GetComponent<Label>();
    return _text;
}

std::string BrellowTextLocalize::_pUIText()
{
    return _pText() ? _text->Text() : "";
}

void BrellowTextLocalize::_pUIText(std::string_view text)
{
    // _pText() must come first, since it fills _text for the rest of the condition.
    if (_pText() && _text->Text() != text)
        _text->SetText(text);
}

} // namespace BrellowEngine
