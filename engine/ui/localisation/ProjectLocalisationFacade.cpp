/*
 * Fetches a text from the facade and turns its colour tags into rich-text markup.
 */
#include "engine/ui/localisation/ProjectLocalisationFacade.h"

#include "engine/ui/localisation/LocalisationFacade.h"
#include "engine/ui/widgets/UIData.h"
#include "platform/base/Text.h"

namespace BrellowEngine {

namespace {

// Colour opens inside bold, so it also closes first. A tag that does not occur leaves the text as
// it is, which lets the two calls be nested.
std::string Highlight(std::string_view text, std::string_view tag, Color colour)
{
    const std::string opened =
        Text::Replace(text, fmt::format("<{}>", tag), fmt::format("<b><#{}>", colour.ToHexRgba()));
    return Text::Replace(opened, fmt::format("</{}>", tag), "</color></b>");
}

} // namespace

std::string ProjectLocalisationFacade::GetLocalisedText(std::string_view node)
{
    const std::string text = LocalisationFacade::Instance()->GetString(node);
    if (text.empty())
        return std::string(node);
    return Highlight(Highlight(text, "blue", UIData::_pAreaTextColour()), "green", UIData::_pMoneyTextColour());
}

} // namespace BrellowEngine
