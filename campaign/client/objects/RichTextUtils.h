#pragma once

#include "campaign/client/Arguments.h"
#include "campaign/client/Prelude.h"
#include "platform/ui/TextField.h"

namespace VantrixOrbiqSDK::RichTextUtils {

/// Shows the new text from its start, wherever the old one had been scrolled to.
inline void SetTextAndResetField(Handle<TextField> inputField, std::string_view text)
{
    RequireArgument(inputField, "inputField");
    inputField->SetText(text);
    inputField->ResetView();
}

} // namespace VantrixOrbiqSDK::RichTextUtils
