#pragma once

#include "stress/mesh/mesh_records.h"

#include <cstdint>
#include <unordered_map>
#include <vector>

// The nodes from index 4 on, filed by grid cells twice the coordinate
// tolerance wide, so that finding the first node within the tolerance of a
// point looks at the nodes of nine cells instead of every node. It answers
// exactly as the scan over all nodes with AreCoordsEqual2D would: a node within
// the tolerance lies at most one cell away in each direction, nodes the cells
// cannot hold safely (coordinates too large for the cell numbers, or not
// finite) are always looked at, and of the nodes within the tolerance the one
// of the lowest index wins.
class CNodeLookupGrid {
public:
    // Files nodes[4..]; tolerance is the positive tolerance of the look-ups.
    CNodeLookupGrid(const std::vector<BCMeshNode>& nodes, double tolerance);

    // Files a node appended to the nodes after the grid was made.
    void Add(int node);
    // The lowest node index from 4 on within the tolerance of (x, y), or -1.
    int FindFirst(double x, double y) const;

private:
    struct CellKey {
        std::int64_t column;
        std::int64_t row;
        bool operator==(const CellKey&) const = default;
    };
    struct CellHash {
        std::size_t operator()(const CellKey& key) const;
    };

    bool CellOf(double x, double y, CellKey& key) const;
    int ScanAll(double x, double y) const;
    bool Matches(int node, double x, double y) const;

    const std::vector<BCMeshNode>& m_nodes;
    double m_tolerance;
    double m_cellSize;
    // Without a usable cell size every look-up scans all nodes.
    bool m_usable;
    std::unordered_map<CellKey, std::vector<int>, CellHash> m_cells;
    std::vector<int> m_unfiled;
};
