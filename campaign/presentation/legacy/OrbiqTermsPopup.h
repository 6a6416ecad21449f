#pragma once

#include "campaign/presentation/legacy/OrbiqPopup.h"

namespace Platform {
class Label;
}

namespace VantrixOrbiqSDK {

class OrbiqTermsPopup : public OrbiqPopup {
public:
    static void Describe(Type<OrbiqTermsPopup>& type);

    /// The scene's one.
    inline static Handle<OrbiqTermsPopup> instance;
    /// Without an instance it logs an error, and calls back at once.
    static void ShowInScene(const std::string& terms, OnPopupClosed onClosed);

    using OrbiqPopup::Show;
    virtual void Show(const std::string& terms, OnPopupClosed onClosed);
    void OnHidden() override;

protected:
    void Created() override;

private:
    Handle<Label> landscapeTermsText, portraitTermsText;
};

} // namespace VantrixOrbiqSDK
