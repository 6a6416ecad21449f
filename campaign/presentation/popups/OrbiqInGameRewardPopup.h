/*
 * Declares the popup that presents one in-game reward with a message and an OK button. The content
 * data is the unit that travels: the base templates hand it from the popup to its active view, and
 * from there to the content's `Configure`. The content holds on to the reward and the OK callback
 * until it is released or filled again.
 */
#pragma once

#include "campaign/presentation/popups/OrbiqPopupBase.h"

namespace VantrixOrbiqSDK {

class OrbiqButton;
class OrbiqInGameRewardViewBase;

struct OrbiqInGameRewardPopupContentData {
    InGameRewardPtr Reward;
    Callback<> OnOk;
};

class OrbiqInGameRewardPopupContent : public OrbiqPopupContentBaseT<OrbiqInGameRewardPopupContentData> {
public:
    static void Describe(Type<OrbiqInGameRewardPopupContent>& type);

    void Configure(const OrbiqInGameRewardPopupContentData& data) override;
    void Release() override;

protected:
    std::optional<OrbiqEvent> CreateConfigureEvent(const OrbiqInGameRewardPopupContentData& data) const override;
    std::optional<OrbiqEvent> CreateReleaseEvent() const override;
    void Created() override;

private:
    Handle<Label> _message;
    Handle<OrbiqInGameRewardViewBase> _rewardView;
    Handle<OrbiqButton> _okButton;
    // `CreateReleaseEvent` takes no data, so what it is to say about the reward has to come from a
    // member.
    InGameRewardPtr _reward;
    Callback<> _onOk;
};

class OrbiqInGameRewardPopupView
    : public OrbiqPopupViewBaseT<OrbiqInGameRewardPopupContent, OrbiqInGameRewardPopupContentData> {};

/// Announces the game currency that a campaign has granted. Paying it is up to the caller.
class OrbiqInGameRewardPopup : public OrbiqPopupBaseT<OrbiqInGameRewardPopupView, OrbiqInGameRewardPopupContentData> {
public:
    using OrbiqPopupBaseT::Show;
    // The using-declaration above matters: without it these overloads would hide the inherited
    // `Show` that takes the content data.
    virtual void Show(const InGameRewardPtr& reward, Callback<> onHidden = {},
                      int sortingOrderOverride = NoSortingOrderOverride);
    virtual void ShowCustom(const InGameRewardPtr& reward, Callback<> onOk, Callback<> onHidden = {},
                            int sortingOrderOverride = NoSortingOrderOverride);
};

} // namespace VantrixOrbiqSDK
