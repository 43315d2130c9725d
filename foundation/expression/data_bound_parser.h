#pragma once

#include "foundation/expression/expression_parser.h"
#include "foundation/expression/quantity_source.h"

// The equation parser of the orientation study: its variables are the study's
// quantities, and a variable's value is that quantity at the current sample.
// The source is only read, so worker threads can each evaluate with a copy of
// one bound parser.
class CDataBoundParser : public CExpressionParser {
public:
    CDataBoundParser() = default;

    // Binds the source once and adds its quantities as variables carrying
    // their codes; later calls, and a null source, change nothing. A name the
    // parser refuses is left out.
    void BindDataSource(const IQuantitySource* source);
    void SetCurrentCell(int i, int j);

protected:
    CExpressionToken GetVariableValue(const CExpressionToken& token) const override;

private:
    int m_cellI = -1;
    int m_cellJ = -1;
    const IQuantitySource* m_source = nullptr;  // not owned
};
