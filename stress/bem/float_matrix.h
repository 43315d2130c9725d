#pragma once

#include <cstddef>
#include <memory>
#include <vector>

// Dense matrix of single-precision entries in one contiguous block, reached
// through row pointers so that the elimination exchanges two rows by
// exchanging pointers. Single precision halves the memory of the
// boundary-element systems; every sum of products over it is formed in
// double. A freed block is kept for the next matrix on the same thread (up to
// a limit), so that one analysis after another does not fault in fresh
// memory for its matrices.
class CFloatMatrix
{
public:
    enum class EAllocation
    {
        ok,
        rowPointersFailed,
        rowFailed
    };

    CFloatMatrix() = default;
    ~CFloatMatrix();
    CFloatMatrix(CFloatMatrix&& other) noexcept;
    CFloatMatrix& operator=(CFloatMatrix&& other) noexcept;

    // Frees any existing storage, then allocates rows x columns entries (not
    // cleared). On failure the matrix is left empty.
    EAllocation Allocate(int rows, int columns);
    void Free();

    int GetRows() const { return m_rows; }
    int GetColumns() const { return m_columns; }
    bool IsAllocated() const { return !m_rowStarts.empty(); }

    float* operator[](int row) { return m_rowStarts[static_cast<std::size_t>(row)]; }
    const float* operator[](int row) const { return m_rowStarts[static_cast<std::size_t>(row)]; }

    void SwapRows(int a, int b) { std::swap(m_rowStarts[static_cast<std::size_t>(a)], m_rowStarts[static_cast<std::size_t>(b)]); }

private:
    std::unique_ptr<float[]> m_block;
    std::size_t m_blockSize = 0;
    std::vector<float*> m_rowStarts;
    int m_rows = 0;
    int m_columns = 0;
};
