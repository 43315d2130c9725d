#pragma once

#include <span>

// The built-in functions and operators of the equations, with the help texts
// the equation dialogs list. Each computes in double precision from its
// operands in the order they were written.
struct CExpressionBuiltin {
    const char* name;
    const char* helpText;
    int operandCount;
    int precedence;  // operators only: a greater precedence binds more tightly
    // Whether an unset operand (DBL_MAX) makes the result unset. Comparisons
    // instead compare it as the largest number, and "if" looks only at the
    // operand it picks.
    bool unsetPropagates;
    double (*compute)(std::span<const double> operands);
};

inline constexpr int kUnaryMinusOperatorIndex = 0;

// Indexed by function index (0 "acos" ... 21 "if") and operator index
// (0 unary "-" ... 11 "&").
std::span<const CExpressionBuiltin> BuiltinFunctions();
std::span<const CExpressionBuiltin> BuiltinOperators();

// The built-in's result for the given operands, unset where an unset operand
// leaves nothing to compute.
double ComputeBuiltin(const CExpressionBuiltin& builtin, std::span<const double> operands);
