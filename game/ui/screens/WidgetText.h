#pragma once

#include "game/Prelude.h"
#include "platform/ui/Label.h"

/// What the overlays write on their labels. A label that the layout leaves out is skipped.
namespace Velmor::Widgets {

void SetText(Handle<Label> label, std::string_view text);
/// A price is white, or red when the player cannot pay it.
void ColourPrice(Handle<Label> price, bool isAffordable);
/// The key's text, with the value in place of the mark.
std::string Phrase(std::string_view key, std::string_view mark, std::string_view value);

} // namespace Velmor::Widgets
