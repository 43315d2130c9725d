/*
 * Gives the evaluation its numbers: a computed token hands back its stored double, while a typed
 * one is read from its text again on each call.
 */
#include "foundation/expression/expression_token.h"

#include "foundation/expression/typed_number.h"

double CExpressionToken::NumericValue() const
{
    if (type == ETokenType::Computed)
        return value;
    if (type == ETokenType::Number)
        return ReadTypedNumber(text).value_or(DBL_MAX);
    return DBL_MAX;
}

CExpressionToken CExpressionToken::MakeComputed(double value, int start, int end)
{
    CExpressionToken token;
    token.type = ETokenType::Computed;
    token.value = value;
    token.start = start;
    token.end = end;
    return token;
}
