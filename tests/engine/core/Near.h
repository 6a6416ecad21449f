/*
 * Compares two vectors by distance, with a limit of 0.001, and prints the actual one when they
 * differ.
 */
#pragma once

#include "platform/base/Math.h"

#include <gtest/gtest.h>

inline testing::AssertionResult Near(Platform::Vec3 actual, Platform::Vec3 expected)
{
    /* A NaN component makes the comparison false, so it fails the check. */
    return testing::AssertionResult(glm::distance(actual, expected) < 1e-3f)
           << "it is " << actual.x << ", " << actual.y << ", " << actual.z;
}
