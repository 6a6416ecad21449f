/*
 * Shows a text of terms in a popup that is already part of the scene. Created records the popup in
 * the static instance, and ShowInScene goes through that to Show, so it needs a popup that has
 * been created. Show and OnHidden send a matching pair of open and close events.
 */
#include "campaign/presentation/legacy/OrbiqTermsPopup.h"

#include "campaign/presentation/Presentation.h"
#include "platform/ui/Label.h"

namespace VantrixOrbiqSDK {

void OrbiqTermsPopup::Describe(Type<OrbiqTermsPopup>& type)
{
    type.Base<OrbiqPopup>();
    type.Field("landscapeTermsText", &OrbiqTermsPopup::landscapeTermsText);
    type.Field("portraitTermsText", &OrbiqTermsPopup::portraitTermsText);
}

void OrbiqTermsPopup::Created()
{
    OrbiqPopup::Created();
    // A popup created later takes the place of an earlier one.
    instance = this;
}

void OrbiqTermsPopup::ShowInScene(const std::string& terms, OnPopupClosed onClosed)
{
    if (instance)
        return instance->Show(terms, std::move(onClosed));
    Log::Error("OrbiqTerms pop-up not found. It should be included in the scene.");
    onClosed();
}

void OrbiqTermsPopup::Show(const std::string& terms, OnPopupClosed onClosed)
{
    OrbiqEvents::SendEvent(OrbiqEvent::OpenPopupContentEvent("OrbiqTermsPopup"));
    Show(std::move(onClosed));
    // Both layouts get the text, whichever of them is visible.
    SetText(landscapeTermsText, terms);
    SetText(portraitTermsText, terms);
}

void OrbiqTermsPopup::OnHidden()
{
    OrbiqEvents::SendEvent(OrbiqEvent::ClosePopupContentEvent("OrbiqTermsPopup"));
    OrbiqPopup::OnHidden();
}

} // namespace VantrixOrbiqSDK
