#include "game/ui/screens/WidgetText.h"

#include "engine/ui/localisation/ProjectLocalisationFacade.h"
#include "platform/base/Text.h"

namespace Velmor::Widgets {

void SetText(Handle<Label> label, std::string_view text)
{
    if (label)
        label->SetText(text);
}

void ColourPrice(Handle<Label> price, bool isAffordable)
{
    // Pale enough to be read on a green or violet button.
    const Color red = Color::FromRgb(0xFF9A90);
    if (price)
        price->SetColor(isAffordable ? Color::White : red);
}

std::string Phrase(std::string_view key, std::string_view mark, std::string_view value)
{
    return Text::Replace(ProjectLocalisationFacade::GetLocalisedText(key), mark, value);
}

} // namespace Velmor::Widgets
