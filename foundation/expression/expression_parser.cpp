/*
 * Sets up the parser's name tables and drives one parse from stored text to result. The
 * constructor copies the built-ins into searchable tables, and AddVariable adds the owner's names
 * after CheckName accepts them. Check and Evaluate both go through Parse, which resets the working
 * state and runs the stages in order, each building on the one before. A failing stage records its
 * message and range for GetError and returns false, which ends the parse.
 */
#include "foundation/expression/expression_parser.h"

#include <algorithm>

#include "foundation/expression/ascii_chars.h"
#include "foundation/expression/expression_builtins.h"

namespace {

// Every table keeps one insertion rule: a new entry goes before the first
// entry whose name is strictly shorter, or to the front when none is.
// Lookups run from the front, so the rule decides which of two equal names is
// found: the character "-" must find the binary minus before the unary one.
template <typename Entry>
void InsertByTableOrder(std::vector<Entry>& table, Entry entry)
{
    // Traced for the operators: unary "-" comes first, "+" finds nothing shorter and goes to the
    // front, and so does binary "-", giving "-", "+", unary "-".
    const auto shorter = std::find_if(table.begin(), table.end(), [&](const Entry& e) {
        return e.name.size() < entry.name.size();
    });
    table.insert(shorter == table.end() ? table.begin() : shorter, std::move(entry));
}

// Has to equal the size of the built-in function table, because GetBuiltin splits its index range
// here.
constexpr int kFunctionCount = 22;

}  // namespace

CExpressionParser::CExpressionParser()
{
    const auto functions = BuiltinFunctions();
    for (int i = 0; i < static_cast<int>(functions.size()); ++i) {
        // The built-in index i is stored in the entry, because insertion gives the table another
        // order.
        const CExpressionBuiltin& f = functions[i];
        InsertByTableOrder(m_functions, SFunctionEntry{f.name, f.helpText, i, f.operandCount});
    }
    const auto operators = BuiltinOperators();
    for (int i = 0; i < static_cast<int>(operators.size()); ++i) {
        const CExpressionBuiltin& op = operators[i];
        InsertByTableOrder(m_operators, SOperatorEntry{op.name, op.helpText, i, op.operandCount, op.precedence});
    }
    // Searched once the table is complete, since each insertion in front moves the entry. Keeping
    // a position and not an iterator lets copies of the parser use it too.
    const auto unary = std::find_if(m_operators.begin(), m_operators.end(), [](const SOperatorEntry& e) {
        return e.name == "-" && e.operandCount == 1;
    });
    m_unaryMinus = static_cast<int>(unary - m_operators.begin());
}

void CExpressionParser::SetExpression(const std::string& text)
{
    m_expression = text;
    m_tokens.clear();
}

std::optional<std::string> CExpressionParser::CheckName(const std::string& name)
{
    // Has to come first, because front() below needs a non-empty name.
    if (name.empty())
        return "Variables must contain at least one character";
    if (name.find(' ') != std::string::npos)
        return "Variables cannot contain spaces";
    if (!IsAsciiLetter(name.front()))
        return "Variables must start with alphabetic character";
    // The tokeniser reads a name as a run of letters and digits; any other
    // character would make a name that no equation could ever use.
    if (!std::all_of(name.begin(), name.end(), IsAsciiAlnum))
        return "Variables may contain only letters and digits";
    // Names are matched in lower case, so "SIN" would hide the function sin.
    const std::string lower = ToAsciiLower(name);
    const auto functions = BuiltinFunctions();
    const bool isFunction = std::any_of(functions.begin(), functions.end(),
                                        [&](const CExpressionBuiltin& f) { return lower == f.name; });
    if (isFunction)
        return "Variable conflicts with built-in function name";
    return std::nullopt;
}

bool CExpressionParser::AddVariable(const std::string& name, int valueIndex)
{
    if (const auto refusal = CheckName(name)) {
        m_errorText = *refusal;
        return false;
    }
    // A repeated name is not refused; the table order decides which entry FindVariable returns.
    InsertByTableOrder(m_variables, SVariableEntry{ToAsciiLower(name), valueIndex});
    return true;
}

bool CExpressionParser::FindVariable(const std::string& name, int& valueIndex) const
{
    // The match is exact and stored names are in lower case, so the caller passes lower case. On a
    // miss valueIndex is unchanged.
    const auto it = std::find_if(m_variables.begin(), m_variables.end(),
                                 [&](const SVariableEntry& e) { return e.name == name; });
    if (it == m_variables.end())
        return false;
    valueIndex = it->valueIndex;
    return true;
}

bool CExpressionParser::FindFunction(const std::string& name, int& operandCount, int& functionIndex) const
{
    const auto it = std::find_if(m_functions.begin(), m_functions.end(),
                                 [&](const SFunctionEntry& e) { return e.name == name; });
    if (it == m_functions.end())
        return false;
    operandCount = it->operandCount;
    functionIndex = it->functionIndex;
    return true;
}

bool CExpressionParser::Check()
{
    double ignored = 0.0;
    return Parse(false, ignored);
}

bool CExpressionParser::Evaluate(double& result)
{
    return Parse(true, result);
}

void CExpressionParser::GetError(std::string& text, int& start, int& end) const
{
    text = m_errorText;
    start = m_errorStart;
    end = m_errorEnd;
}

int CExpressionParser::GetBuiltinCount() const
{
    return static_cast<int>(m_functions.size() + m_operators.size());
}

int CExpressionParser::GetBuiltin(int index, std::string& name, std::string& helpText) const
{
    // Index 25 reads operator entry 3 and returns 3. An index out of range leaves both strings
    // unchanged but still returns index - 22.
    if (index >= 0 && index < kFunctionCount) {
        name = m_functions[index].name;
        helpText = m_functions[index].helpText;
    } else if (index >= kFunctionCount && index < GetBuiltinCount()) {
        name = m_operators[index - kFunctionCount].name;
        helpText = m_operators[index - kFunctionCount].helpText;
    }
    return index - kFunctionCount;
}

CExpressionToken CExpressionParser::GetVariableValue(const CExpressionToken&) const
{
    return CExpressionToken{};
}

bool CExpressionParser::Parse(bool evaluating, double& result)
{
    m_tokens.clear();
    m_postfix.clear();
    m_errorStart = 0;
    m_errorEnd = 0;
    m_errorText.clear();
    // Lower-casing replaces byte for byte, so positions found in the working text also fit the
    // text the user typed.
    m_workingText = ToAsciiLower(m_expression);
    // The && chain stops at the first failing stage, so later stages never see incomplete tokens
    // or replace its message.
    return Tokenise() && ResolveMinusSigns() && ConvertToPostfix() && EvaluatePostfix(evaluating, result);
}

bool CExpressionParser::Fail(std::string text, int start, int end)
{
    m_errorText = std::move(text);
    m_errorStart = start;
    m_errorEnd = end;
    return false;
}

bool CExpressionParser::FailAfterScan(std::string text)
{
    m_errorText = std::move(text);
    // m_errorStart is left alone, so it keeps the position set earlier in the parse.
    m_errorEnd = 0;
    return false;
}

CExpressionToken CExpressionParser::MakeOperatorToken(const SOperatorEntry& entry, int start) const
{
    CExpressionToken token;
    token.type = ETokenType::Operator;
    // Only the first character is kept, so "<" and "<=" have the same text and builtinIndex tells
    // them apart.
    token.text = entry.name.substr(0, 1);
    token.operandCount = entry.operandCount;
    token.builtinIndex = entry.operatorIndex;
    token.precedence = entry.precedence;
    token.start = start;
    token.end = start + 1;
    return token;
}
