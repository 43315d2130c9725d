#pragma once

#include <map>
#include <string>

#include "foundation/expression/expression_parser.h"

// A parser whose variables read fixed values by value index, so tests can
// evaluate equations with variables without an orientation study.
class CFixedValueParser : public CExpressionParser {
public:
    void Add(const std::string& name, double value)
    {
        const int index = static_cast<int>(m_values.size());
        m_values[index] = value;
        AddVariable(name, index);
    }

protected:
    CExpressionToken GetVariableValue(const CExpressionToken& token) const override
    {
        return CExpressionToken::MakeComputed(m_values.at(token.variableValueIndex), token.start, token.end);
    }

private:
    std::map<int, double> m_values;
};
