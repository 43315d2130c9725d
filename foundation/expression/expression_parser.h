#pragma once

#include <optional>
#include <string>
#include <vector>

#include "foundation/expression/expression_token.h"

// Checks and evaluates a user-defined equation such as "if(fos<1.5, wv, 0)":
// numbers, variables added by the owner, 22 built-in functions and 12
// operators. A failure leaves a message and the byte range of the offending
// text, which the equation dialogs select in their edit box.
//
// An instance is used by one thread at a time; copies share nothing, so each
// worker thread evaluates with a copy of its own.
class CExpressionParser {
public:
    CExpressionParser();
    CExpressionParser(const CExpressionParser&) = default;
    CExpressionParser& operator=(const CExpressionParser&) = default;
    virtual ~CExpressionParser() = default;

    void SetExpression(const std::string& text);

    // Adds a variable under the lower-case form of the name; on refusal the
    // error text says why.
    bool AddVariable(const std::string& name, int valueIndex);
    bool FindVariable(const std::string& name, int& valueIndex) const;
    bool FindFunction(const std::string& name, int& operandCount, int& functionIndex) const;

    // Runs every check of the evaluation with each variable, function and
    // operator giving 1, so nothing is computed.
    bool Check();
    bool Evaluate(double& result);
    void GetError(std::string& text, int& start, int& end) const;

    // Functions first (in table order), then operators; GetBuiltin returns
    // index - 22, negative for a function.
    int GetBuiltinCount() const;
    int GetBuiltin(int index, std::string& name, std::string& helpText) const;

    // Why a name cannot stand as a variable or an equation name, nullopt when it can.
    static std::optional<std::string> CheckName(const std::string& name);

protected:
    // The value of a variable token while evaluating; a token without a value
    // (unset) here.
    virtual CExpressionToken GetVariableValue(const CExpressionToken& token) const;

private:
    struct SVariableEntry {
        std::string name;
        int valueIndex = -1;
    };
    struct SFunctionEntry {
        std::string name;
        std::string helpText;
        int functionIndex = -1;
        int operandCount = 0;
    };
    struct SOperatorEntry {
        std::string name;
        std::string helpText;
        int operatorIndex = -1;
        int operandCount = 0;
        int precedence = -1;
    };

    // -- Stages of one parse
    bool Parse(bool evaluating, double& result);
    bool Tokenise();
    bool ScanName(std::size_t& pos);
    bool ScanNumber(std::size_t& pos);
    bool CheckAdjacency();
    bool ResolveMinusSigns();
    bool ConvertToPostfix();
    bool CheckFunctionOperands(std::size_t openIndex, std::size_t closeIndex);
    bool EvaluatePostfix(bool evaluating, double& result);
    bool ApplyBuiltin(const CExpressionToken& token, bool evaluating, std::vector<CExpressionToken>& stack);

    // -- Failures
    // A failure that points at the given byte range.
    bool Fail(std::string text, int start, int end);
    // A failure found after the text was scanned: it points at the last name
    // or number read, as the equation dialogs have always shown it.
    bool FailAfterScan(std::string text);

    CExpressionToken MakeOperatorToken(const SOperatorEntry& entry, int start) const;

    std::string m_expression;
    std::string m_workingText;
    std::vector<CExpressionToken> m_tokens;
    std::vector<CExpressionToken> m_postfix;
    std::vector<SVariableEntry> m_variables;
    std::vector<SFunctionEntry> m_functions;
    std::vector<SOperatorEntry> m_operators;
    std::string m_errorText;
    int m_errorStart = 0;
    int m_errorEnd = 0;
    int m_unaryMinus = -1;
};
