/*
 * Declares the button component and the two interfaces it talks through, one to get videos and one
 * to report events. The interfaces' objects are static, while the ids, the flags and the waiting
 * callback belong to each button. Its owner calls Initialize first, then reports when the button
 * is shown, pressed and gone.
 */
#pragma once

#include "services/ads/AdTypes.h"

namespace Platform {
class Button;
}

namespace BrellowEngine {

/// For a button that offers a reward video: counts its presses across runs, can give the first one free, and reports
/// the button's life to analytics.
class RewardVideoAdButtonHelper : public Component {
public:
    enum class EAnalyticsUserAction { NONE, PRESS, OTHER };

    /// Takes the ad facade's place.
    class IRewardVideoAdHandler {
    public:
        virtual ~IRewardVideoAdHandler() = default;

        // Asked before each show; false ends the press with ERROR_NO_AD.
        virtual bool IsRewardVideoAdReady(const std::string& placementID) = 0;
        // Has to call onResult in the end, even on failure, as the button answers OK_BLOCKED to
        // further presses until then.
        virtual void ShowRewardVideoAd(const std::string& placementID, DAdResultCallback onResult) = 0;
    };

    class IAnalyticsEventHandler {
    public:
        virtual ~IAnalyticsEventHandler() = default;

        virtual void OnRewardVideoAdButtonShown(RewardVideoAdButtonHelper& button) = 0;
        // Read otherUserActionId only when userAction is OTHER; after a later press it can still
        // hold the earlier id.
        virtual void OnRewardVideoAdButtonGone(RewardVideoAdButtonHelper& button, EAnalyticsUserAction userAction,
                                               const std::string& otherUserActionId) = 0;
        virtual void OnRewardVideoAdStarted(RewardVideoAdButtonHelper& button) = 0;
        virtual void OnRewardVideoAdRewarded(RewardVideoAdButtonHelper& button) = 0;
        // Follows OnRewardVideoAdStarted, with OnRewardVideoAdRewarded between them if wasRewarded
        // is true.
        virtual void OnRewardVideoAdComplete(RewardVideoAdButtonHelper& button, bool wasRewarded) = 0;
    };

    static constexpr std::string_view LOG_TAG = "[RewardVideoAdButtonHelper] ";

    static void Describe(Type<RewardVideoAdButtonHelper>& type);

    // Each serves all buttons.
    static void SetRewardVideoAdHandler(std::shared_ptr<IRewardVideoAdHandler> handler);
    static void SetAnalyticsEventHandler(std::shared_ptr<IAnalyticsEventHandler> eventHandler);

    // Leaves _placementID alone. Call it before Initialize, which looks up the stored count under
    // the id given here.
    void Setup(std::string rvAdButtonId, bool useFTUEMode, std::string analyticsId);
    void Initialize();

    void OnButtonShown();
    void OnButtonGone();
    void OnOtherUserAction(const std::string& actionId);
    void OnButtonPressed(DAdResultCallback onResult);
    void OnFTUEModeChanged() {}

    int _pPressedCount() const { return _pressedCount; }
    // Saves the count if it differs. Setting it back to 0 makes the next press free again when
    // _useFTUEMode is on.
    void _pPressedCount(int count);
    Handle<Button> _pButton() const;
    const std::string& _pRewardVideoAdButtonId() const { return _rvAdButtonId; }
    const std::string& _pAnalyticsId() const { return _analyticsId; }
    /// The next press is rewarded without a video.
    bool _pIsFTUEMode() const { return _useFTUEMode && _pressedCount <= 0; }
    bool _pIsRewardVideoAdReady() const;

private:
    std::string _pLogTag() const;
    // Buttons with the same id share one stored count; the id "shop" gives "RVABC_shop".
    std::string PressedCountKey() const { return "RVABC_" + _rvAdButtonId; }
    void ShowVideo();
    void OnVideoResult(EAdResult result);

    inline static std::shared_ptr<IRewardVideoAdHandler> _sRewardVideoAdHandler;
    inline static std::shared_ptr<IAnalyticsEventHandler> _sAnalyticsEventHandler;

    std::string _rvAdButtonId;
    bool _useFTUEMode = false;
    std::string _analyticsId;
    std::string _placementID;

    Handle<Button> _button;
    bool _isShowingButton = false;
    int _pressedCount = 0;
    EAnalyticsUserAction _userAction = EAnalyticsUserAction::NONE;
    std::string _otherUserActionId;
    // True from the show call until its result, even if the button is gone by then.
    bool _isShowingAd = false;
    DAdResultCallback _onNextResult;
};

} // namespace BrellowEngine
