#pragma once

#include "engine/ui/localisation/ProjectLocalisationFacade.h"
#include "game/Prelude.h"

namespace Velmor {

/// A record's text in the player's language, or its plain text when it names no key.
inline std::string RecordText(const std::string& node, const std::string& plainText)
{
    return node.empty() ? plainText : ProjectLocalisationFacade::GetLocalisedText(node);
}

} // namespace Velmor
