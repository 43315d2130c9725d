/*
 * Pins down how the expression parser treats names: which variable names it refuses and with what
 * message, how accepted names are stored and looked up, and how built-in functions and operators
 * are numbered and listed. Each test builds its own parser, so no names or errors carry over
 * between tests. Storing folds a name to lower case while lookup compares it as given, so callers
 * have to lower a name before searching for it.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "foundation/expression/ascii_chars.h"
#include "foundation/expression/expression_parser.h"

namespace {

// Returns only the message of the parser's last error; the start and end positions that GetError
// also fills are dropped.
std::string ErrorText(const CExpressionParser& parser)
{
    std::string text;
    int start = 0;
    int end = 0;
    parser.GetError(text, start, end);
    return text;
}

TEST(ExpressionNamesTest, AddVariableRefusesNamesNoEquationCouldUse)
{
    struct Row {
        const char* name;
        const char* message;
    };
    const Row rows[] = {
        {"", "Variables must contain at least one character"},
        {"wedge volume", "Variables cannot contain spaces"},
        {"1fos", "Variables must start with alphabetic character"},
        {"_fos", "Variables must start with alphabetic character"},
        {"sin", "Variable conflicts with built-in function name"},
        // Names are matched in lower case, so these would hide the functions.
        {"SIN", "Variable conflicts with built-in function name"},
        {"Log10", "Variable conflicts with built-in function name"},
        {"a_b", "Variables may contain only letters and digits"},
        {"fos.min", "Variables may contain only letters and digits"},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        // A fresh parser for each row, so a message left by an earlier row cannot satisfy this
        // one.
        CExpressionParser parser;
        EXPECT_FALSE(parser.AddVariable(row.name, 1));
        EXPECT_EQ(ErrorText(parser), row.message);
        // An accepted name would give "" here and fail, since every expected message is non-empty.
        EXPECT_EQ(CExpressionParser::CheckName(row.name).value_or(""), row.message);
        int index = -1;
        // Lowered first because names are stored that way: looking up "SIN" as typed would miss
        // even if it had wrongly been added.
        EXPECT_FALSE(parser.FindVariable(ToAsciiLower(row.name), index));
    }
}

TEST(ExpressionNamesTest, VariablesAreKeptInLowerCase)
{
    CExpressionParser parser;
    ASSERT_TRUE(parser.AddVariable("FOS", 8204));
    EXPECT_FALSE(CExpressionParser::CheckName("ns12").has_value());
    int index = -1;
    EXPECT_TRUE(parser.FindVariable("fos", index));
    EXPECT_EQ(index, 8204);
    EXPECT_FALSE(parser.FindVariable("FOS", index));  // lookups compare bytes
}

TEST(ExpressionNamesTest, ANameAddedAgainIsFoundFirst)
{
    CExpressionParser parser;
    ASSERT_TRUE(parser.AddVariable("wv", 1));
    // Adding a duplicate succeeds and hides the earlier code rather than being refused.
    ASSERT_TRUE(parser.AddVariable("wv", 2));
    int index = -1;
    ASSERT_TRUE(parser.FindVariable("wv", index));
    EXPECT_EQ(index, 2);
}

TEST(ExpressionNamesTest, FindFunctionGivesOperandCountAndIndex)
{
    CExpressionParser parser;
    int count = -1;
    int index = -1;
    ASSERT_TRUE(parser.FindFunction("if", count, index));
    EXPECT_EQ(count, 3);
    // Function indices run against the listing order: "if" is listed at 0 with index 21, "log10"
    // at 12 with index 9.
    EXPECT_EQ(index, 21);
    ASSERT_TRUE(parser.FindFunction("log10", count, index));
    EXPECT_EQ(count, 1);
    EXPECT_EQ(index, 9);
    EXPECT_FALSE(parser.FindFunction("Sin", count, index));
}

// The equation dialogs list the built-ins in the tables' own order: each new
// entry goes before the first shorter name, or to the front.
TEST(ExpressionNamesTest, BuiltinsAreListedInTableOrder)
{
    const std::vector<std::string> expected = {
        "if", "hypot", "max", "min", "torad", "todeg", "sqr", "fabs", "abs", "sqrt", "exp", "log",
        "log10", "tan", "sin", "cos", "tanh", "sinh", "cosh", "atan", "asin", "acos",
        "&", "|", ">", "<", "<=", ">=", "^", "*", "/", "-", "+", "-"};
    CExpressionParser parser;
    ASSERT_EQ(parser.GetBuiltinCount(), 34);
    for (int k = 0; k < 34; ++k) {
        SCOPED_TRACE(k);
        std::string name;
        std::string help;
        // The 22 functions come first and get -22 to -1, the 12 operators 0 to 11. A function's
        // code is -index - 1, so "if" with index 21 gives -22.
        EXPECT_EQ(parser.GetBuiltin(k, name, help), k - 22);
        EXPECT_EQ(name, expected[k]);
        EXPECT_FALSE(help.empty());
    }
}

TEST(ExpressionNamesTest, GetBuiltinGivesHelpTexts)
{
    CExpressionParser parser;
    std::string name;
    std::string help;
    EXPECT_EQ(parser.GetBuiltin(0, name, help), -22);
    EXPECT_EQ(help, "if(x,y,z) - returns z if x is zero, returns y otherwise");
    EXPECT_EQ(parser.GetBuiltin(22, name, help), 0);
    EXPECT_EQ(help, "x&&y - returns 1 if (x is not 0) AND (y is not 0)");
    EXPECT_EQ(parser.GetBuiltin(31, name, help), 9);
    EXPECT_EQ(help, "Subtraction");  // the binary minus comes before the unary one
    EXPECT_EQ(parser.GetBuiltin(33, name, help), 11);
    EXPECT_EQ(name, "-");
    EXPECT_EQ(help, "Unary Minus");

    // Out of range, the result is still k - 22 and the name stays untouched, so the return value
    // alone does not reveal a bad position; callers need GetBuiltinCount.
    name = "unchanged";
    EXPECT_EQ(parser.GetBuiltin(34, name, help), 12);
    EXPECT_EQ(parser.GetBuiltin(-1, name, help), -23);
    EXPECT_EQ(name, "unchanged");
}

}  // namespace
