#include "stress/mesh/fan_block_index.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace {

// Edges per small block and small blocks per large one as a fan is cut; a
// block is split in two when it grows to twice its size.
constexpr int kSmallBlock = 32;
constexpr int kBlocksPerLarge = 32;
constexpr int kBlockSize[CFanBlockIndex::kLevels] = {kSmallBlock, kSmallBlock * kBlocksPerLarge};

// Bound on the rounding of a cross product ax * by - ay * bx against the sum
// of the magnitudes of its two products (two roundings of a product and one
// of the difference, each at most half a unit in the last place, with room).
constexpr double kCrossRounding = 8.0 * std::numeric_limits<double>::epsilon();

double Cross(double ax, double ay, double bx, double by)
{
    return ax * by - ay * bx;
}

} // namespace

CFanBlockIndex::CFanBlockIndex(const std::vector<BCMeshNode>& nodes)
    : m_nodes(nodes)
    , m_covered(nodes.size(), 0)
{
}

// The edges keep no pointer to a block that goes with the index.
CFanBlockIndex::~CFanBlockIndex()
{
    for (int node : m_coveredNodes) {
        BCMeshEdge* first = m_nodes[node].firstEdge;
        BCMeshEdge* edge = first;
        for (int i = 0; edge && i <= m_nodes[node].fanSize; ++i) {
            for (int level = 0; level < kLevels; ++level)
                BlockAt(edge, node, level) = nullptr;
            edge = edge->CcwAt(node);
            if (edge == first)
                break;
        }
    }
}

BCFanBlock*& CFanBlockIndex::BlockAt(BCMeshEdge* edge, int node, int level)
{
    return node == edge->first ? edge->blocksAtFirst[level] : edge->blocksAtSecond[level];
}

const BCFanBlock* CFanBlockIndex::BlockOf(const BCMeshEdge* edge, int node, int level)
{
    return node == edge->first ? edge->blocksAtFirst[level] : edge->blocksAtSecond[level];
}

// The offset exactly as the fan searches compute it.
void CFanBlockIndex::Offset(const BCMeshEdge* edge, int node, double& x, double& y) const
{
    const BCMeshNode& n = m_nodes[node];
    const BCMeshNode& e = m_nodes[edge->FarEnd(node)];
    x = e.x - n.x;
    y = e.y - n.y;
}

// Whether the turn from one edge to the next is not counter-clockwise, as the
// wedge search computes the turn.
bool CFanBlockIndex::Unturned(const BCMeshEdge* from, const BCMeshEdge* to, int node) const
{
    double px, py, cx, cy;
    Offset(from, node, px, py);
    Offset(to, node, cx, cy);
    return !(Cross(px, py, cx, cy) > 0.0);
}

// An offset that is not a number makes the bounds no numbers, for good: such
// a block is never passed.
void CFanBlockIndex::Widen(BCFanBlock* block, const BCMeshEdge* edge, int node) const
{
    double x, y;
    Offset(edge, node, x, y);
    if (std::isnan(x) || std::isnan(y)) {
        block->minX = block->maxX = block->minY = block->maxY = std::numeric_limits<double>::quiet_NaN();
        return;
    }
    block->minX = std::min(block->minX, x);
    block->maxX = std::max(block->maxX, x);
    block->minY = std::min(block->minY, y);
    block->maxY = std::max(block->maxY, y);
}

// Makes the block the `count` edges from `head` on, with bounds and turns anew.
void CFanBlockIndex::FillBlock(BCFanBlock* block, BCMeshEdge* head, int count, int node, int level)
{
    block->minX = block->minY = std::numeric_limits<double>::infinity();
    block->maxX = block->maxY = -std::numeric_limits<double>::infinity();
    block->head = head;
    block->count = count;
    block->unturnedPairs = 0;
    BCMeshEdge* edge = head;
    for (int i = 0;; ++i) {
        BlockAt(edge, node, level) = block;
        Widen(block, edge, node);
        if (i + 1 == count)
            break;
        BCMeshEdge* next = edge->CcwAt(node);
        block->unturnedPairs += Unturned(edge, next, node) ? 1 : 0;
        edge = next;
    }
    block->tail = edge;
}

// The ring's own length, not the recorded fan size, decides the blocks; a
// ring that does not close within that size is left uncovered. Each large
// block is made of whole small ones.
void CFanBlockIndex::CoverFan(int node)
{
    BCMeshEdge* const first = m_nodes[node].firstEdge;
    int size = 0;
    for (const BCMeshEdge* edge = first; size <= m_nodes[node].fanSize;) {
        ++size;
        edge = edge->CcwAt(node);
        if (edge == first)
            break;
    }
    if (size > m_nodes[node].fanSize)
        return;
    m_covered[node] = 1;
    m_coveredNodes.push_back(node);
    for (int level = 0; level < kLevels; ++level) {
        BCMeshEdge* head = first;
        for (int done = 0; done < size;) {
            const int count = std::min(kBlockSize[level], size - done);
            BCFanBlock* block = m_blocks.Acquire();
            FillBlock(block, head, count, node, level);
            head = block->tail->CcwAt(node);
            done += count;
        }
    }
}

// A large block splits where a small block begins, so that its halves stay
// made of whole small blocks.
void CFanBlockIndex::Split(BCFanBlock* block, int node, int level)
{
    int firstHalf = 0;
    BCMeshEdge* middle = block->head;
    while (firstHalf < block->count / 2) {
        const int step = level == 0 ? 1 : BlockOf(middle, node, level - 1)->count;
        firstHalf += step;
        middle = level == 0 ? middle->CcwAt(node) : BlockOf(middle, node, level - 1)->tail->CcwAt(node);
    }
    if (firstHalf >= block->count)
        return;
    const int secondHalf = block->count - firstHalf;
    FillBlock(block, block->head, firstHalf, node, level);
    FillBlock(m_blocks.Acquire(), middle, secondHalf, node, level);
}

void CFanBlockIndex::AddToBlocks(BCMeshEdge* edge, int node)
{
    if (!Covers(node)) {
        CoverFan(node);
        return;
    }
    for (int level = 0; level < kLevels; ++level)
        Link(edge, node, level);
}

// The edge joins the blocks of its clockwise neighbour, as their new tail
// where the neighbour was theirs.
void CFanBlockIndex::Link(BCMeshEdge* edge, int node, int level)
{
    BCMeshEdge* cw = edge->CwAt(node);
    BCMeshEdge* ccw = edge->CcwAt(node);
    if (ccw == edge) {
        FillBlock(m_blocks.Acquire(), edge, 1, node, level);
        return;
    }
    BCFanBlock* block = BlockAt(cw, node, level);
    if (cw != block->tail)
        block->unturnedPairs -= Unturned(cw, ccw, node) ? 1 : 0;
    else
        block->tail = edge;
    block->unturnedPairs += Unturned(cw, edge, node) ? 1 : 0;
    if (edge != block->tail)
        block->unturnedPairs += Unturned(edge, ccw, node) ? 1 : 0;
    BlockAt(edge, node, level) = block;
    ++block->count;
    Widen(block, edge, node);
    if (block->count >= 2 * kBlockSize[level])
        Split(block, node, level);
}

void CFanBlockIndex::RemoveFromBlocks(BCMeshEdge* edge, int node)
{
    for (int level = 0; level < kLevels; ++level)
        Unlink(edge, node, level);
}

void CFanBlockIndex::Unlink(BCMeshEdge* edge, int node, int level)
{
    BCFanBlock* block = BlockAt(edge, node, level);
    BlockAt(edge, node, level) = nullptr;
    if (block->count == 1) {
        m_blocks.Release(block);
        return;
    }
    BCMeshEdge* cw = edge->CwAt(node);
    BCMeshEdge* ccw = edge->CcwAt(node);
    const bool isHead = edge == block->head;
    const bool isTail = edge == block->tail;
    if (!isHead)
        block->unturnedPairs -= Unturned(cw, edge, node) ? 1 : 0;
    if (!isTail)
        block->unturnedPairs -= Unturned(edge, ccw, node) ? 1 : 0;
    if (!isHead && !isTail)
        block->unturnedPairs += Unturned(cw, ccw, node) ? 1 : 0;
    if (isHead)
        block->head = ccw;
    if (isTail)
        block->tail = cw;
    --block->count;
}

// The cross product of an offset (x, y) in the bounds with (dx, dy) is linear
// in x and y, so its least and greatest values lie at corners of the bounds;
// a corner's value beyond the rounding of two products on either side makes
// the sign of every offset's computed product certain.
bool CFanBlockIndex::IsPassable(const BCFanBlock* block, double dx, double dy) const
{
    if (block->count < 2 || block->unturnedPairs != 0)
        return false;
    const double magnitude = std::max(std::fabs(block->minX), std::fabs(block->maxX)) * std::fabs(dy) +
                             std::max(std::fabs(block->minY), std::fabs(block->maxY)) * std::fabs(dx);
    if (!std::isfinite(magnitude))
        return false;
    const double rounding = kCrossRounding * magnitude + std::numeric_limits<double>::min();
    const double corners[4] = {Cross(block->minX, block->minY, dx, dy), Cross(block->minX, block->maxY, dx, dy),
                               Cross(block->maxX, block->minY, dx, dy), Cross(block->maxX, block->maxY, dx, dy)};
    const auto [least, greatest] = std::minmax_element(std::begin(corners), std::end(corners));
    return *least > rounding || *greatest < -rounding;
}

const BCFanBlock* CFanBlockIndex::PassableBlock(const BCMeshEdge* edge, const BCMeshEdge* first, int node,
                                                double dx, double dy) const
{
    for (int level = kLevels - 1; level >= 0; --level) {
        const BCFanBlock* block = BlockOf(edge, node, level);
        if (block && block->head == edge && BlockOf(first, node, level) != block && IsPassable(block, dx, dy))
            return block;
    }
    return nullptr;
}
