#pragma once

#include "campaign/client/Prelude.h"

namespace Platform {
class Label;
class Toggle;
} // namespace Platform

namespace VantrixOrbiqSDK {

/// Makes the button on its object show and hide another object.
class SampleOrbiqShowHideButton : public Component {
public:
    static void Describe(Type<SampleOrbiqShowHideButton>& type);

    void ToggleShowHide();

    Handle<SceneObject> Target;

private:
    void Created() override;
};

/// Shows an object for as long as a toggle is on.
class SampleOrbiqShowHideToggle : public Component {
public:
    static void Describe(Type<SampleOrbiqShowHideToggle>& type);

    void SetShow(bool show);

    Handle<SceneObject> Target;

private:
    void Created() override;

    Handle<Toggle> _toggle;
};

class SampleOrbiqVersionText : public Component {
public:
    static void Describe(Type<SampleOrbiqVersionText>& type);

private:
    void Created() override;

    Handle<Label> _text;
};

class SampleSeenItemsReset : public Component {
public:
    static void Describe(Type<SampleSeenItemsReset>& type);

    void ResetSeenItems();
};

} // namespace VantrixOrbiqSDK
