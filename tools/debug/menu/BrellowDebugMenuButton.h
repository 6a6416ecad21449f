#pragma once

#include "engine/core/input/DpadInterfaces.h"
#include "tools/debug/menu/DebugTextFunction.h"

namespace BrellowEngine {

class BrellowDebugMenu;

class IDpadUIButton {
public:
    virtual ~IDpadUIButton() = default;

    virtual Handle<BrellowDebugMenu> _pMenu() const = 0;
    virtual const std::string& _pButtonId() const = 0;
    virtual void SetRect(const Rect& rect) = 0;
};

/// What a button and its nested parts are to directional focus: always visible, and indifferent to it.
class DebugMenuElement : public IDpadUIButton, public IDpadElement {
public:
    Handle<BrellowDebugMenu> _pMenu() const override { return _parentMenu; }
    const std::string& _pButtonId() const override { return _buttonId; }
    void SetRect(const Rect& rect) override { _buttonRect = rect; }

    IDpadScreen* _pScreen() const override;
    Rect _pRect() const override { return _buttonRect; }
    int _pDepth() const override { return 0; }
    bool _pIsVisible() const override { return true; }
    void RefreshRect() override {}
    void OnGainedFocus() override {}
    void OnLostFocus() override {}

protected:
    DebugMenuElement(Handle<BrellowDebugMenu> parentMenu, std::string buttonId)
        : _parentMenu(parentMenu), _buttonId(std::move(buttonId))
    {}

    Handle<BrellowDebugMenu> _parentMenu;
    std::string _buttonId;
    Rect _buttonRect;
};

/// A button of a debug page, which runs an action or opens another page. Making one does not add it to the page.
class BrellowDebugMenuButton : public DebugMenuElement {
public:
    class DpadUINestedButton : public DebugMenuElement {
    public:
        DpadUINestedButton(const BrellowDebugMenuButton& parent, const std::string& nestedId)
            : DebugMenuElement(parent._pMenu(), parent._pButtonId() + "_" + nestedId)
        {}
    };

    BrellowDebugMenuButton(BrellowDebugMenu& parentMenu, std::string buttonText, Callback<> onPress);
    /// The text is asked for when the page is shown, and after each press.
    BrellowDebugMenuButton(BrellowDebugMenu& parentMenu, DebugTextFunction getButtonText, Callback<> onPress);
    /// Takes the name that the other page has now.
    BrellowDebugMenuButton(BrellowDebugMenu& parentMenu, std::shared_ptr<BrellowDebugMenu> navigateToOnPress);

    const std::string& ButtonText() const { return _buttonText; }
    bool Opens(const BrellowDebugMenu& page) const { return _navigateToOnPress.get() == &page; }
    void Press();
    void RefreshButtonText();

    virtual std::string ToString() const;
    virtual void OnShow() { RefreshButtonText(); }
    virtual void DrawGUI(int buttonIndex);

private:
    std::string _buttonText;
    DebugTextFunction _getButtonText;
    Callback<> _onPress;
    std::shared_ptr<BrellowDebugMenu> _navigateToOnPress;
};

} // namespace BrellowEngine
