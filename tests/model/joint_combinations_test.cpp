#include <gtest/gtest.h>

#include <array>
#include <cstdint>
#include <set>

#include "model/joint_set_list.h"

namespace {

// The combination study runs one analysis per number k, so a number that is
// skipped or visited twice silently loses or repeats a combination. The
// reference here is the plain triple loop in lexicographic order.
TEST(JointCombinations, EveryTripleIsVisitedOnceInLexicographicOrder)
{
    for (int n = 0; n <= 8; ++n) {
        SCOPED_TRACE(n);
        int expected = 0;
        for (int a = 0; a < n; ++a) {
            for (int b = a + 1; b < n; ++b) {
                for (int c = b + 1; c < n; ++c) {
                    int first = -1;
                    int second = -1;
                    int third = -1;
                    ASSERT_TRUE(CJointSetList::CombinationJoints(expected, first, second, third, n));
                    EXPECT_EQ((std::array{a, b, c}), (std::array{first, second, third}));
                    EXPECT_EQ(expected, CJointSetList::CombinationIndex(a, b, c, n));
                    ++expected;
                }
            }
        }
        EXPECT_EQ(expected, CJointSetList::CountCombinations(n));
        int unused = 0;
        EXPECT_FALSE(CJointSetList::CombinationJoints(expected, unused, unused, unused, n));
        EXPECT_FALSE(CJointSetList::CombinationJoints(-1, unused, unused, unused, n));
    }
}

TEST(JointCombinations, IndexRoundTripHoldsForEveryOrderOfTheTriple)
{
    for (int n = 3; n <= 8; ++n) {
        std::set<int> seen;
        for (int k = 0; k < CJointSetList::CountCombinations(n); ++k) {
            int a = 0;
            int b = 0;
            int c = 0;
            ASSERT_TRUE(CJointSetList::CombinationJoints(k, a, b, c, n));
            EXPECT_TRUE(seen.insert(a * 100 + b * 10 + c).second);
            EXPECT_EQ(k, CJointSetList::CombinationIndex(c, a, b, n));
            EXPECT_EQ(k, CJointSetList::CombinationIndex(b, c, a, n));
        }
    }
}

TEST(JointCombinations, CountsAndExamplesOfFiveSets)
{
    EXPECT_EQ(0, CJointSetList::CountCombinations(2));
    EXPECT_EQ(1, CJointSetList::CountCombinations(3));
    EXPECT_EQ(4, CJointSetList::CountCombinations(4));
    EXPECT_EQ(10, CJointSetList::CountCombinations(5));
    EXPECT_EQ(0, CJointSetList::CountCombinations(-4));

    struct Row
    {
        int k;
        std::array<int, 3> triple;
    };
    for (const Row& row : {Row{0, {0, 1, 2}}, Row{3, {0, 2, 3}}, Row{6, {1, 2, 3}}, Row{9, {2, 3, 4}}}) {
        SCOPED_TRACE(row.k);
        std::array<int, 3> triple{};
        ASSERT_TRUE(CJointSetList::CombinationJoints(row.k, triple[0], triple[1], triple[2], 5));
        EXPECT_EQ(row.triple, triple);
    }
    EXPECT_EQ(9, CJointSetList::CombinationIndex(4, 2, 3, 5));
}

TEST(JointCombinations, RepeatedOrOutOfRangeIndicesHaveNoNumber)
{
    EXPECT_EQ(-1, CJointSetList::CombinationIndex(1, 1, 2, 5));
    EXPECT_EQ(-1, CJointSetList::CombinationIndex(2, 1, 2, 5));
    EXPECT_EQ(-1, CJointSetList::CombinationIndex(0, 1, 7, 5));
    EXPECT_EQ(-1, CJointSetList::CombinationIndex(-1, 1, 2, 5));
    EXPECT_EQ(-1, CJointSetList::CombinationIndex(0, 1, 5, 5));
}

TEST(JointCombinations, SelectCombinationSetsTheSelectionOrLeavesIt)
{
    CJointSetList list;
    list.SetSize(5);
    ASSERT_TRUE(list.SelectCombination(4));
    EXPECT_EQ(0, list.GetJointA());
    EXPECT_EQ(2, list.GetJointB());
    EXPECT_EQ(4, list.GetJointC());

    EXPECT_FALSE(list.SelectCombination(10));
    EXPECT_FALSE(list.SelectCombination(-1));
    EXPECT_EQ(0, list.GetJointA());
    EXPECT_EQ(2, list.GetJointB());
    EXPECT_EQ(4, list.GetJointC());
}

} // namespace

// The count used to stop at 2147483647, and a choice numbered past it had no
// number, so a model of thousands of sets lost its choice of A, B and C.
// C(n, 3) = n (n - 1) (n - 2) / 6: for 2000 sets 2000 x 1999 x 1998 / 6 =
// 1331334000; for 2346, the fewest sets past 2^31 - 1, 2346 x 2345 x 2344 / 6
// = 2149201880; for 5000, 5000 x 4999 x 4998 / 6 = 20820835000. The last
// combination of n sets is (n - 3, n - 2, n - 1).
TEST(JointCombinations, CountsAndNumbersPastTwoToTheThirtyFirst)
{
    struct Row
    {
        int n;
        int64_t count;
    };
    for (const Row& row : {Row{2000, 1331334000}, Row{2346, 2149201880}, Row{5000, 20820835000}}) {
        SCOPED_TRACE(row.n);
        EXPECT_EQ(row.count, CJointSetList::CountCombinations(row.n));
        EXPECT_EQ(row.count - 1, CJointSetList::CombinationIndex(row.n - 1, row.n - 3, row.n - 2, row.n));
        std::array<int, 3> triple{};
        ASSERT_TRUE(CJointSetList::CombinationJoints(row.count - 1, triple[0], triple[1], triple[2], row.n));
        EXPECT_EQ((std::array{row.n - 3, row.n - 2, row.n - 1}), triple);
        // (1, 2, 3) follows the C(n - 1, 2) combinations that start with set 0.
        const int64_t pairs = static_cast<int64_t>(row.n - 1) * (row.n - 2) / 2;
        ASSERT_TRUE(CJointSetList::CombinationJoints(pairs, triple[0], triple[1], triple[2], row.n));
        EXPECT_EQ((std::array{1, 2, 3}), triple);
        EXPECT_FALSE(CJointSetList::CombinationJoints(row.count, triple[0], triple[1], triple[2], row.n));
    }
    CJointSetList list;
    list.SetSize(5000);
    list.SetJointA(4999);
    list.SetJointB(4997);
    list.SetJointC(4998);
    EXPECT_FALSE(list.ValidateSelection()) << "the last choice is a valid one";
    EXPECT_EQ(4999, list.GetJointA());
    ASSERT_TRUE(list.SelectCombination(20820834999));
    EXPECT_EQ(4997, list.GetJointA());
}
