/*
 * Gives the segments of joint polylines two separate sides. Each segment becomes a joint, each end
 * position is split into sectors with a node of their own, and the elements around it move to the
 * node of their sector. Tied joints then lead their copies back to the original node by
 * substitutions; the others get substitutions only from the stage after their release. The
 * segments must be mesh edges before nodes are doubled, and side elements are looked up only
 * afterwards. Group numbers record which nodes coincide, and the copies are removed again before a
 * rebuild.
 */
#include "stress/mesh/bc_mesh.h"

#include "foundation/geometry/tolerance.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace {

constexpr double kTwoPi = 2.0 * std::numbers::pi;

bool IsJointKind(int kind)
{
    // Of these kinds, 5 and 6 are tied, and 6 and 7 leave a lone segment end undoubled; kind 2
    // does neither.
    return kind == 2 || kind == 5 || kind == 6 || kind == 7;
}

double FullTurnAngle(double dx, double dy)
{
    const double angle = std::atan2(dy, dx);
    // Negative angles are shifted by a full turn so that directions sort counter-clockwise from 0:
    // straight down gives 3/2 pi instead of -pi/2.
    return angle < 0.0 ? angle + kTwoPi : angle;
}

// One distinct end point of the joint segments and the segment ends touching it.
struct JointEnd {
    double x = 0.0;
    double y = 0.0;
    int node = -1;
    bool keepsOneSide = false;  // kinds 6 and 7: a lone segment end is not doubled
    std::vector<std::pair<int, int>> touches;  // (joint index, 0 first end / 1 second end)
};

struct Direction {
    double angle = 0.0;
    int joint = -1;  // -1 for the virtual direction opposite a lone segment
    int end = 0;
};

} // namespace

int BCMesh::CountJointPolylines() const
{
    return static_cast<int>(
        std::count_if(m_polylines.begin(), m_polylines.end(), [](const BCMeshPointChain& p) { return IsJointKind(p.kind); }));
}

// Turns every segment of the joint polylines into a joint element and doubles
// its nodes, so that the elements on its two sides no longer share them.
int BCMesh::CreateJointElements()
{
    m_joints.clear();
    if (CountJointPolylines() == 0)
        return 0;
    std::vector<JointEnd> ends;
    const auto endAt = [&](double x, double y, int node, bool keepsOneSide) -> JointEnd& {
        for (JointEnd& end : ends) {
            if (AreCoordsEqual2D(end.x, end.y, x, y, -1.0)) {
                end.keepsOneSide = end.keepsOneSide || keepsOneSide;
                return end;
            }
        }
        // The first node at the position is taken, so joints that meet there start from the same
        // node; the polyline's own node serves if none is found.
        const int found = FindNode(x, y, 4, -1.0);
        ends.push_back({x, y, found >= 0 ? found : node, keepsOneSide, {}});
        return ends.back();
    };
    int result = 0;
    for (const BCMeshPointChain& polyline : m_polylines) {
        if (!IsJointKind(polyline.kind))
            continue;
        // The result adds up node count plus 2 per joint polyline and is not the number of joints:
        // polylines of 3 and 2 nodes give 5 + 4 = 9 but 3 joints.
        result += static_cast<int>(polyline.nodes.size()) + 2;
        const bool tied = polyline.kind == 5 || polyline.kind == 6;
        const bool keepsOneSide = polyline.kind == 6 || polyline.kind == 7;
        for (std::size_t i = 0; i + 1 < polyline.nodes.size(); ++i) {
            const BCMeshNode& a = m_nodes[polyline.nodes[i]];
            const BCMeshNode& b = m_nodes[polyline.nodes[i + 1]];
            BCMeshJoint joint;
            joint.tied = tied;
            joint.earliestStage = tied ? kNeverStage : 0;
            joint.x1 = a.x;
            joint.y1 = a.y;
            joint.x2 = b.x;
            joint.y2 = b.y;
            const int index = static_cast<int>(m_joints.size());
            m_joints.push_back(joint);
            // The reference from endAt points into a vector that may grow at the next call, so it
            // is used at once and not kept.
            endAt(a.x, a.y, polyline.nodes[i], keepsOneSide).touches.emplace_back(index, 0);
            endAt(b.x, b.y, polyline.nodes[i + 1], keepsOneSide).touches.emplace_back(index, 1);
        }
    }
    for (const JointEnd& end : ends)
        DoubleJointNodes(end.x, end.y, end.node, end.keepsOneSide, end.touches);
    // This needs a loop of its own: the lookup goes by corner nodes, and doubling at one end can
    // still change elements that touch another.
    for (BCMeshJoint& joint : m_joints) {
        for (int side = 0; side < 2; ++side)
            joint.elements[side] = JointSideElement(joint, side, joint.localEdge[side]);
    }
    return result;
}

// Splits the surroundings of one end position into sectors between the joint directions. The first
// sector keeps the original node and each further one gets a copy. For a lone segment from (0, 0)
// to (1, 0), seen from its first end, the angles 0 and pi give two sectors: elements above keep
// the node, those below take the copy.
void BCMesh::DoubleJointNodes(double x, double y, int node, bool keepsOneSide,
                              const std::vector<std::pair<int, int>>& touches)
{
    std::vector<Direction> directions;
    for (const auto& [index, end] : touches) {
        const BCMeshJoint& joint = m_joints[index];
        const double ox = end == 0 ? joint.x2 : joint.x1;
        const double oy = end == 0 ? joint.y2 : joint.y1;
        directions.push_back({FullTurnAngle(ox - x, oy - y), index, end});
    }
    // One direction makes only one sector and so no copy. The opposite direction added here makes
    // two; with keepsOneSide both sides go on sharing the node.
    if (directions.size() == 1 && !keepsOneSide) {
        double opposite = directions.front().angle + std::numbers::pi;
        if (opposite >= kTwoPi)
            opposite -= kTwoPi;
        directions.push_back({opposite, -1, 0});
    }
    std::sort(directions.begin(), directions.end(),
              [](const Direction& a, const Direction& b) { return a.angle < b.angle; });

    // Sector k runs counter-clockwise from direction k to direction k + 1.
    std::vector<int> sectorNodes{node};
    for (std::size_t k = 1; k < directions.size(); ++k) {
        // AddNode can reallocate the node array, so references into it are taken only after the
        // call.
        const int added = AddNode(m_nodes[node].x, m_nodes[node].y, 1, 0);
        BCMeshNode& copy = m_nodes[added];
        const BCMeshNode& original = m_nodes[node];
        if (original.conditionCode != 0) {
            copy.conditionCode = original.conditionCode;
            copy.conditionValue1 = original.conditionValue1;
            copy.conditionValue2 = original.conditionValue2;
            copy.directionCode = original.directionCode;
        }
        sectorNodes.push_back(added);
    }
    if (sectorNodes.size() > 1) {
        std::vector<double> angles;
        for (const Direction& d : directions)
            angles.push_back(d.angle);
        MoveElementsToSectors(x, y, node, angles, sectorNodes);
    }

    const std::size_t n = directions.size();
    for (std::size_t k = 0; k < n; ++k) {
        const Direction& d = directions[k];
        if (d.joint < 0)
            continue;
        BCMeshJoint& joint = m_joints[d.joint];
        const int left = sectorNodes[k];
        const int right = sectorNodes[(k + n - 1) % n];
        // Corners 0 and 1 lie to the right of the line from first to second end, corners 3 and 2
        // to its left. Seen from the second end the joint points back, so left and right trade
        // places.
        if (d.end == 0) {
            joint.corners[0] = right;
            joint.corners[3] = left;
        } else {
            joint.corners[1] = left;
            joint.corners[2] = right;
        }
        // This is set at both ends, so the end handled last leaves its direction here.
        joint.matchAngle = d.angle;
        if (joint.tied) {
            AddNodeSubstitution(left, node);
            AddNodeSubstitution(right, node);
        }
    }
}

// Every element with the node as a corner takes the node of the sector that
// holds the direction to its centroid (the last sector when none does).
void BCMesh::MoveElementsToSectors(double x, double y, int node, const std::vector<double>& angles,
                                   const std::vector<int>& sectorNodes)
{
    const std::size_t count = angles.size();
    // The elements are gathered first, so no corner changes while the ring is being walked.
    std::vector<BCMeshElement*> touching;
    if (BCMeshElement* element = m_ringFirst) {
        do {
            if (element->node1 == node || element->node2 == node || element->node3 == node)
                touching.push_back(element);
            element = element->ringNext;
        } while (element != m_ringFirst);
    }
    for (BCMeshElement* element : touching) {
        double cx, cy;
        Centroid(*element, cx, cy);
        const double angle = FullTurnAngle(cx - x, cy - y);
        // The last sector runs through angle 0, which a single range test cannot cover: with
        // directions at pi/2 and 3/2 pi, an element at 0.1 fits no range and stays in sector 1.
        std::size_t sector = count - 1;
        for (std::size_t k = 0; k + 1 < count; ++k) {
            if (angles[k] <= angle && angle < angles[k + 1]) {
                sector = k;
                break;
            }
        }
        if (sectorNodes[sector] != node)
            ReplaceElementCorner(element, node, sectorNodes[sector]);
    }
}

// The element on one side of a joint (0: side one, right of first -> second
// end) and the number of the joint's edge in it.
BCMeshElement* BCMesh::JointSideElement(const BCMeshJoint& joint, int side, int& localEdge) const
{
    localEdge = 0;
    // Each side is followed so that its element lies to the left: side 0 from corner 1 to corner
    // 0, side 1 from corner 3 to corner 2.
    const int from = side == 0 ? joint.corners[1] : joint.corners[3];
    const int to = side == 0 ? joint.corners[0] : joint.corners[2];
    BCMeshEdge* edge = FindEdge(from, to);
    if (!edge)
        return nullptr;
    BCMeshElement* element = edge->LeftFrom(from);
    if (element)
        localEdge = element->edge1 == edge ? 1 : element->edge2 == edge ? 2 : 3;
    return element;
}

BCMeshElement* BCMesh::NeighbourThroughJoint(const BCMeshElement* element, const BCMeshEdge* edge,
                                             BCMeshJoint*& joint)
{
    joint = nullptr;
    for (BCMeshJoint& candidate : m_joints) {
        int local;
        for (int side = 0; side < 2; ++side) {
            const int from = side == 0 ? candidate.corners[1] : candidate.corners[3];
            const int to = side == 0 ? candidate.corners[0] : candidate.corners[2];
            if (!edge->Joins(from, to))
                continue;
            joint = &candidate;
            BCMeshElement* other = JointSideElement(candidate, 1 - side, local);
            // Where neither end is doubled, both sides have the same nodes and side 0 matches
            // first, so the opposite element can be the one asked about. The result is then null,
            // with the joint still set.
            return other == element ? nullptr : other;
        }
    }
    return nullptr;
}

// A joint that is not tied is released when the region beside it is removed
// before its release stage: from the next stage on its doubled nodes are one.
// Putting the region back at exactly that stage undoes the release.
void BCMesh::ReleaseJoint(BCMeshJoint& joint, int value, int stage)
{
    if (joint.tied)
        return;
    // These are the nodes facing each other across the joint, 0 and 3 at the first end, 1 and 2 at
    // the second. The higher index gives way to the lower, and the undo below relies on the same
    // order to find its entries.
    const std::pair<int, int> pairs[2] = {{joint.corners[0], joint.corners[3]}, {joint.corners[1], joint.corners[2]}};
    // A removal at stage 3 gives substitutions from stage 4 on. An end that was not doubled has
    // the same node twice and gets none.
    if (value < 1 && stage < joint.releaseStage && stage >= joint.earliestStage) {
        joint.releaseStage = stage;
        for (const auto& [p, q] : pairs) {
            if (p != q && p >= 0 && q >= 0)
                m_substitutions.push_back({std::max(p, q), std::min(p, q), stage + 1, kNeverStage});
        }
    } else if (value > 0 && stage == joint.releaseStage) {
        joint.releaseStage = kNeverStage;
        for (const auto& [p, q] : pairs) {
            const int node = std::max(p, q);
            const int substitute = std::min(p, q);
            std::erase_if(m_substitutions, [&](const BCMeshNodeSubstitution& s) {
                return s.node == node && s.substitute == substitute && s.fromStage == stage + 1;
            });
        }
    }
}

void BCMesh::BuildCoincidentNodeGroups()
{
    m_groupedNodeCount = 0;
    m_nodeGroups.clear();
    if (m_joints.empty())
        return;
    // Group 0 means no group. Polyline nodes are numbered first, then other nodes take the number
    // of one at their position: polyline nodes 7 and 8 get 1 and 2, and a copy 20 of node 7 gets
    // 1. The final count is of nodes, here 3, not of groups.
    m_nodeGroups.assign(m_nodes.size(), 0);
    int next = 1;
    for (const BCMeshPointChain& polyline : m_polylines) {
        if (!IsJointKind(polyline.kind))
            continue;
        for (int node : polyline.nodes) {
            if (m_nodeGroups[node] == 0)
                m_nodeGroups[node] = next++;
        }
    }
    std::vector<int> grouped;
    for (int i = 0; i < GetNodeCount(); ++i) {
        if (m_nodeGroups[i] != 0)
            grouped.push_back(i);
    }
    for (int i = 4; i < GetNodeCount(); ++i) {
        if (m_nodeGroups[i] != 0)
            continue;
        for (int g : grouped) {
            if (AreCoordsEqual2D(m_nodes[i].x, m_nodes[i].y, m_nodes[g].x, m_nodes[g].y, -1.0)) {
                m_nodeGroups[i] = m_nodeGroups[g];
                break;
            }
        }
    }
    m_groupedNodeCount = static_cast<int>(std::count_if(m_nodeGroups.begin(), m_nodeGroups.end(), [](int g) { return g != 0; }));
}

int BCMesh::GetCoincidentNodes(int node, std::vector<int>& nodes) const
{
    nodes.clear();
    // Nodes added after the numbering have no entry in the group list, hence the size test.
    if (node < 0 || node >= static_cast<int>(m_nodeGroups.size()) || m_nodeGroups[node] == 0)
        return 0;
    nodes = GroupMembers(node);
    return static_cast<int>(nodes.size());
}

void BCMesh::AddNodeSubstitution(int a, int b)
{
    if (a == b)
        return;
    // A repeated call for a node updates its entry from stage 0 and keeps the smallest substitute:
    // 20 by 9, then 20 by 7, leaves 7.
    for (BCMeshNodeSubstitution& s : m_substitutions) {
        if (s.node == a && s.fromStage == 0) {
            s.substitute = std::min(s.substitute, b);
            s.untilStage = kNeverStage;
            return;
        }
    }
    m_substitutions.push_back({a, b, 0, kNeverStage});
}

void BCMesh::LinkJointMidsideNodes()
{
    for (BCMeshJoint& joint : m_joints) {
        const BCMeshEdge* one = FindEdge(joint.corners[0], joint.corners[1]);
        const BCMeshEdge* two = FindEdge(joint.corners[3], joint.corners[2]);
        // The midside node is read from the edge's marker, so markers must be up to date before
        // this runs; a side without an edge gets -1.
        joint.midside = {one ? one->marker : -1, two ? two->marker : -1};
        const auto [a, b] = joint.midside;
        if (joint.tied && HasMidsideNodes() && a >= 0 && b >= 0)
            AddNodeSubstitution(std::max(a, b), std::min(a, b));
    }
}

void BCMesh::UnlinkJointMidsideNodes()
{
    for (BCMeshJoint& joint : m_joints)
        joint.midside = {-1, -1};
}

// Before a rebuild the doubled nodes go: every joint corner that has an
// earlier node at its position is removed.
void BCMesh::RemoveJointDuplicates()
{
    if (m_joints.empty())
        return;
    std::vector<bool> marked(m_nodes.size(), false);
    for (const BCMeshJoint& joint : m_joints) {
        for (int node : joint.corners) {
            if (node >= 0)
                marked[node] = true;
        }
    }
    std::vector<bool> remove(m_nodes.size(), false);
    for (int i = GetNodeCount() - 1; i >= 4; --i) {
        if (!marked[i])
            continue;
        // The search finds node i itself at the latest, so only a node with an earlier twin is
        // flagged and the first one at a position stays. Removal waits until the loop is over, so
        // the indices hold throughout.
        const int earlier = FindNode(m_nodes[i].x, m_nodes[i].y, 4, -1.0);
        remove[i] = earlier >= 0 && earlier < i;
    }
    RemoveNodes(remove);
}
