#include <gtest/gtest.h>

#include <cfloat>
#include <cmath>
#include <limits>
#include <string>
#include <vector>

#include "tests/foundation/expression/fixed_value_parser.h"

namespace {

struct ExpressionCase {
    const char* expression;
    double value;  // when the message is empty
    const char* message = "";
    int start = 0;
    int end = 0;
};

// x is 0.5, a is 2. Positions are byte indices: start at the offending text,
// end one past it; a failure found after scanning points at the last name or
// number read and ends at 0, as the equation dialogs have always shown it.
const ExpressionCase kCases[] = {
    // Precedence and association, checked by hand.
    {"2+3*4", 14},
    {"(2+3)*4", 20},
    {"7 - 2 - 1", 4},
    {"8 / 2 / 2", 2},
    {"2^3^2", 64},           // (2^3)^2, binary operators associate to the left
    {"-2^2", 4},             // the unary minus binds more tightly than ^
    {"2^-2", 0.25},
    {"2*-3", -6},
    {"2--3", 5},
    {"--3", 3},              // prefix operators associate to the right
    {"1+--3", 4},
    {"1 + 2 < 4", 1},        // (1+2) < 4: comparisons bind less than +
    {"1 < 2 & 3 > 2", 1},    // & binds least
    {"0 | 0", 0},
    {"0 | 3", 1},
    {"2 & 0", 0},
    {".5 + 2.", 2.5},
    {"1\r\n+ 2", 3},         // line breaks are blanks
    // Functions.
    {"Max(1, 2)", 2},
    {"max(2, 1)", 2},
    {"min(3, 3)", 3},
    {"if(0, 5, 7)", 7},
    {"if(2, 5, 7)", 5},
    {"hypot(3, 4)", 5},
    {"torad(180)", 3.141592653589793},
    {"todeg(torad(180))", 180},
    {"sqr(3)", 9},
    {"abs(-2) + fabs(-3)", 5},
    {"sqrt(16) + log10(1000) + exp(0) + log(1)", 8},
    {"sin x + 1", std::sin(0.5) + 1},  // a function without brackets takes the next operand
    {"cos(0) + cosh(0) + tanh(0) + sinh(0)", 2},
    {"acos(1) + asin(0) + atan(0) + tan(0)", 0},
    {"X * A", 1},            // variables are matched in lower case
    {"max(1, min(a, 3)) ^ if(x > 1, 0, 2)", 4},
    {"1/0", std::numeric_limits<double>::infinity()},
    {"-(1/0)", -std::numeric_limits<double>::infinity()},
    // Failures with the messages the equation dialogs show.
    {"2-+3", 0, "Cannot have - followed by +", 0, 0},
    {"3 4", 0, "Cannot have 3 followed by 4", 2, 0},
    {"sin-x", 0, "cannot have \"-\" following a function name", 4, 0},
    {"3-", 0, "\"-\" cannot be the last character", 0, 0},
    {"a_b", 0, "_ is an unrecognized character", 1, 2},
    {"1\t+2", 0, "\t is an unrecognized character", 1, 2},
    {"x <= 3", 0, "= is an unrecognized character", 3, 4},
    {"2 + \xC3\xA9", 0, "\xC3\xA9 is an unrecognized character", 4, 6},  // the whole UTF-8 character
    {"(1+2))", 0, "no matching \" ( \" found for this \" ) \"", 5, 6},
    {"((1+2)", 0, "The number of '(' must be the same as number of ')'", 0, -1},
    {"1.5e3", 0, "e3 is an unrecognized expression", 3, 5},
    {"foo(1)", 0, "foo is an unrecognized expression", 0, 3},
    {"max(1)", 0, "Function max needs 2 operand(s)", 4, 0},
    {"sin()", 0, "Function sin needs 1 operand(s)", 0, 0},
    {"2+if(1,2)", 0, "Function if needs 3 operand(s)", 7, 0},
    {"-", 0, "operator - needs two operands", 0, 0},
    {"1+", 0, "operator + needs two operands", 0, 0},
    // Failures the evaluation alone would leave without a message.
    {"1.2.3", 0, "1.2.3 is not a valid number", 0, 5},
    {"2 * .", 0, ". is not a valid number", 4, 5},
    {"max(1, 2, 3)", 0, "Function max takes 2 operand(s), not 3", 0, 12},
    {"(2)(3)", 0, "Missing operator between ) and (", 2, 4},
    {"2x", 0, "Missing operator between 2 and x", 0, 2},
    {"max(1 (2))", 0, "Missing operator between 1 and (", 4, 7},
    {"1,2", 0, "\",\" can only separate the operands of a function", 1, 2},
    {"(1,2)", 0, "\",\" can only separate the operands of a function", 2, 3},
    {"", 0, "The expression has no value", 0, -1},
    {"()", 0, "The expression has no value", 0, -1},
};

class ExpressionTableTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        parser.Add("x", 0.5);
        parser.Add("a", 2.0);
    }
    CFixedValueParser parser;
};

TEST_F(ExpressionTableTest, EvaluatesOrReportsWhereTheTextIsWrong)
{
    for (const ExpressionCase& row : kCases) {
        SCOPED_TRACE(row.expression);
        parser.SetExpression(row.expression);
        double result = DBL_MAX;
        const bool ok = parser.Evaluate(result);
        std::string message;
        int start = -99;
        int end = -99;
        parser.GetError(message, start, end);
        if (*row.message == '\0') {
            ASSERT_TRUE(ok) << message;
            EXPECT_DOUBLE_EQ(result, row.value);
            EXPECT_EQ(message, "");
        } else {
            EXPECT_FALSE(ok);
            EXPECT_EQ(message, row.message);
            EXPECT_EQ(start, row.start);
            EXPECT_EQ(end, row.end);
        }
    }
}

// Check must accept and refuse exactly what Evaluate does, with the same
// message, even though it computes nothing.
TEST_F(ExpressionTableTest, CheckAgreesWithEvaluate)
{
    for (const ExpressionCase& row : kCases) {
        SCOPED_TRACE(row.expression);
        parser.SetExpression(row.expression);
        const bool checked = parser.Check();
        std::string message;
        int start = 0;
        int end = 0;
        parser.GetError(message, start, end);
        EXPECT_EQ(checked, *row.message == '\0');
        EXPECT_EQ(message, row.message);
    }
}

TEST(ExpressionParserTest, CheckComputesNothing)
{
    CExpressionParser parser;  // its variables have no value to give
    parser.AddVariable("fos", 8204);
    parser.SetExpression("log(0 - 1) / 0 + fos");
    EXPECT_TRUE(parser.Check());
    double result = 0.0;
    ASSERT_TRUE(parser.Evaluate(result));
    EXPECT_EQ(result, DBL_MAX);  // fos is unset in the base parser
}

TEST(ExpressionParserTest, NumericFaultsCarryTheIeeeResult)
{
    CExpressionParser parser;
    struct Row {
        const char* expression;
        bool nan;
        double value;
    };
    const Row rows[] = {
        {"sqrt(0-1)", true, 0},
        {"log(0-1)", true, 0},
        {"0/0", true, 0},
        {"log(0)", false, -std::numeric_limits<double>::infinity()},
        {"10^400", false, std::numeric_limits<double>::infinity()},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.expression);
        parser.SetExpression(row.expression);
        double result = 0.0;
        ASSERT_TRUE(parser.Evaluate(result));
        if (row.nan)
            EXPECT_TRUE(std::isnan(result));
        else
            EXPECT_DOUBLE_EQ(result, row.value);
    }
}

TEST(ExpressionParserTest, HypotDoesNotOverflowForLargeOperands)
{
    CFixedValueParser parser;
    parser.Add("big", 1e200);
    parser.SetExpression("hypot(big, big)");
    double result = 0.0;
    ASSERT_TRUE(parser.Evaluate(result));
    EXPECT_DOUBLE_EQ(result, std::sqrt(2.0) * 1e200);
}

}  // namespace
