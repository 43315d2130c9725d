/*
 * Manages the matrix storage through a small per-thread stock of blocks. Allocate first frees the
 * old storage into that stock and then searches it, so a matrix allocated again at the same size
 * can get its own block back. Row pointers are laid over the block afterwards, and only they
 * change when rows are exchanged.
 */
#include "stress/bem/float_matrix.h"

#include <new>
#include <utility>

namespace
{
// Blocks up to this size (64 MB, the in-plane matrix of 2000 elements) stay
// with the thread; larger ones go back to the system.
constexpr std::size_t kMaxKeptFloats = std::size_t{16} << 20;
// The two systems' matrices of one engine.
constexpr std::size_t kMaxKeptBlocks = 2;

struct KeptBlock
{
    std::unique_ptr<float[]> block;
    // Capacity in floats, which can exceed what the current matrix asked for.
    std::size_t size = 0;
};

std::vector<KeptBlock>& Kept()
{
    // One list per thread needs no lock; a block joins the list of the thread that frees it.
    thread_local std::vector<KeptBlock> kept;
    return kept;
}

// The smallest kept block that holds `size` floats, or a new one.
KeptBlock TakeBlock(std::size_t size)
{
    std::vector<KeptBlock>& kept = Kept();
    auto best = kept.end();
    for (auto k = kept.begin(); k != kept.end(); ++k)
    {
        // With blocks of 100 and 400 floats kept, a request for 90 takes the 100 and leaves the
        // 400 for a larger matrix.
        if (k->size >= size && (best == kept.end() || k->size < best->size))
            best = k;
    }
    if (best == kept.end())
        return {std::make_unique_for_overwrite<float[]>(size), size};
    KeptBlock taken = std::move(*best);
    kept.erase(best);
    return taken;
}

// Keeps the block unless it is too large; of too many kept blocks the
// smallest goes.
void GiveBack(KeptBlock block)
{
    if (!block.block || block.size > kMaxKeptFloats)
        return;
    std::vector<KeptBlock>& kept = Kept();
    try
    {
        // Growing the list can throw, and this runs inside the destructor and the noexcept move
        // assignment, so the failure must end here; the block is then simply released.
        kept.push_back(std::move(block));
    }
    catch (const std::bad_alloc&)
    {
        return;
    }
    if (kept.size() > kMaxKeptBlocks)
    {
        auto smallest = kept.begin();
        for (auto k = kept.begin(); k != kept.end(); ++k)
        {
            if (k->size < smallest->size)
                smallest = k;
        }
        kept.erase(smallest);
    }
}
}

CFloatMatrix::~CFloatMatrix() { Free(); }

// The row pointers stay valid after the move because the block itself keeps its address.
CFloatMatrix::CFloatMatrix(CFloatMatrix&& other) noexcept
    : m_block(std::move(other.m_block)),
      m_blockSize(std::exchange(other.m_blockSize, 0)),
      m_rowStarts(std::move(other.m_rowStarts)),
      m_rows(std::exchange(other.m_rows, 0)),
      m_columns(std::exchange(other.m_columns, 0))
{
}

CFloatMatrix& CFloatMatrix::operator=(CFloatMatrix&& other) noexcept
{
    if (this != &other)
    {
        Free();
        m_block = std::move(other.m_block);
        m_blockSize = std::exchange(other.m_blockSize, 0);
        m_rowStarts = std::move(other.m_rowStarts);
        m_rows = std::exchange(other.m_rows, 0);
        m_columns = std::exchange(other.m_columns, 0);
    }
    return *this;
}

CFloatMatrix::EAllocation CFloatMatrix::Allocate(int rows, int columns)
{
    Free();
    const std::size_t rowCount = static_cast<std::size_t>(rows);
    const std::size_t columnCount = static_cast<std::size_t>(columns);
    try
    {
        m_rowStarts.resize(rowCount);
    }
    catch (const std::bad_alloc&)
    {
        return EAllocation::rowPointersFailed;
    }
    try
    {
        KeptBlock block = TakeBlock(rowCount * columnCount);
        m_block = std::move(block.block);
        // Records the block's full capacity, not the request, so that it goes back to the stock at
        // its true size.
        m_blockSize = block.size;
    }
    catch (const std::bad_alloc&)
    {
        // Clears the row pointers already made, so that IsAllocated reports false after the
        // failure.
        Free();
        return EAllocation::rowFailed;
    }
    for (std::size_t i = 0; i < rowCount; ++i)
        m_rowStarts[i] = m_block.get() + i * columnCount;
    m_rows = rows;
    m_columns = columns;
    return EAllocation::ok;
}

void CFloatMatrix::Free()
{
    GiveBack({std::move(m_block), m_blockSize});
    m_blockSize = 0;
    m_rowStarts.clear();
    m_rowStarts.shrink_to_fit();
    m_rows = 0;
    m_columns = 0;
}
