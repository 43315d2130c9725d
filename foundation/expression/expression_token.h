#pragma once

#include <cfloat>
#include <string>

// What a token of an equation stands for. The numbers are the codes the
// evaluator has always used.
enum class ETokenType : int {
    None = -1,
    Operator = 1,
    Computed = 2,  // a number computed during evaluation
    Number = 3,    // a number as typed, kept as its text until used
    Variable = 4,
    OpenBracket = 5,
    CloseBracket = 6,
    Comma = 7,
    Function = 8,
};

// One token of an equation, from the tokeniser through the postfix list to
// the evaluation stack.
struct CExpressionToken {
    double value = DBL_MAX;
    ETokenType type = ETokenType::None;
    std::string text;
    int variableValueIndex = -1;
    int operandCount = 0;
    int builtinIndex = -1;
    int precedence = -1;
    // Byte range of the token in the expression, so that a message can point at
    // it; a computed number spans everything it was computed from.
    int start = 0;
    int end = 0;

    bool IsNumber() const { return type == ETokenType::Number || type == ETokenType::Computed; }

    // A typed number read from its text, a computed number's value, DBL_MAX
    // (unset) for every other token.
    double NumericValue() const;

    static CExpressionToken MakeComputed(double value, int start, int end);
};
