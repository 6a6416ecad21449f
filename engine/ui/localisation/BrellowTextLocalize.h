#pragma once

#include "engine/core/Prelude.h"
#include "platform/ui/Label.h"

namespace BrellowEngine {

/// Keeps the label on its object showing a key's text, or the key itself when it has none. While development checks
/// are on, the first label to show a key that has no text logs it, with the place that asks for it.
class BrellowTextLocalize : public Component {
public:
    static void Describe(Type<BrellowTextLocalize>& type);

    void AssignTextFromKey();
    void OnTextRefresh() { AssignTextFromKey(); }

    Handle<Label> _pText();
    std::string _pUIText();
    void _pUIText(std::string_view text);

    /// Where content wrote the key, as "scenes/ArcticIce.yaml:36": the line that gives the value, through any
    /// template parameters. Empty for a key that content did not write.
    const std::string& KeyWrittenAt() const { return _keyWrittenAt; }

    std::string key;

private:
    void Enabled() override;
    void Disabled() override;
    void ReportMissingText() const;

    Handle<Label> _text;
    std::string _keyWrittenAt;
};

/// Marks a label whose case is fixed. It changes nothing itself.
class ForceTextCase : public Component {};

} // namespace BrellowEngine
