#pragma once

#include "campaign/client/Prelude.h"
#include "platform/ui/Button.h"

namespace VantrixOrbiqSDK {

/// A button that is locked, and shows a spinner, until the last of its requests has ended.
class OrbiqRequestButton : public Component {
public:
    static void Describe(Type<OrbiqRequestButton>& type);

    Handle<Platform::Button> Button() const { return _button; }
    virtual void StartRequest();
    virtual void EndRequest();

protected:
    virtual void SetOngoingRequestUIEnabled(bool enabled);

private:
    Handle<Platform::Button> _button;
    Handle<SceneObject> _spinner;
    int _ongoingRequestCount = 0;
};

class IOrbiqRequestButtons {
public:
    virtual bool OngoingRequestUIEnabled() const = 0;
    virtual void SetOngoingRequestUIEnabled(bool enabled) = 0;

protected:
    ~IOrbiqRequestButtons() = default;
};

/// The landscape and the portrait button of one request, with their spinners.
class OrbiqRequestButtons : public Component, public IOrbiqRequestButtons {
public:
    static void Describe(Type<OrbiqRequestButtons>& type);

    bool OngoingRequestUIEnabled() const override { return _ongoingRequestUIEnabled; }
    void SetOngoingRequestUIEnabled(bool enabled) override;

protected:
    void Enabled() override { SetOngoingRequestUIEnabled(_ongoingRequestUIEnabled); }

private:
    Handle<Button> _landscapeButton;
    Handle<SceneObject> _landscapeSpinner;
    Handle<Button> _portraitButton;
    Handle<SceneObject> _portraitSpinner;
    bool _ongoingRequestUIEnabled = false;
};

class OrbiqRequestRedemptionEmailButtons : public OrbiqRequestButtons {};

} // namespace VantrixOrbiqSDK
