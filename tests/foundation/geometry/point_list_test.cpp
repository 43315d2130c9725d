/*
 * Checks that point lists replace their contents on copying and converting between 2D and 3D, and
 * that unset points are recognisable.
 */
#include "foundation/geometry/point_list.h"

#include <gtest/gtest.h>

TEST(PointList, CopyReplacesPointsButKeepsTheClosedFlag)
{
    CPointList2D list(true);
    list.push_back({9, 9});
    list.Copy({{1, 2}, {3, 4}});
    // The source is a bare array with no closed flag, so the list's own stays.
    EXPECT_TRUE(list.IsClosed());
    ASSERT_EQ(list.size(), 2u);
    EXPECT_EQ(list[1], CPoint2D(3, 4));
    CPointList2D open({{0, 0}}, false);
    EXPECT_FALSE(open.IsClosed());
    EXPECT_EQ(open.size(), 1u);
}

TEST(PointList, ThreeDimensionalListLiftsAndDropsHeight)
{
    CPointList3D list;
    list.push_back({7, 7, 7});
    list.From2D(CPointList2D({{1, 2}, {3, 4}}, true), 5.0);
    ASSERT_EQ(list.size(), 2u);
    EXPECT_EQ(list[0], CPoint3D(1, 2, 5));
    EXPECT_EQ(list[1], CPoint3D(3, 4, 5));

    // Five points to start with show that the output is shrunk to two, not just overwritten.
    CPoint2DArray flat(5);
    list.To2D(flat);
    EXPECT_EQ(flat, (CPoint2DArray{{1, 2}, {3, 4}}));

    // An empty source clears the list too.
    list.From2D(CPointList2D(false), 1.0);
    EXPECT_TRUE(list.empty());
}

TEST(PointValues, UnsetPointsHoldDblMax)
{
    EXPECT_TRUE(CPoint3D::Unset().IsUnset());
    EXPECT_FALSE(CPoint3D().IsUnset());
    EXPECT_TRUE(CPoint2D::Unset().IsUnset());
    EXPECT_EQ(CPoint2D(1, 2) + CPoint2D(3, 4) * 2.0, CPoint2D(7, 10));
    EXPECT_EQ(CPoint3D(1, 2, 3) - CPoint3D(1, 1, 1), CPoint3D(0, 1, 2));
}
