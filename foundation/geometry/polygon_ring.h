#pragma once

#include <set>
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

    void Mark(int vertex) { m_marked.insert(vertex); }
    void Unmark(int vertex) { m_marked.erase(vertex); }
    // The first marked vertex going forward from `from`, itself included; -1 when none is.
    int NextMarked(int from) const;
    // Steps forward from `from` to `to`, both in the ring.
    int Steps(int from, int to) const;

private:
    // Vertices in the ring below `vertex` (a Fenwick tree over the input order).
    int CountBelow(int vertex) const;

    int m_size = 0;
    std::vector<int> m_next;
    std::vector<int> m_previous;
    std::vector<int> m_tree;
    std::set<int> m_marked;
};
