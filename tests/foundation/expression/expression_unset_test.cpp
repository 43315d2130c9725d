#include <gtest/gtest.h>

#include <cfloat>
#include <cmath>
#include <limits>
#include <span>

#include "foundation/expression/expression_builtins.h"
#include "tests/foundation/expression/fixed_value_parser.h"

namespace {

constexpr double kUnset = DBL_MAX;
constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();

struct Row {
    const char* expression;
    double value;
};

void ExpectEvaluatesTo(CFixedValueParser& parser, std::span<const Row> rows)
{
    for (const Row& row : rows) {
        SCOPED_TRACE(row.expression);
        parser.SetExpression(row.expression);
        double result = 0.0;
        ASSERT_TRUE(parser.Evaluate(result));
        EXPECT_EQ(result, row.value);
    }
}

// The orientation study leaves fos unset (DBL_MAX) where no wedge counts.
// Arithmetic on it must not turn it into an enormous real number, while a
// comparison sees it as the largest number, so a condition still decides.
TEST(ExpressionUnsetTest, UnsetValuesStayUnsetUnlessCompared)
{
    const Row rows[] = {
        {"u + 1", kUnset},
        {"u * 0", kUnset},
        {"-u", kUnset},
        {"u - u", kUnset},
        {"sqrt(u)", kUnset},
        {"min(u, 2)", kUnset},
        {"max(u, 2)", kUnset},
        {"u & 1", kUnset},
        {"u < 1.5", 0},
        {"u > 1000000", 1},
        {"if(u < 1.5, wv, 0)", 0},  // no wedge counts: 0, not the volume
        {"if(f < 1.5, wv, 0)", 12.5},
        {"if(u, 1, 2)", kUnset},     // an unset condition decides nothing
        {"if(0, u, 2)", 2},          // if looks only at the operand it picks
        {"if(1, u, 2)", kUnset},
        {"u", kUnset},
    };
    CFixedValueParser parser;
    parser.Add("u", kUnset);
    parser.Add("f", 1.2);
    parser.Add("wv", 12.5);
    ExpectEvaluatesTo(parser, rows);
}

TEST(ExpressionUnsetTest, ComparisonsWithNaNAreFalse)
{
    const Row rows[] = {
        {"n < 1", 0},
        {"n > 1", 0},
        {"1 < n", 0},
        {"1 > n", 0},
        {"if(n, 1, 2)", 2},  // a NaN condition counts as 0
        {"n & 1", 0},
        {"n | 0", 0},
        {"n | 1", 1},
        {"max(n, 1)", 1},
    };
    CFixedValueParser parser;
    parser.Add("n", kNaN);
    ExpectEvaluatesTo(parser, rows);
    parser.SetExpression("min(n, 1)");
    double result = 0.0;
    ASSERT_TRUE(parser.Evaluate(result));
    EXPECT_TRUE(std::isnan(result));
}

// "<=" and ">=" cannot be typed (operators are single characters), but they
// stand in the table and must follow the same rules.
TEST(ExpressionUnsetTest, TwoCharacterComparisonsFollowTheSameRules)
{
    const auto operators = BuiltinOperators();
    const CExpressionBuiltin& lessEqual = operators[6];
    const CExpressionBuiltin& greaterEqual = operators[7];
    ASSERT_STREQ(lessEqual.name, "<=");
    ASSERT_STREQ(greaterEqual.name, ">=");
    const double equal[] = {2.0, 2.0};
    const double withNaN[] = {kNaN, 1.0};
    const double unsetFirst[] = {kUnset, 1.0};
    EXPECT_EQ(ComputeBuiltin(lessEqual, equal), 1.0);
    EXPECT_EQ(ComputeBuiltin(greaterEqual, equal), 1.0);
    EXPECT_EQ(ComputeBuiltin(lessEqual, withNaN), 0.0);
    EXPECT_EQ(ComputeBuiltin(greaterEqual, withNaN), 0.0);
    EXPECT_EQ(ComputeBuiltin(lessEqual, unsetFirst), 0.0);
    EXPECT_EQ(ComputeBuiltin(greaterEqual, unsetFirst), 1.0);
}

}  // namespace
