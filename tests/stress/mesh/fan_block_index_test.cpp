#include "stress/mesh/fan_block_index.h"

#include <gtest/gtest.h>

#include <cmath>
#include <map>
#include <numbers>
#include <random>
#include <vector>

namespace {

double Cross(double ax, double ay, double bx, double by)
{
    return ax * by - ay * bx;
}

// One fan around node 0, linked and unlinked the way the mesh does it, with
// the index told of every change.
class IndexedFan {
public:
    // Far ends at the angles (radians), at distances that vary, `scale` times
    // a few units from the node at (x, y); `collinearEvery` puts every so
    // many far ends on the ray of the one before, twice as far.
    IndexedFan(const std::vector<double>& angles, int collinearEvery, double x = 0.25, double y = -0.5,
               double scale = 1.0)
        : m_edges(angles.size())
    {
        m_nodes.resize(angles.size() + 1);
        m_nodes[0].x = x;
        m_nodes[0].y = y;
        for (std::size_t i = 0; i < angles.size(); ++i) {
            const double r = scale * (3.0 + std::sin(7.0 * i));
            BCMeshNode& far = m_nodes[i + 1];
            if (collinearEvery > 0 && i > 0 && i % collinearEvery == 0) {
                far.x = m_nodes[0].x + 2.0 * (m_nodes[i].x - m_nodes[0].x);
                far.y = m_nodes[0].y + 2.0 * (m_nodes[i].y - m_nodes[0].y);
                m_angles.push_back(m_angles.back());
            } else {
                far.x = m_nodes[0].x + r * std::cos(angles[i]);
                far.y = m_nodes[0].y + r * std::sin(angles[i]);
                m_angles.push_back(angles[i]);
            }
            // Both ends of an edge record take turns at being node 0.
            m_edges[i].first = i % 2 ? 0 : static_cast<int>(i) + 1;
            m_edges[i].second = i % 2 ? static_cast<int>(i) + 1 : 0;
        }
        m_index = std::make_unique<CFanBlockIndex>(m_nodes);
    }

    // As BCMesh::LinkIntoFan: the edge goes in after its clockwise neighbour.
    void Link(int i)
    {
        BCMeshEdge* edge = &m_edges[i];
        BCMeshNode& n = m_nodes[0];
        ++n.fanSize;
        const Key key{m_angles[i], i};
        if (m_linked.empty()) {
            edge->CwAt(0) = edge;
            edge->CcwAt(0) = edge;
            n.firstEdge = edge;
        } else {
            auto after = m_linked.lower_bound(key);
            BCMeshEdge* cw = (after == m_linked.begin() ? std::prev(m_linked.end()) : std::prev(after))->second;
            BCMeshEdge* ccw = cw->CcwAt(0);
            cw->CcwAt(0) = edge;
            ccw->CwAt(0) = edge;
            edge->CwAt(0) = cw;
            edge->CcwAt(0) = ccw;
        }
        m_linked[key] = edge;
        m_index->NoteLinked(edge, 0);
    }

    // As BCMesh::UnlinkFromFan.
    void Unlink(int i)
    {
        BCMeshEdge* edge = &m_edges[i];
        m_index->NoteUnlinking(edge, 0);
        BCMeshNode& n = m_nodes[0];
        --n.fanSize;
        m_linked.erase(Key{m_angles[i], i});
        BCMeshEdge* ccw = edge->CcwAt(0);
        if (ccw == edge) {
            n.firstEdge = nullptr;
            return;
        }
        BCMeshEdge* cw = edge->CwAt(0);
        cw->CcwAt(0) = ccw;
        ccw->CwAt(0) = cw;
        if (n.firstEdge == edge)
            n.firstEdge = ccw;
    }

    bool IsLinked(int i) const { return m_linked.count(Key{m_angles[i], i}) != 0; }
    int Size() const { return static_cast<int>(m_edges.size()); }

    void Offset(const BCMeshEdge* edge, double& x, double& y) const
    {
        x = m_nodes[edge->FarEnd(0)].x - m_nodes[0].x;
        y = m_nodes[edge->FarEnd(0)].y - m_nodes[0].y;
    }

    // Every block the index offers for the direction is one a search may pass:
    // it starts at the edge asked about, runs to its tail without meeting the
    // fan's first edge, turns counter-clockwise at each pair, and each offset's
    // cross product with the direction has the same strict sign. Returns how
    // many blocks it offered.
    int CheckPassableBlocks(double dx, double dy) const
    {
        const BCMeshEdge* first = m_nodes[0].firstEdge;
        int offered = 0;
        const BCMeshEdge* edge = first;
        do {
            if (const BCFanBlock* block = m_index->PassableBlock(edge, first, 0, dx, dy)) {
                ++offered;
                EXPECT_EQ(block->head, edge);
                int positive = 0, negative = 0;
                const BCMeshEdge* e = edge;
                for (int k = 0; k < block->count; ++k) {
                    double x, y;
                    Offset(e, x, y);
                    const double side = Cross(x, y, dx, dy);
                    positive += side > 0.0 ? 1 : 0;
                    negative += side < 0.0 ? 1 : 0;
                    if (k + 1 < block->count) {
                        const BCMeshEdge* next = e->CcwAt(0);
                        double nx, ny;
                        Offset(next, nx, ny);
                        EXPECT_GT(Cross(x, y, nx, ny), 0.0);
                        EXPECT_NE(next, first);
                        e = next;
                    }
                }
                EXPECT_EQ(e, block->tail);
                EXPECT_TRUE(positive == block->count || negative == block->count);
            }
            edge = edge->CcwAt(0);
        } while (edge != first);
        return offered;
    }

    // Directions to every far end and away from it, a hair beside it, and at random.
    std::vector<std::pair<double, double>> Directions(std::mt19937& engine) const
    {
        std::vector<std::pair<double, double>> directions;
        std::uniform_real_distribution<double> angle(0.0, 2.0 * std::numbers::pi);
        for (int i = 1; i < static_cast<int>(m_nodes.size()); i += 29) {
            const double dx = m_nodes[i].x - m_nodes[0].x;
            const double dy = m_nodes[i].y - m_nodes[0].y;
            directions.insert(directions.end(), {{dx, dy}, {-dx, -dy}, {std::nextafter(dx, 0.0), dy}});
            const double a = angle(engine);
            directions.emplace_back(std::cos(a), std::sin(a));
        }
        return directions;
    }

private:
    using Key = std::pair<double, int>;
    std::vector<BCMeshNode> m_nodes;
    std::vector<BCMeshEdge> m_edges;
    std::vector<double> m_angles;
    std::map<Key, BCMeshEdge*> m_linked;
    std::unique_ptr<CFanBlockIndex> m_index;
};

} // namespace

// Fans around a node inside a mesh (all round) and around a far corner (less
// than a half turn, one reflex pair), some with edges along the same ray,
// built in random order, thinned and grown again: every block the index
// offers is one that a wedge or edge search can pass whole.
TEST(FanBlockIndex, OffersOnlyBlocksASearchCanPass)
{
    struct Case {
        const char* name;
        double sweep;  // the fan's angular extent in turns
        int collinearEvery;
        double x = 0.25;
        double y = -0.5;
        double scale = 1.0;
        bool passable = true;  // whether any block can be passed at all
    };
    // Up to the largest coordinates a model file keeps. Where the products
    // of two offsets overflow (offsets of 1e299 and more), no turn is
    // certainly counter-clockwise and no block is offered; at the corner of
    // a section at +-1e308 some far ends lie further from it than the
    // largest double (offsets that overflow).
    const Case cases[] = {
        {"full turn", 1.0, 0},
        {"far corner", 0.24, 0},
        {"full turn with edges on one ray", 1.0, 151},
        {"full turn at 1e150", 1.0, 0, 3e150, -1e150, 1e150},
        {"far corner at 1e300", 0.24, 0, -1e300, 1e300, 1e299, false},
        {"far corner across the largest double", 0.24, 0, -1e308, -1e308, 0.5e308, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        std::mt19937 engine(5);
        const int count = 1200;
        std::vector<double> angles;
        for (int i = 0; i < count; ++i)
            angles.push_back(2.0 * std::numbers::pi * c.sweep * i / count);
        IndexedFan fan(angles, c.collinearEvery, c.x, c.y, c.scale);
        std::vector<int> order(count);
        for (int i = 0; i < count; ++i)
            order[i] = i;
        std::shuffle(order.begin(), order.end(), engine);
        for (int i : order)
            fan.Link(i);
        int offered = 0;
        for (const auto& [dx, dy] : fan.Directions(engine))
            offered += fan.CheckPassableBlocks(dx, dy);
        EXPECT_EQ(offered > 0, c.passable);
        std::bernoulli_distribution drop(0.4);
        for (int i : order) {
            if (drop(engine))
                fan.Unlink(i);
        }
        for (int i = 0; i < count; i += 3) {
            if (!fan.IsLinked(i))
                fan.Link(i);
        }
        offered = 0;
        for (const auto& [dx, dy] : fan.Directions(engine))
            offered += fan.CheckPassableBlocks(dx, dy);
        EXPECT_EQ(offered > 0, c.passable);
    }
}
