#pragma once

#include "stress/mesh/mesh_attribute_records.h"

#include <array>
#include <cstdint>
#include <vector>

struct BCFanBlock;
struct BCMeshEdge;
struct BCMeshElement;

// One node of the mesh. x, y are the working coordinates (jittered during
// triangulation, moved by smoothing); x0, y0 keep the input position.
struct BCMeshNode {
    double x = -1e30;
    double y = -1e30;
    double x0 = -1e30;
    double y0 = -1e30;
    std::uint8_t conditionCode = 0;
    std::uint8_t directionCode = 0;
    double conditionValue1 = 0.0;
    double conditionValue2 = 0.0;
    double thirdValue = 0.0;
    std::uint8_t fixed = 0;    // smoothing never moves a fixed node
    std::uint8_t midside = 0;
    BCMeshEdge* firstEdge = nullptr;  // entry into the node's fan of edges
    int fanSize = 0;                  // edges in that fan
};

// An edge between two nodes, linked into the angular fans of both ends.
// "first" is the first node of the triangle side that created the edge.
struct BCMeshEdge {
    int second = -1;
    BCMeshElement* leftBackward = nullptr;  // left of second -> first
    BCMeshEdge* cwAtSecond = nullptr;
    BCMeshEdge* ccwAtSecond = nullptr;
    int first = -1;
    BCMeshElement* leftForward = nullptr;   // left of first -> second
    BCMeshEdge* cwAtFirst = nullptr;
    BCMeshEdge* ccwAtFirst = nullptr;
    int marker = -1;  // -1 once complete; the midside node after AddMidsideNodes
    std::vector<BCMeshTraction> tractions;
    BCMeshEdge* queueNext = nullptr;  // null while the edge is not queued
    BCMeshEdge* queuePrev = nullptr;
    // The edge's blocks (small and large) in the fan of each end while that
    // fan is cut into blocks.
    std::array<BCFanBlock*, 2> blocksAtFirst{};
    std::array<BCFanBlock*, 2> blocksAtSecond{};

    int FarEnd(int node) const { return node == first ? second : first; }
    bool Joins(int a, int b) const { return (first == a && second == b) || (first == b && second == a); }
    bool HasBothElements() const { return leftForward && leftBackward; }
    // Forgets the element on whichever side it is; true when no element is left.
    bool Release(const BCMeshElement* element)
    {
        if (leftForward == element)
            leftForward = nullptr;
        if (leftBackward == element)
            leftBackward = nullptr;
        return !leftForward && !leftBackward;
    }
    // The element on the left of the direction node -> far end.
    BCMeshElement* LeftFrom(int node) const { return node == first ? leftForward : leftBackward; }
    BCMeshEdge*& CwAt(int node) { return node == first ? cwAtFirst : cwAtSecond; }
    BCMeshEdge*& CcwAt(int node) { return node == first ? ccwAtFirst : ccwAtSecond; }
    BCMeshEdge* CcwAt(int node) const { return node == first ? ccwAtFirst : ccwAtSecond; }
};

// A triangle, counter-clockwise node1 -> node2 -> node3, in the element ring.
struct BCMeshElement {
    double quality = -1.0;  // squared circumdiameter at creation; -1 when degenerate
    std::int8_t kind = 0;   // 0 triangle; -1 and 1 the halves of a quadrilateral
    std::uint8_t inHole = 0;
    std::uint8_t outside = 0;
    int node1 = -1;
    int node2 = -1;
    int node3 = -1;
    int mid1 = -1;  // midside nodes of node1-node2, node2-node3, node3-node1
    int mid2 = -1;
    int mid3 = -1;
    BCStageFlags stages = FullStageFlags();
    BCMeshEdge* edge1 = nullptr;  // node1-node2
    BCMeshEdge* edge2 = nullptr;  // node2-node3
    BCMeshEdge* edge3 = nullptr;  // node3-node1
    BCMeshElement* ringPrev = nullptr;
    BCMeshElement* ringNext = nullptr;
};
