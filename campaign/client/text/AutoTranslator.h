#pragma once

#include "campaign/client/Prelude.h"
#include "platform/ui/Label.h"

namespace VantrixOrbiqSDK {

/// Fills the label on its object from the text table each time it is enabled, and only then.
class AutoTranslator : public Component {
public:
    static void Describe(Type<AutoTranslator>& type);

    /// Where content wrote the key, as "templates/campaign/parts/email_form.yaml:6": the line that gives the value,
    /// through any template parameters. Empty for a key that content did not write.
    const std::string& KeyWrittenAt() const { return _keyWrittenAt; }

    std::string textKey;

protected:
    void Created() override;
    void Enabled() override;

private:
    Handle<Label> _textField;
    std::string _keyWrittenAt;
};

} // namespace VantrixOrbiqSDK
