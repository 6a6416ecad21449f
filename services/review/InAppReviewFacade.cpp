/*
 * Creates the Google Play review system once and passes review requests on to it. Initialize has
 * to run first, which the initializer does at start-up; an earlier request is answered with
 * ERROR_NOT_INITIALIZED.
 */
#include "services/review/InAppReviewFacade.h"

#include "services/review/StoreReviewSystems.h"

namespace BrellowEngine {

void InAppReviewFacade::Initialize()
{
    if (_isInitialized)
        return;
    _reviewSystem = std::make_unique<InAppReviewSystem_GooglePlay>();
    _reviewSystem->Initialize();
    // Set last, so that an Initialize that throws can be called again.
    _isInitialized = true;
}

void InAppReviewFacade::CheckRequestReview(DOnReviewResult onResult)
{
    if (!_isInitialized) {
        Log::Error("[InAppReviewFacade] CheckBeginReview: Facade not initialized");
        return onResult(EReviewResult::ERROR_NOT_INITIALIZED);
    }
    if (!_reviewSystem)
        return onResult(EReviewResult::OK_NO_REVIEW_SYSTEM);
    _reviewSystem->CheckRequestReview(std::move(onResult));
}

void InAppReviewFacadeInitializer::startInitialising()
{
    _currentState = InitialisationState::INITIALISING;
    InAppReviewFacade::Initialize();
    _currentState = InitialisationState::FINISHED;
}

} // namespace BrellowEngine
