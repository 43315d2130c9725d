/*
 * Holds the functions and operators of the equations as two constant tables and applies an entry
 * to its operands. The parser reads the tables to learn names, operand counts and precedences, and
 * keeps an entry's position as its index. ComputeBuiltin deals with unset operands first, so the
 * small compute functions need no test of their own, except where an entry opts out of that rule,
 * as the comparisons and "if" do.
 */
#include "foundation/expression/expression_builtins.h"

#include <algorithm>
#include <array>
#include <cfloat>
#include <cmath>

namespace {

using Operands = std::span<const double>;

// Shared by torad and todeg, so the two undo each other up to rounding: todeg(PI) is PI * 180 / PI
// = 180.
constexpr double kPi = 3.141592653589793;

// Conditions are plain numbers, so a comparison can feed arithmetic: 3<5 gives 1.
double Truth(bool value) { return value ? 1.0 : 0.0; }

// A NaN is neither true nor false in a comparison; as a condition it counts as 0.
bool IsTrue(double value) { return value != 0.0 && !std::isnan(value); }

double If(Operands v)
{
    // "if" opts out of the general unset rule, so it tests its condition here; otherwise DBL_MAX
    // would count as true and pick v[1]. An unset value in the branch not picked does no harm: 0,
    // unset, 7 gives 7.
    if (v[0] == DBL_MAX)
        return DBL_MAX;
    return IsTrue(v[0]) ? v[1] : v[2];
}

// A NaN falls through to x in min and to y in max, as it always has.
double Min(Operands v) { return (v[0] <= v[1] || std::isunordered(v[0], v[1])) ? v[0] : v[1]; }
double Max(Operands v) { return v[0] > v[1] ? v[0] : v[1]; }

// clang-format off
constexpr std::array<CExpressionBuiltin, 22> kFunctions{{
    {"acos", "acos(x) - arccosine of x, in the range 0 to PI radians", 1, -1, true, [](Operands v) { return std::acos(v[0]); }},
    {"asin", "asin(x) - arcsine of x, in the range -PI/2 to PI/2 radians", 1, -1, true, [](Operands v) { return std::asin(v[0]); }},
    {"atan", "atan(x) - arctangent of x, in the range -PI/2 to PI/2 radians", 1, -1, true, [](Operands v) { return std::atan(v[0]); }},
    {"cosh", "cosh(x) - hyperbolic cosine of x", 1, -1, true, [](Operands v) { return std::cosh(v[0]); }},
    {"sinh", "sinh(x) - hyperbolic sine of x", 1, -1, true, [](Operands v) { return std::sinh(v[0]); }},
    {"tanh", "tanh(x) - hyperbolic tangent of x", 1, -1, true, [](Operands v) { return std::tanh(v[0]); }},
    {"cos", "cos(x) - cosine of x", 1, -1, true, [](Operands v) { return std::cos(v[0]); }},
    {"sin", "sin(x) - sine of x", 1, -1, true, [](Operands v) { return std::sin(v[0]); }},
    {"tan", "tan(x) - tangent of x", 1, -1, true, [](Operands v) { return std::tan(v[0]); }},
    {"log10", "log10(x) - base-10 logarithm of x", 1, -1, true, [](Operands v) { return std::log10(v[0]); }},
    {"log", "log(x) - natural (base e) logarithm of x", 1, -1, true, [](Operands v) { return std::log(v[0]); }},
    {"exp", "exp(x) - exponential function of x", 1, -1, true, [](Operands v) { return std::exp(v[0]); }},
    {"sqrt", "sqrt(x) - square-root of x", 1, -1, true, [](Operands v) { return std::sqrt(v[0]); }},
    {"abs", "abs(x) - absolute value of x", 1, -1, true, [](Operands v) { return std::fabs(v[0]); }},
    {"fabs", "fabs(x) - absolute value of x - equivalent to abs(x)", 1, -1, true, [](Operands v) { return std::fabs(v[0]); }},
    {"sqr", "sqr(x) - square of x - equivalent to x * x", 1, -1, true, [](Operands v) { return v[0] * v[0]; }},
    {"torad", "torad(x) - converts degrees to radians - torad(180) returns PI", 1, -1, true, [](Operands v) { return (v[0] * kPi) * 0.005555555555555556; }},
    {"todeg", "todeg(x) - converts radians to degrees - todeg(PI) returns 180", 1, -1, true, [](Operands v) { return (v[0] * 180.0) / kPi; }},
    {"min", "min(x,y) - returns the minimum of x or y", 2, -1, true, Min},
    {"max", "max(x,y) - returns the maximum of x or y", 2, -1, true, Max},
    // std::hypot scales its operands, so hypot(1e200, 1e200) is not infinite.
    {"hypot", "hypotenuse - equivalent to sqrt(x^2 + y^2)", 2, -1, true, [](Operands v) { return std::hypot(v[0], v[1]); }},
    {"if", "if(x,y,z) - returns z if x is zero, returns y otherwise", 3, -1, false, If},
}};

// Comparisons follow IEEE: anything compared with a NaN is false.
constexpr std::array<CExpressionBuiltin, 12> kOperators{{
    {"-", "Unary Minus", 1, 6, true, [](Operands v) { return -v[0]; }},
    {"+", "Addition", 2, 3, true, [](Operands v) { return v[0] + v[1]; }},
    {"-", "Subtraction", 2, 3, true, [](Operands v) { return v[0] - v[1]; }},
    {"/", "Division", 2, 4, true, [](Operands v) { return v[0] / v[1]; }},
    {"*", "Multiplication", 2, 4, true, [](Operands v) { return v[0] * v[1]; }},
    {"^", "x^y - x raised to the power of y", 2, 5, true, [](Operands v) { return std::pow(v[0], v[1]); }},
    {"<=", "x<=y - x less than or equal to y", 2, 2, false, [](Operands v) { return Truth(v[0] <= v[1]); }},
    {">=", "x>=y - x greater than or equal to y", 2, 2, false, [](Operands v) { return Truth(v[0] >= v[1]); }},
    {"<", "x<y - x less than y", 2, 2, false, [](Operands v) { return Truth(v[0] < v[1]); }},
    {">", "x>y - x greater than y", 2, 2, false, [](Operands v) { return Truth(v[0] > v[1]); }},
    {"|", "x|y - returns 1 if (x is not 0) OR (y is not 0)", 2, 1, true, [](Operands v) { return Truth(IsTrue(v[0]) || IsTrue(v[1])); }},
    {"&", "x&&y - returns 1 if (x is not 0) AND (y is not 0)", 2, 1, true, [](Operands v) { return Truth(IsTrue(v[0]) && IsTrue(v[1])); }},
}};
// clang-format on

}  // namespace

// The span views a constant table that lives as long as the program, so callers may keep it.
// Moving an entry changes its function index.
std::span<const CExpressionBuiltin> BuiltinFunctions() { return kFunctions; }
// Precedence runs from 1 for | and &, through 2 for comparisons, 3 for sums, 4 for products and 5
// for powers, to 6 for unary minus. Unary minus has to stay at index 0 to match
// kUnaryMinusOperatorIndex.
std::span<const CExpressionBuiltin> BuiltinOperators() { return kOperators; }

double ComputeBuiltin(const CExpressionBuiltin& builtin, std::span<const double> operands)
{
    // Only the exact marker counts as unset; infinities and NaN are computed as usual. Without
    // this test the square root of an unset value would come out near 1.3e154 and pass for a real
    // number.
    const bool anyUnset = std::any_of(operands.begin(), operands.end(), [](double v) { return v == DBL_MAX; });
    // Entries that opt out still get the marker as a number, so 3<unset gives 1 and unset<3 gives
    // 0.
    if (builtin.unsetPropagates && anyUnset)
        return DBL_MAX;
    // The count is not checked here: the caller must supply operandCount values, as compute
    // indexes them directly.
    return builtin.compute(operands);
}
