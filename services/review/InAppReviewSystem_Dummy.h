/*
 * Declares a review flow whose steps a developer answers by hand. A request brings its callback,
 * the flow state tells which step is open, and the answer to the offer is kept in the player
 * prefs, so a later run still knows it.
 */
#pragma once

#include "engine/lifecycle/prefs/PlayerPrefsValue.h"
#include "services/review/IReviewSystem.h"

namespace BrellowEngine {

class BrellowDebugMenu;

/// A review system for developers, which plays the store's part with plain buttons.
class InAppReviewSystem_Dummy : public IReviewSystem, public Tracked {
public:
    enum class EReviewFlowState { NULL_, OFFER, REVIEW };
    // Read back from the prefs as a number, so the order must stay: 0, the default, is NULL_ and 3
    // is NEVER.
    enum class EOfferResponse { NULL_, YES, NO, NEVER };

    void Initialize() override;
    void CheckRequestReview(DOnReviewResult onResult) override;

    std::shared_ptr<BrellowDebugMenu> CreateDebugMenu();

private:
    class OnGUIProvider;

    EOfferResponse LastOfferResponse() const { return static_cast<EOfferResponse>(_lastOfferResponse._pValue()); }
    void BeginReviewFlow(DOnReviewResult onResult);
    void Answer(EOfferResponse response);
    void EndReviewFlow(EReviewResult result);
    void Draw();

    EReviewFlowState _reviewFlowState = EReviewFlowState::NULL_;
    PlayerPrefsValue<int> _lastOfferResponse{"IARSD_LOR", Store::GetInt, Store::SetInt, 0};
    DOnReviewResult _onReviewResult;
    Owned<SceneObject> _onGUIProvider;
};

} // namespace BrellowEngine
