#pragma once

#include "stress/mesh/mesh_records.h"
#include "stress/mesh/object_pool.h"

#include <cstdint>
#include <vector>

// A run of neighbouring edges in one node's fan, head to tail counter-clockwise.
struct BCFanBlock {
    BCMeshEdge* head = nullptr;
    BCMeshEdge* tail = nullptr;
    int count = 0;
    // Bounds of the offsets far end - node of its edges; they may be wider
    // than the edges now in the block (an unlinked edge leaves them as they are).
    double minX = 0.0;
    double maxX = 0.0;
    double minY = 0.0;
    double maxY = 0.0;
    // Pairs of neighbours inside the block (an edge and its counter-clockwise
    // neighbour, the tail's excepted) whose turn is not counter-clockwise.
    int unturnedPairs = 0;
};

// The large fans of a mesh cut into blocks of neighbouring edges, small ones
// and large ones made of whole small ones, so that a search around a node
// that thousands of edges meet (a far corner of a long outline) can pass a
// whole block whose edges it is certain to pass by, instead of turning edge by
// edge. The blocks hold while the node coordinates stay as they are; the
// fans tell them of every edge linked and unlinked.
class CFanBlockIndex {
public:
    static constexpr int kLevels = 2;

    explicit CFanBlockIndex(const std::vector<BCMeshNode>& nodes);
    ~CFanBlockIndex();
    CFanBlockIndex(const CFanBlockIndex&) = delete;
    CFanBlockIndex& operator=(const CFanBlockIndex&) = delete;

    // A fan is cut into blocks once it holds this many edges.
    static constexpr int kCoveredFanSize = 256;

    // Whether the node's fan is cut into blocks; the searches ask once, and
    // the small fans of most nodes cost them no more than that.
    bool Covers(int node) const { return m_covered[node] != 0; }
    // After the edge took its place in the node's fan; a fan that grows large
    // is cut into blocks.
    void NoteLinked(BCMeshEdge* edge, int node)
    {
        if (Covers(node) || m_nodes[node].fanSize >= kCoveredFanSize)
            AddToBlocks(edge, node);
    }
    // Before the edge leaves the node's fan.
    void NoteUnlinking(BCMeshEdge* edge, int node)
    {
        if (Covers(node))
            RemoveFromBlocks(edge, node);
    }

    // The largest block that `edge` heads in the covered fan of the node,
    // `first` outside it, in which each pair of neighbours turns counter-clockwise and every
    // edge's offset has a cross product with (dx, dy) certainly of one sign,
    // nonzero: no edge of it points along (dx, dy), and the wedge test rejects
    // all its pairs. Null when there is none.
    const BCFanBlock* PassableBlock(const BCMeshEdge* edge, const BCMeshEdge* first, int node, double dx,
                                    double dy) const;

private:
    void AddToBlocks(BCMeshEdge* edge, int node);
    void RemoveFromBlocks(BCMeshEdge* edge, int node);
    bool IsPassable(const BCFanBlock* block, double dx, double dy) const;
    void CoverFan(int node);
    void FillBlock(BCFanBlock* block, BCMeshEdge* head, int count, int node, int level);
    void Split(BCFanBlock* block, int node, int level);
    void Link(BCMeshEdge* edge, int node, int level);
    void Unlink(BCMeshEdge* edge, int node, int level);
    void Widen(BCFanBlock* block, const BCMeshEdge* edge, int node) const;
    bool Unturned(const BCMeshEdge* from, const BCMeshEdge* to, int node) const;
    void Offset(const BCMeshEdge* edge, int node, double& x, double& y) const;
    static BCFanBlock*& BlockAt(BCMeshEdge* edge, int node, int level);
    static const BCFanBlock* BlockOf(const BCMeshEdge* edge, int node, int level);

    const std::vector<BCMeshNode>& m_nodes;
    std::vector<std::uint8_t> m_covered;
    std::vector<int> m_coveredNodes;
    CObjectPool<BCFanBlock> m_blocks;
};
