#pragma once

#include "campaign/client/Prelude.h"
#include "platform/ui/Label.h"

namespace VantrixOrbiqSDK {

/// Fills the label on its object from the text table each time it is enabled, and only then.
class AutoTranslator : public Component {
public:
    static void Describe(Type<AutoTranslator>& type);

    std::string textKey;

protected:
    void Created() override;
    void Enabled() override;

private:
    Handle<Label> _textField;
};

} // namespace VantrixOrbiqSDK
