/*
 * Keeps a circular doubly linked list of vertices beside two Fenwick trees, one counting vertices
 * still in the ring and one counting marked ones. The links give neighbours directly, while the
 * trees answer step counts and searches for marks in logarithmic time. Flags, counters and trees
 * must change together.
 */
#include "foundation/geometry/polygon_ring.h"

CPolygonRing::CPolygonRing(int count)
    : m_size(count), m_markedCount(count), m_next(count), m_previous(count), m_marked(count, 1),
      m_inRing(count + 1, 0)
{
    for (int i = 0; i < count; ++i) {
        m_next[i] = i + 1 == count ? 0 : i + 1;
        m_previous[i] = i == 0 ? count - 1 : i - 1;
    }
    // With every vertex present, a node's count equals its span: node 6 covers vertices 4 and 5
    // and starts at 2.
    for (int k = 1; k <= count; ++k)
        m_inRing[k] = k & -k;
    m_markedTree = m_inRing;
}

void CPolygonRing::Add(std::vector<int>& tree, int vertex, int amount)
{
    for (int k = vertex + 1; k < static_cast<int>(tree.size()); k += k & -k)
        tree[k] += amount;
}

int CPolygonRing::CountBelow(const std::vector<int>& tree, int vertex)
{
    int count = 0;
    for (int k = vertex; k > 0; k -= k & -k)
        count += tree[k];
    return count;
}

void CPolygonRing::Remove(int vertex)
{
    // The vertex must still be in the ring: a second removal would lower the size and the tree
    // again.
    m_next[m_previous[vertex]] = m_next[vertex];
    m_previous[m_next[vertex]] = m_previous[vertex];
    Unmark(vertex);
    --m_size;
    Add(m_inRing, vertex, -1);
}

void CPolygonRing::Mark(int vertex)
{
    // Marking twice would count the vertex twice in the tree.
    if (m_marked[vertex])
        return;
    m_marked[vertex] = 1;
    ++m_markedCount;
    Add(m_markedTree, vertex, 1);
}

void CPolygonRing::Unmark(int vertex)
{
    if (!m_marked[vertex])
        return;
    m_marked[vertex] = 0;
    --m_markedCount;
    Add(m_markedTree, vertex, -1);
}

int CPolygonRing::MarkedOfRank(int rank) const
{
    int node = 0;
    int top = 1;
    while (2 * top < static_cast<int>(m_markedTree.size()))
        top *= 2;
    // Skips whole blocks while their marks fit in the rank. With vertices 1 and 3 of 4 marked,
    // rank 1 rejects node 4, takes node 2, then node 3, and returns vertex 3.
    for (int step = top; step > 0; step /= 2) {
        if (node + step < static_cast<int>(m_markedTree.size()) && m_markedTree[node + step] <= rank) {
            node += step;
            rank -= m_markedTree[node];
        }
    }
    return node;
}

int CPolygonRing::NextMarked(int from) const
{
    if (m_markedCount == 0)
        return -1;
    const int below = CountBelow(m_markedTree, from);
    // With no mark at or after the start, rank 0 wraps to the lowest marked vertex.
    return MarkedOfRank(below < m_markedCount ? below : 0);
}

int CPolygonRing::Steps(int from, int to) const
{
    const int steps = CountBelow(m_inRing, to) - CountBelow(m_inRing, from);
    // A negative difference means the walk passes vertex 0: from 3 to 1 in a full ring of 5 is -2
    // + 5 = 3.
    return steps < 0 ? steps + m_size : steps;
}
