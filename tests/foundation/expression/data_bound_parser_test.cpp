#include <gtest/gtest.h>

#include <cfloat>
#include <string>
#include <thread>
#include <vector>

#include "foundation/expression/data_bound_parser.h"
#include "tests/foundation/expression/fake_quantity_source.h"

namespace {

constexpr int kFos = 8204;
constexpr int kVolume = 8202;
constexpr int kTrend = 8200;
constexpr int kPlunge = 8201;

// A 4 x 3 grid of orientation samples: trend 30 i, plunge 15 j; the factor of
// safety rises with i and j and is unset where no wedge counts (i == 3, j == 0);
// the volume is 10 i + j.
class DataBoundParserTest : public ::testing::Test {
protected:
    static constexpr int kTrendSamples = 4;
    static constexpr int kPlungeSamples = 3;

    static double Fos(int i, int j) { return (i == 3 && j == 0) ? DBL_MAX : 0.5 + 0.4 * i + 0.1 * j; }

    void SetUp() override
    {
        for (const auto& q : OrientationStudyQuantities())
            source.AddQuantity(q);
        for (int i = 0; i < kTrendSamples; ++i) {
            for (int j = 0; j < kPlungeSamples; ++j) {
                source.SetValue(kTrend, i, j, 30.0 * i);
                source.SetValue(kPlunge, i, j, 15.0 * j);
                source.SetValue(kFos, i, j, Fos(i, j));
                source.SetValue(kVolume, i, j, 10.0 * i + j);
            }
        }
        parser.BindDataSource(&source);
    }

    CFakeQuantitySource source;
    CDataBoundParser parser;
};

// What the orientation scan does for each sample: place the parser on the
// sample, set the equation and evaluate it.
TEST_F(DataBoundParserTest, EvaluatesAnEquationCellByCell)
{
    for (int i = 0; i < kTrendSamples; ++i) {
        for (int j = 0; j < kPlungeSamples; ++j) {
            SCOPED_TRACE(testing::Message() << "cell " << i << ", " << j);
            parser.SetCurrentCell(i, j);
            parser.SetExpression("if(fos<1.5, wv, 0)");
            double result = -1.0;
            ASSERT_TRUE(parser.Evaluate(result));
            // The volume where the factor of safety is below 1.5; an unset
            // factor of safety (no wedge) compares as the largest number.
            const double fos = Fos(i, j);
            EXPECT_EQ(result, fos < 1.5 ? 10.0 * i + j : 0.0);

            parser.SetExpression("fos*wv + t/(p + 15)");
            ASSERT_TRUE(parser.Evaluate(result));
            if (fos == DBL_MAX)  // an unset operand leaves the sum unset
                EXPECT_EQ(result, DBL_MAX);
            else
                EXPECT_DOUBLE_EQ(result, fos * (10.0 * i + j) + (30.0 * i) / (15.0 * j + 15.0));
        }
    }
}

TEST_F(DataBoundParserTest, BindsEveryQuantityOfTheStudyByVariableName)
{
    for (const auto& q : OrientationStudyQuantities()) {
        SCOPED_TRACE(q.variableName);
        int code = -1;
        ASSERT_TRUE(parser.FindVariable(q.variableName, code));
        EXPECT_EQ(code, q.code);
    }
}

TEST_F(DataBoundParserTest, ReadsTheValueAtTheTunnelAxis)
{
    source.SetValue(kFos, -32767, -32767, 2.25);
    parser.SetCurrentCell(-32767, -32767);
    parser.SetExpression("fos * 2");
    double result = 0.0;
    ASSERT_TRUE(parser.Evaluate(result));
    EXPECT_EQ(result, 4.5);
}

TEST_F(DataBoundParserTest, WithoutACurrentCellVariablesAreUnset)
{
    parser.SetExpression("wv + 1");
    double result = 0.0;
    ASSERT_TRUE(parser.Evaluate(result));
    EXPECT_EQ(result, DBL_MAX);
    parser.SetCurrentCell(1, -1);
    ASSERT_TRUE(parser.Evaluate(result));
    EXPECT_EQ(result, DBL_MAX);
}

TEST_F(DataBoundParserTest, BindsOnlyOnce)
{
    CFakeQuantitySource other;
    other.AddQuantity({"extra", "Extra", 8205});
    parser.BindDataSource(&other);
    parser.BindDataSource(nullptr);
    int code = -1;
    EXPECT_FALSE(parser.FindVariable("extra", code));
    parser.SetCurrentCell(1, 1);
    parser.SetExpression("wv");
    double result = 0.0;
    ASSERT_TRUE(parser.Evaluate(result));
    EXPECT_EQ(result, 11.0);
}

TEST(DataBoundParserBindingTest, SkipsRefusedNamesAndEquationQuantities)
{
    CFakeQuantitySource source;
    source.AddQuantity({"Wedge Volume", "a display label, not a variable name", 8202});
    source.AddQuantity({"SIN", "hides a function", 8203});
    source.AddQuantity({"fos", "Factor of Safety", 8204});
    source.AddQuantity({"twice", "an equation: others may not use it", 8218});
    CDataBoundParser parser;
    parser.BindDataSource(&source);
    int code = -1;
    EXPECT_TRUE(parser.FindVariable("fos", code));
    EXPECT_FALSE(parser.FindVariable("twice", code));
    EXPECT_FALSE(parser.FindVariable("sin", code));
    parser.SetExpression("sin(0) + fos");
    EXPECT_TRUE(parser.Check());
}

// Each worker thread evaluates with its own copy of the bound parser; the
// source is only read, so the results match a single thread's.
TEST_F(DataBoundParserTest, CopiesEvaluateInParallelWithTheSameResults)
{
    const auto evaluateGrid = [](CDataBoundParser worker) {
        std::vector<double> values;
        for (int i = 0; i < kTrendSamples; ++i) {
            for (int j = 0; j < kPlungeSamples; ++j) {
                worker.SetCurrentCell(i, j);
                worker.SetExpression("max(fos, 1) * sqr(wv) - if(p > 10, t, 0)");
                double result = 0.0;
                values.push_back(worker.Evaluate(result) ? result : -1.0);
            }
        }
        return values;
    };
    const std::vector<double> expected = evaluateGrid(parser);
    std::vector<std::vector<double>> results(4);
    std::vector<std::thread> threads;
    for (auto& result : results)
        threads.emplace_back([&, copy = parser]() { result = evaluateGrid(copy); });
    for (auto& thread : threads)
        thread.join();
    for (const auto& result : results)
        EXPECT_EQ(result, expected);
}

}  // namespace
