#pragma once

#include <vector>

// The vertices of a polygon still in play, in their order round the polygon:
// taking one out keeps the others' order. Counts the steps between two of
// them and finds the next one that carries a mark; every vertex starts in
// and marked.
class CPolygonRing {
public:
    explicit CPolygonRing(int count);

    int Size() const { return m_size; }
    int Next(int vertex) const { return m_next[vertex]; }
    int Previous(int vertex) const { return m_previous[vertex]; }
    // Also takes the vertex's mark.
    void Remove(int vertex);

    void Mark(int vertex);
    void Unmark(int vertex);
    // The first marked vertex going forward from `from`, itself included; -1 when none is.
    int NextMarked(int from) const;
    // Steps forward from `from` to `to`, both in the ring.
    int Steps(int from, int to) const;

private:
    // Fenwick trees over the input order: node k covers the vertices
    // k - (k & -k) .. k - 1.
    static void Add(std::vector<int>& tree, int vertex, int amount);
    static int CountBelow(const std::vector<int>& tree, int vertex);
    // The vertex with `rank` marked vertices below it.
    int MarkedOfRank(int rank) const;

    int m_size = 0;
    int m_markedCount = 0;
    std::vector<int> m_next;
    std::vector<int> m_previous;
    std::vector<char> m_marked;
    std::vector<int> m_inRing;
    std::vector<int> m_markedTree;
};
