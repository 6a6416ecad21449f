/*
 * Finds the label once at creation, then writes the text for `textKey` into it at each enabling,
 * so a later change of key or language shows only after the next one.
 */
#include "campaign/client/text/AutoTranslator.h"

#include "campaign/client/text/TextBible.h"

namespace VantrixOrbiqSDK {

void AutoTranslator::Describe(Type<AutoTranslator>& type)
{
    type.Field("textKey", &AutoTranslator::textKey).Mark(TranslationKey());
    type.FieldWrittenAt("textKey", &AutoTranslator::_keyWrittenAt);
}

void AutoTranslator::Created()
{
    _textField = GetComponent<Label>();
    if (!_textField)
        Log::Warning(Name() + " is missing the text component.");
}

void AutoTranslator::Enabled()
{
    if (_textField)
        _textField->SetText(TextBible::GetTranslation(textKey));
}

} // namespace VantrixOrbiqSDK
