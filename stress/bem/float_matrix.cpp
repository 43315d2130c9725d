#include "stress/bem/float_matrix.h"

#include <new>

CFloatMatrix::EAllocation CFloatMatrix::Allocate(int rows, int columns)
{
    Free();
    try
    {
        m_rowData.resize(static_cast<std::size_t>(rows));
    }
    catch (const std::bad_alloc&)
    {
        return EAllocation::rowPointersFailed;
    }
    try
    {
        for (auto& row : m_rowData)
            row = std::make_unique_for_overwrite<float[]>(static_cast<std::size_t>(columns));
    }
    catch (const std::bad_alloc&)
    {
        Free();
        return EAllocation::rowFailed;
    }
    m_rows = rows;
    m_columns = columns;
    return EAllocation::ok;
}

void CFloatMatrix::Free()
{
    m_rowData.clear();
    m_rowData.shrink_to_fit();
    m_rows = 0;
    m_columns = 0;
}
