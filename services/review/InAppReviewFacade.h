#pragma once

#include "engine/boot/InitialisationObject.h"

namespace BrellowEngine {

enum class EReviewResult {
    NULL_ = 0,
    OK_NO_REVIEW_SYSTEM = 1,
    OK_REVIEW_REQUESTED = 2,
    OK_REVIEW_DENIED = 3,
    OK_REVIEW_COMPLETE = 4,
    ERROR_NOT_INITIALIZED = -1,
    ERROR_REVIEW_SYSTEM = -2,
};

using DOnReviewResult = Callback<EReviewResult>;

class IReviewSystem {
public:
    virtual ~IReviewSystem() = default;

    virtual void Initialize() = 0;
    virtual void CheckRequestReview(DOnReviewResult onResult) = 0;
};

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
