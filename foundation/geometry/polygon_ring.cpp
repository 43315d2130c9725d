#include "foundation/geometry/polygon_ring.h"

CPolygonRing::CPolygonRing(int count)
    : m_size(count), m_next(count), m_previous(count), m_tree(count + 1, 0)
{
    for (int i = 0; i < count; ++i) {
        m_next[i] = i + 1 == count ? 0 : i + 1;
        m_previous[i] = i == 0 ? count - 1 : i - 1;
        m_marked.insert(m_marked.end(), i);
    }
    // Node k of the tree covers the vertices k - (k & -k) .. k - 1.
    for (int k = 1; k <= count; ++k)
        m_tree[k] = k & -k;
}

void CPolygonRing::Remove(int vertex)
{
    m_next[m_previous[vertex]] = m_next[vertex];
    m_previous[m_next[vertex]] = m_previous[vertex];
    m_marked.erase(vertex);
    --m_size;
    for (int k = vertex + 1; k < static_cast<int>(m_tree.size()); k += k & -k)
        --m_tree[k];
}

int CPolygonRing::NextMarked(int from) const
{
    if (m_marked.empty())
        return -1;
    const auto found = m_marked.lower_bound(from);
    return found == m_marked.end() ? *m_marked.begin() : *found;
}

int CPolygonRing::CountBelow(int vertex) const
{
    int count = 0;
    for (int k = vertex; k > 0; k -= k & -k)
        count += m_tree[k];
    return count;
}

int CPolygonRing::Steps(int from, int to) const
{
    const int steps = CountBelow(to) - CountBelow(from);
    return steps < 0 ? steps + m_size : steps;
}
