#include "engine/ui/localisation/BrellowTextLocalize.h"

#include "engine/ui/localisation/LocalisationFacade.h"

namespace BrellowEngine {

void BrellowTextLocalize::Describe(Type<BrellowTextLocalize>& type)
{
    type.Field("key", &BrellowTextLocalize::key);
}

void BrellowTextLocalize::Enabled()
{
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
    _pUIText(text.empty() ? key : text);
}

Handle<Label> BrellowTextLocalize::_pText()
{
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
    if (_pText() && _text->Text() != text)
        _text->SetText(text);
}

} // namespace BrellowEngine
