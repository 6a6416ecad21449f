#pragma once

#include "platform/ui/Control.h"

namespace Platform {

class Label;

/// One line of text to edit. It makes its own label and caret; a panel on its object is its background.
class TextField : public Control {
public:
    static void Describe(Type<TextField>& type);

    const std::string& Text() const { return _text; }
    /// Raises `OnChanged` when that changes it.
    void SetText(std::string_view text);
    /// Puts the caret and the view back at the start of the text.
    void ResetView();

    void BeginEditing();
    /// Enter, Escape and a touch elsewhere do this too. Raises `OnEndEdit`.
    void EndEditing();

    void OnPointerDown(const PointerEvent& event) override;

    Listeners<std::string> OnChanged;
    Listeners<std::string> OnEndEdit;

protected:
    void Created() override;
    void Enabled() override;
    void Disabled() override;
    void Tick() override;

private:
    void ApplyKeys();
    void Refresh();
    float WidthUpTo(size_t character) const;

    std::string _text;
    std::string _placeholder;
    float _fontSize = 40;

    /// Shows a dot for each character, as for a password.
    bool _masked = false;
    bool _isEditing = false;
    size_t _caret = 0;
    float _scroll = 0;
    double _lastEditTime = 0;
    Handle<Label> _label;
    Handle<Box> _caretBox;
};

} // namespace Platform
