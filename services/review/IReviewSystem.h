#pragma once

#include "engine/core/Prelude.h"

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

/// What stands behind the review facade: a store's own review, or the developers' stand-in.
class IReviewSystem {
public:
    virtual ~IReviewSystem() = default;

    virtual void Initialize() = 0;
    virtual void CheckRequestReview(DOnReviewResult onResult) = 0;
};

} // namespace BrellowEngine
