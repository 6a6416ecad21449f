#pragma once

#include "engine/boot/InitialisationObject.h"
#include "services/review/IReviewSystem.h"

namespace BrellowEngine {

/// Asks the store to have the player review the app.
class InAppReviewFacade {
public:
    static void Initialize();
    static void CheckRequestReview(DOnReviewResult onResult = {});

private:
    inline static bool _isInitialized = false;
    inline static std::unique_ptr<IReviewSystem> _reviewSystem;
};

class InAppReviewFacadeInitializer : public InitialisationObject {
    void startInitialising() override;
};

} // namespace BrellowEngine
