#pragma once

#include <array>
#include <climits>

struct BCMeshElement;

// The analysis attributes a staged finite-element mesh carries: per-element
// stage flags, per-edge tractions, the stage table, joint elements and the
// node substitutions that tie or release doubled nodes from stage to stage.

inline constexpr int kStageCount = 50;
inline constexpr int kNeverStage = INT_MAX;

using BCStageFlags = std::array<int, kStageCount>;

inline BCStageFlags FullStageFlags(int value = 1)
{
    BCStageFlags flags;
    flags.fill(value);
    return flags;
}

// One traction on an edge; what the four values mean is the analysis program's business.
struct BCMeshTraction {
    std::array<double, 4> values{};
    int stage = 0;
};

// One traction as listed for output.
struct BCMeshTractionItem {
    std::array<double, 4> values{};
    int element = -1;    // ordinal among the output elements
    int localEdge = 0;   // 1-3 on a triangle, 1-4 on a quadrilateral
    int node1 = -1;      // the edge's second node
    int node2 = -1;      // the edge's first node
    int continuation = 0;  // 1 when the edge starts where the item before it ended
    int stage = 0;
};

// One output element: its stage flags and its nodes (corners, then midside nodes; -1 where absent).
struct BCMeshStageRow {
    int reserved = 0;
    BCStageFlags stages = FullStageFlags();
    std::array<int, 8> nodes{-1, -1, -1, -1, -1, -1, -1, -1};
};

// A node stands for its substitute at the stages fromStage <= s < untilStage.
struct BCMeshNodeSubstitution {
    int node = -1;
    int substitute = -1;
    int fromStage = 0;
    int untilStage = kNeverStage;
};

// A zero-thickness interface element along one segment of a joint polyline.
// Side one lies to the right of the direction from the first end to the second.
struct BCMeshJoint {
    int matchState = 0;
    // first end side one, second end side one, second end side two, first end side two
    std::array<int, 4> corners{-1, -1, -1, -1};
    std::array<int, 2> midside{-1, -1};  // side one, side two
    int reserved = 0;
    int releaseStage = kNeverStage;
    int earliestStage = 0;
    bool tied = false;
    double x1 = 0.0, y1 = 0.0, x2 = 0.0, y2 = 0.0;
    double matchAngle = 0.0;
    std::array<BCMeshElement*, 2> elements{nullptr, nullptr};  // side one, side two
    std::array<int, 2> localEdge{0, 0};
};
