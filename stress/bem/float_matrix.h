#pragma once

#include <cstddef>
#include <memory>
#include <vector>

// Dense matrix of single-precision entries stored row by row, each row its own
// block, so that the elimination exchanges two rows by exchanging pointers.
// Single precision halves the memory of the boundary-element systems; every
// sum of products over it is formed in double.
class CFloatMatrix
{
public:
    enum class EAllocation
    {
        ok,
        rowPointersFailed,
        rowFailed
    };

    // Frees any existing storage, then allocates rows x columns entries (not
    // cleared). On failure the matrix is left empty.
    EAllocation Allocate(int rows, int columns);
    void Free();

    int GetRows() const { return m_rows; }
    int GetColumns() const { return m_columns; }
    bool IsAllocated() const { return !m_rowData.empty(); }

    float* operator[](int row) { return m_rowData[static_cast<std::size_t>(row)].get(); }
    const float* operator[](int row) const { return m_rowData[static_cast<std::size_t>(row)].get(); }

    void SwapRows(int a, int b) { m_rowData[static_cast<std::size_t>(a)].swap(m_rowData[static_cast<std::size_t>(b)]); }

private:
    std::vector<std::unique_ptr<float[]>> m_rowData;
    int m_rows = 0;
    int m_columns = 0;
};
