#pragma once

#include "services/review/IReviewSystem.h"

namespace BrellowEngine {

// This build is in no store, so both stores' systems refuse.
class InAppReviewSystem_GooglePlay : public IReviewSystem {
public:
    /// Could host a request's routine across scene loads.
    class CoroutineProvider : public Component {
        void Created() override { Owner().KeepAcrossScenes(); }
    };

    void Initialize() override {}
    void CheckRequestReview(DOnReviewResult onResult) override { onResult(EReviewResult::ERROR_REVIEW_SYSTEM); }
};

class InAppReviewSystem_iOS : public IReviewSystem {
public:
    void Initialize() override {}
    void CheckRequestReview(DOnReviewResult onResult) override { onResult(EReviewResult::ERROR_REVIEW_SYSTEM); }
};

} // namespace BrellowEngine
