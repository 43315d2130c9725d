/*
 * Links the equation parser to a quantity source: binding registers quantity names with their
 * codes, and evaluation sends a code back with the current cell to read the value.
 */
#include "foundation/expression/data_bound_parser.h"

void CDataBoundParser::BindDataSource(const IQuantitySource* source)
{
    if (source == nullptr || m_source != nullptr)
        return;
    m_source = source;

    std::vector<std::string> names;
    std::vector<std::string> descriptions;
    std::vector<int> codes;
    source->GetQuantityList(names, descriptions, codes);
    for (std::size_t k = 0; k < names.size() && k < codes.size(); ++k) {
        // An equation that used another equation would depend on their order.
        if (codes[k] < kFirstEquationQuantityCode)
            AddVariable(names[k], codes[k]);
    }
}

void CDataBoundParser::SetCurrentCell(int i, int j)
{
    m_cellI = i;
    m_cellJ = j;
}

CExpressionToken CDataBoundParser::GetVariableValue(const CExpressionToken& token) const
{
    // An index of -1 means no cell is set, so the base class's token without a value is returned
    // and the source is not asked.
    if (m_cellI == -1 || m_cellJ == -1 || m_source == nullptr)
        return CExpressionParser::GetVariableValue(token);
    return CExpressionToken::MakeComputed(m_source->GetQuantityValue(token.variableValueIndex, m_cellI, m_cellJ),
                                          token.start, token.end);
}
