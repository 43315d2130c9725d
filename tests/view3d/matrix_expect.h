/*
 * Compares matrices element by element without stopping at the first mismatch, naming each failing
 * index.
 */
#pragma once

#include "render3d/gl_matrix.h"

#include <gtest/gtest.h>

inline void ExpectMatrixNear(const CGLMatrix& actual, const CGLMatrix& expected, double tolerance)
{
    for (std::size_t i = 0; i < 16; ++i)
        EXPECT_NEAR(actual.m[i], expected.m[i], tolerance) << "element " << i;
}
