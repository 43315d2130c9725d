#pragma once

#include "foundation/geometry/point3d.h"
#include "render3d/recording_backend.h"

#include <gtest/gtest.h>

inline void ExpectPointNear(const CPoint3D& actual, const CPoint3D& expected, double tolerance)
{
    EXPECT_NEAR(actual.x, expected.x, tolerance);
    EXPECT_NEAR(actual.y, expected.y, tolerance);
    EXPECT_NEAR(actual.z, expected.z, tolerance);
}

// A recording backend made current, with a 200 x 100 viewport that shows
// x -10..10 and y -5..5: ten pixels per model unit, z = 0 at depth 0.5.
class RecordingBackendTest : public ::testing::Test {
protected:
    RecordingBackendTest()
    {
        backend.SetViewport({0, 0, 200, 100});
        backend.LoadMatrix(EMatrixMode::Projection, CGLMatrix::Ortho(-10, 10, -5, 5, -10, 10));
    }
    CRecordingRenderBackend backend;
    CRenderBackendScope scope{backend};
};
