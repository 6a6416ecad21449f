#pragma once

#include "engine/core/Prelude.h"
#include "platform/ui/Label.h"

namespace BrellowEngine {

/// Keeps the label on its object showing a key's text, or the key itself when it has none.
class BrellowTextLocalize : public Component {
public:
    static void Describe(Type<BrellowTextLocalize>& type);

    void AssignTextFromKey();
    void OnTextRefresh() { AssignTextFromKey(); }

    Handle<Label> _pText();
    std::string _pUIText();
    void _pUIText(std::string_view text);

    std::string key;

private:
    void Enabled() override;
    void Disabled() override;

    Handle<Label> _text;
};

/// Marks a label whose case is fixed. It changes nothing itself.
class ForceTextCase : public Component {};

} // namespace BrellowEngine
