// The second half of a parse in CExpressionParser: which minus signs are
// unary, the conversion to postfix order and the evaluation of that list.

#include <algorithm>
#include <vector>

#include "foundation/expression/expression_builtins.h"
#include "foundation/expression/expression_parser.h"

namespace {

// ConvertToPostfix relies on ResolveMinusSigns having run first, because only then does a sign's
// operandCount tell whether it is unary.
bool IsUnaryOperator(const CExpressionToken& token)
{
    return token.type == ETokenType::Operator && token.operandCount == 1;
}

// Whether the operator-stack entry `top` leaves for the output before
// `incoming` is pushed.
bool Yields(const CExpressionToken& top, const CExpressionToken& incoming)
{
    // An open bracket stays until its closing bracket removes it, so operators outside the
    // brackets wait for the whole bracketed part.
    if (top.type == ETokenType::OpenBracket)
        return false;
    // A function on top here was typed without brackets, since a bracket would lie above it: in
    // "sin 2+1" the "+" sends sin out first, giving sin(2)+1.
    if (top.type == ETokenType::Comma || top.type == ETokenType::Function)
        return true;
    if (incoming.type == ETokenType::Comma)
        return true;
    // A function starts a new operand, so the operator before it has to wait: in "2*sin(x)" the
    // "*" stays until sin has its result.
    if (incoming.type == ETokenType::Function)
        return false;
    // Prefix operators associate to the right, so "--3" is 3.
    if (IsUnaryOperator(top) && IsUnaryOperator(incoming))
        return false;
    // Equal precedence yields: binary operators associate to the left, 2^3^2 is 64.
    return top.precedence >= incoming.precedence;
}

}  // namespace

// Replaces each unary "-" token in place by the unary operator's own token. The token before
// decides: "3-2" stays binary, while the sign in "3*-2", "(-2)" and "max(1,-2)" is unary. In "--3"
// both become unary, because the replaced first sign still counts as an operator.
bool CExpressionParser::ResolveMinusSigns()
{
    for (std::size_t k = 0; k < m_tokens.size(); ++k) {
        if (m_tokens[k].type != ETokenType::Operator || m_tokens[k].text != "-")
            continue;
        bool unary = k == 0;
        if (!unary) {
            // Position 0 is already taken as unary and skips this check, so m_tokens[k - 1] below
            // always exists.
            if (k + 1 == m_tokens.size())
                return FailAfterScan("\"-\" cannot be the last character");
            const ETokenType before = m_tokens[k - 1].type;
            if (before == ETokenType::Function)
                return FailAfterScan("cannot have \"-\" following a function name");
            unary = before == ETokenType::Operator || before == ETokenType::OpenBracket ||
                    before == ETokenType::Comma;
        }
        if (unary)
            m_tokens[k] = MakeOperatorToken(m_operators[m_unaryMinus], m_tokens[k].start);
    }
    return true;
}

// Operators wait on a stack while values go straight to m_postfix, so each operator lands behind
// its operands. Tokenise must have accepted the brackets first: both back() calls on a closing
// bracket count on a matching open one. m_postfix is appended to, not cleared.
bool CExpressionParser::ConvertToPostfix()
{
    std::vector<CExpressionToken> stack;
    // Grows and shrinks in step with the OpenBracket entries on the stack; its last index is the
    // innermost bracket still open.
    std::vector<std::size_t> openBrackets;  // token indices of the open brackets
    for (std::size_t k = 0; k < m_tokens.size(); ++k) {
        const CExpressionToken& token = m_tokens[k];
        switch (token.type) {
        case ETokenType::Number:
        case ETokenType::Variable:
            m_postfix.push_back(token);
            break;
        case ETokenType::OpenBracket:
            stack.push_back(token);
            openBrackets.push_back(k);
            break;
        case ETokenType::CloseBracket: {
            if (!CheckFunctionOperands(openBrackets.back(), k))
                return false;
            openBrackets.pop_back();
            while (stack.back().type != ETokenType::OpenBracket) {
                m_postfix.push_back(stack.back());
                stack.pop_back();
            }
            stack.pop_back();
            // The function goes out right behind its operands: "max(1,2)" becomes 1 2 , max, and
            // the evaluation drops the comma later.
            if (!stack.empty() && stack.back().type == ETokenType::Function) {
                m_postfix.push_back(stack.back());
                stack.pop_back();
            }
            break;
        }
        default: {
            // "1,2" or "(1,2)" would leave two values; only a function's
            // brackets hold a list.
            const bool inFunctionBrackets =
                !openBrackets.empty() && openBrackets.back() > 0 &&
                m_tokens[openBrackets.back() - 1].type == ETokenType::Function;
            // Only the innermost bracket counts, so "max((1,2),3)" is refused at its first comma
            // although a function encloses it.
            if (token.type == ETokenType::Comma && !inFunctionBrackets)
                return Fail("\",\" can only separate the operands of a function", token.start, token.end);
            while (!stack.empty() && Yields(stack.back(), token)) {
                m_postfix.push_back(stack.back());
                stack.pop_back();
            }
            stack.push_back(token);
        }
        }
    }
    // What is left goes out from the top down, so the operator pushed last is applied first. No
    // open bracket can be among it once Tokenise has balanced them.
    m_postfix.insert(m_postfix.end(), stack.rbegin(), stack.rend());
    return true;
}

// The operands between a function's brackets must match its operand count:
// the evaluation alone would let "max(1,2,3)" leave a value behind and let
// "2+if(1,2)" borrow an operand from outside the brackets.
bool CExpressionParser::CheckFunctionOperands(std::size_t openIndex, std::size_t closeIndex)
{
    if (openIndex == 0 || m_tokens[openIndex - 1].type != ETokenType::Function)
        return true;
    const CExpressionToken& function = m_tokens[openIndex - 1];
    // Empty brackets hold no operand; otherwise there is one more than there are commas at depth
    // 0. In "max(1,min(2,3))" the inner comma lies at depth 1, so max gets 2.
    int operands = closeIndex == openIndex + 1 ? 0 : 1;
    int depth = 0;
    for (std::size_t k = openIndex + 1; k < closeIndex; ++k) {
        const ETokenType type = m_tokens[k].type;
        depth += type == ETokenType::OpenBracket ? 1 : type == ETokenType::CloseBracket ? -1 : 0;
        if (depth == 0 && type == ETokenType::Comma)
            ++operands;
    }
    if (operands < function.operandCount)
        return FailAfterScan("Function " + function.text + " needs " + std::to_string(function.operandCount) +
                             " operand(s)");
    if (operands > function.operandCount)
        return Fail("Function " + function.text + " takes " + std::to_string(function.operandCount) +
                        " operand(s), not " + std::to_string(operands),
                    function.start, m_tokens[closeIndex].end);
    return true;
}

// Runs the postfix list over a stack of values; a sound expression leaves exactly one. With
// evaluating false the same steps find the same structural errors, but variables and computed
// results count as 1, so result is then no real value.
bool CExpressionParser::EvaluatePostfix(bool evaluating, double& result)
{
    // Commas have done their work in the conversion and carry no operation. Removing them from
    // m_postfix itself means a repeated call finds none.
    std::erase_if(m_postfix, [](const CExpressionToken& t) { return t.type == ETokenType::Comma; });

    std::vector<CExpressionToken> stack;
    for (const CExpressionToken& token : m_postfix) {
        if (token.type == ETokenType::Variable) {
            // Checking never asks for a value: a variable counts as 1.
            const double value = evaluating ? GetVariableValue(token).NumericValue() : 1.0;
            stack.push_back(CExpressionToken::MakeComputed(value, token.start, token.end));
        } else if (token.IsNumber()) {
            stack.push_back(token);
        } else if (!ApplyBuiltin(token, evaluating, stack)) {
            return false;
        }
    }
    if (stack.empty())
        return Fail("The expression has no value", 0, -1);
    // Every operator and function leaves one value, so a second entry was never joined to the
    // first; its range points the message at it.
    if (stack.size() > 1)
        return Fail("Missing operator before this value", stack[1].start, stack[1].end);
    result = stack.front().NumericValue();
    return true;
}

// Takes the top operandCount values off the stack and puts one computed value in their place.
bool CExpressionParser::ApplyBuiltin(const CExpressionToken& token, bool evaluating,
                                     std::vector<CExpressionToken>& stack)
{
    const std::size_t count = static_cast<std::size_t>(token.operandCount);
    // Has to come before the iterator arithmetic below, which would otherwise step in front of the
    // stack's beginning.
    if (stack.size() < count) {
        if (token.type == ETokenType::Operator)
            return FailAfterScan("operator " + token.text + " needs two operands");
        return FailAfterScan("Function " + token.text + " needs " + std::to_string(count) + " operand(s)");
    }
    // Points at the deepest operand, so they are collected in typed order: "5-3" gives 5, 3.
    const auto first = stack.end() - static_cast<std::ptrdiff_t>(count);
    std::vector<double> operands;
    int start = token.start;
    int end = token.end;
    // Widens the range over the operands: in "(2+3)*4" the sum covers bytes 1 to 4, without its
    // brackets.
    for (auto it = first; it != stack.end(); ++it) {
        operands.push_back(it->NumericValue());
        start = std::min(start, it->start);
        end = std::max(end, it->end);
    }
    stack.erase(first, stack.end());

    // builtinIndex counts within its own table, so the token's type must choose the table first.
    const auto builtins = token.type == ETokenType::Operator ? BuiltinOperators() : BuiltinFunctions();
    const double value = evaluating ? ComputeBuiltin(builtins[token.builtinIndex], operands) : 1.0;
    stack.push_back(CExpressionToken::MakeComputed(value, start, end));
    return true;
}
