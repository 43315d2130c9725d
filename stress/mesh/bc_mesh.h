#pragma once

#include "foundation/geometry/point2d.h"
#include "stress/mesh/mesh_records.h"
#include "stress/mesh/object_pool.h"
#include "stress/mesh/quad_conversion.h"
#include "stress/mesh/random_generator.h"
#include "stress/mesh/spacing_segment.h"

#include <array>
#include <memory>
#include <string>
#include <vector>

class CFanBlockIndex;
class CNodeLookupGrid;
class CQuadtreeGrid;

// Mesh and element type codes of BCMesh::GenerateMesh.
enum BCMeshType { kMeshNoInterior = -1, kMeshRandom = 0, kMeshQuadtree = 1, kMeshRadial = 2 };
enum BCElementType {
    kElementTriangle = 0,
    kElementQuadrilateral = 1,
    kElementTriangle6 = 2,
    kElementQuadrilateral8 = 3
};

// Where a point lies relative to one triangle.
struct BCMeshLocation {
    bool inside = false;
    bool onEdge = false;
    int edgeStart = -1;  // the ends of the side holding the point, when onEdge
    int edgeEnd = -1;
};

// The two fan edges at a node that enclose a direction: turning counter-clockwise
// from `cw` reaches the direction before `ccw`.
struct BCFanWedge {
    BCMeshEdge* ccw = nullptr;
    BCMeshEdge* cw = nullptr;
};

// A boundary or polyline as registered: its points and the node of each point.
struct BCMeshPointChain {
    CPoint2DArray points;
    std::vector<int> nodes;
    int kind = 0;  // polylines only
};

// Two-dimensional mesh generator: incremental Delaunay insertion of the region's
// points inside four far corner nodes, boundary segments restored as edges,
// optional interior nodes and Laplacian smoothing. Each user builds one mesh for
// one region, reads the elements and destroys it. A mesh shares no state with
// other threads (the storage it keeps for the next mesh is kept per thread), so
// meshes may be generated on several threads at once.
class BCMesh {
public:
    BCMesh();
    virtual ~BCMesh();
    BCMesh(const BCMesh&) = delete;
    BCMesh& operator=(const BCMesh&) = delete;

    // -- Region input
    int AddNode(double x, double y, int fixed, int midside);
    int FindNode(double x, double y, int firstIndex, double tolerance) const;
    void SetOuterBoundary(const CPoint2DArray& points, bool setConditions);
    void AddInnerBoundary(const CPoint2DArray& points);
    int AddPolyline(const CPoint2DArray& points, int kind);
    bool SetBoundaryNode(int node, double value1, double value2, int direction);
    bool SetNodeCondition(int node, int code, double value1, double value2, int direction);
    bool SetNodeConditionAuto(int node, int code, double value1, double value2, int direction);
    int GetNodeCondition(int node, double& value1, double& value2) const;
    int GetNodeConditionCode(int node) const;
    int GetNodeDirection(int node) const;
    int BoundaryDirectionAt(int node, int code) const;
    static int DirectionCode(double x1, double y1, double x2, double y2);

    // -- Generation
    // Meshes the registered region once; a second call before Clear generates nothing.
    void GenerateMesh(int meshType, int elementType, double parameter);
    virtual void Clear(bool keepNodes);
    virtual void ResetState();

    // -- Output
    virtual bool GetNode(int node, double& x, double& y) const;
    virtual bool GetNodeEx(int node, double& x, double& y, double& thirdValue) const;
    int GetElements(std::vector<int>& nodes1, std::vector<int>& nodes2, std::vector<int>& nodes3) const;
    int CountElements(bool onlyInside) const;
    virtual int CountOutputElements() const;
    int GetNodeCount() const { return static_cast<int>(m_nodes.size()); }
    const BCMeshNode& Node(int node) const { return m_nodes[node]; }
    // The element ring in creation order; FirstElement is null for an empty mesh.
    const BCMeshElement* FirstElement() const { return m_ringFirst; }
    // After a generation the edge queue lists every edge of the mesh.
    const BCMeshEdge* EdgeQueueHead() const { return m_queueHead; }
    int GetMeshType() const { return m_meshType; }
    int GetElementType() const { return m_elementType; }
    // Bounds of the given nodes (corner nodes excluded) as the entity extents.
    void GetExtents(double& minX, double& minY, double& maxX, double& maxY) const;

    // -- Progress hooks and modified flag (no visible effect here; a derived class may show them)
    // BeginBusy/EndBusy bracket a generation or regeneration, so that the
    // application can show its busy cursor meanwhile.
    virtual void BeginBusy();
    virtual void EndBusy();
    virtual int ShowProgressText(const std::string& text);
    virtual int StepProgress();
    virtual int EndProgress();
    virtual void SetModified(int flag);
    virtual int IsModified() const;
    bool HasMidsideNodes() const;
    bool IsQuadrilateralType() const;

    // -- Elements with analysis attributes
    BCMeshElement* AddElement(int n1, int n2, int n3, int mark1, int mark2, int mark3, double quality,
                              int stageFlag, int kind);
    bool AddTriangleElement(int n1, int n2, int n3, int stageFlag);
    void AddQuadElement(int a, int b, int c, int d, int stageFlag);
    void JitterPoint(double& x, double& y);

    // -- Midside nodes
    bool AddMidsideNodes();
    bool RemoveMidsideNodes();
    bool IsOuterBoundarySegment(int a, int b, bool useGroups) const;
    bool SegmentMatches(int p, int q, int c, int d, bool useGroups, const std::vector<int>& groupOfC,
                        const std::vector<int>& groupOfD) const;
    bool CopyConditionToMidside(int a, int b, int midside);

    // -- Tractions
    bool AddEdgeTraction(int a, int b, int stage, double v1, double v2, double v3, double v4);
    void MergeEdgeTractions(BCMeshEdge* edge);
    int CollectTractions(int stage, std::vector<BCMeshTractionItem>& items) const;

    // -- Stages
    virtual bool SetElementStageFlags(int ordinal, int value, int firstStage);
    virtual int FillStageRegion(double x, double y, int value, int stage);
    int BuildStageTable();
    int GetStageTableCount() const { return static_cast<int>(m_stageTable.size()); }
    bool GetElementStages(int row, BCStageFlags& stages) const;
    int GetStageNodes(int row, int stage, int& stageFlag, std::array<int, 8>& nodes, bool& changed) const;
    void FreeStageTable();
    // The node that `node` stands for at the stage, substitution chains followed to their end.
    int SubstituteAt(int node, int stage) const;

    // -- Joint elements and coincident nodes
    int CreateJointElements();
    int CountJointPolylines() const;
    void BuildCoincidentNodeGroups();
    int GetCoincidentNodes(int node, std::vector<int>& nodes) const;
    void AddNodeSubstitution(int a, int b);
    const std::vector<BCMeshJoint>& GetJointElements() const { return m_joints; }
    const std::vector<BCMeshNodeSubstitution>& GetNodeSubstitutions() const { return m_substitutions; }
    int GetCoincidentGroupCount() const { return m_groupedNodeCount; }

    // -- Quadrilaterals and the radial mesh
    int CreateQuadrilaterals();
    // Consumes the points and triangles; on success the points come back
    // (input points first, at their indices) with the faces.
    bool ConvertTrianglesToQuads(CPoint2DArray& points, std::vector<IndexTriangle>& triangles,
                                 const std::vector<IndexSegment>& segments, std::vector<QuadFace>& faces);
    bool GenerateRadialMesh(double extentFactor, int elementType);

    // -- Regeneration
    virtual int RegenerateInWindow(double left, double top, double right, double bottom);
    void Regenerate(int elementType);
    void SynchronizeMesh();
    bool LocateOldElement(double x, double y, BCStageFlags& stages) const;
    void RemoveJointDuplicates();

    // -- Topology
    BCMeshEdge* FindEdge(int a, int b) const;
    BCMeshEdge* AttachEdge(int a, int b, BCMeshElement* element);
    // The sides a new triangle takes over from a triangle it replaces, as
    // BCMeshElement orders them (null: found or made as usual). Each is the
    // one edge between its two nodes, the very edge a search would find.
    using KnownSides = std::array<BCMeshEdge*, 3>;
    BCMeshElement* AddTriangle(int a, int b, int c, double quality, int kind, const KnownSides& known = {});
    // The element's side joining a and b when it outlives the deletion of the
    // element and of `alsoDeleted` (some other element lies beside it); null otherwise.
    static BCMeshEdge* SurvivingSide(const BCMeshElement* element, int a, int b,
                                     const BCMeshElement* alsoDeleted = nullptr);
    void DeleteElement(BCMeshElement* element);
    void QueueEdge(BCMeshEdge* edge);
    void UnqueueEdge(BCMeshEdge* edge);
    void ProcessEdgeQueue();
    void EmptyEdgeQueue();
    void QueueAllEdges();

    // -- Triangulation
    double SquaredCircumdiameter(int n1, int n2, int n3) const;
    bool NodesCoincide(int a, int b) const;
    BCMeshLocation LocateInTriangle(int n1, int n2, int n3, int p) const;
    BCFanWedge FindFanWedge(int node, int target) const;
    BCMeshElement* WalkToPoint(int p, BCMeshLocation& location) const;
    bool InsertNode(int p);
    BCMeshEdge* FlipIfBetter(BCMeshEdge* edge);
    BCMeshEdge* SwapEdge(BCMeshEdge* edge);
    void JitterNodes();
    void RestoreNodeCoordinates();
    bool PlaceCornerNodes();
    void GetNodeBounds(double& minX, double& minY, double& maxX, double& maxY) const;
    void Triangulate();
    double GetTolerance() const { return m_tolerance; }

    // -- Boundary edge recovery
    void RecoverBoundaryEdges();
    int CollectCrossedEdges(int a, int b, std::vector<BCMeshEdge*>& crossed) const;
    bool EdgeExists(int& a, int& b) const;

    // -- Region flags, smoothing
    void FlagElementsInHoles();
    void FlagElementsOutside();
    bool SmoothMesh();
    bool NextNeighbour(int node, int& neighbour);

    // -- Interior nodes
    bool InsertNodesQuadtree();
    bool InsertNodesRandom();
    double GetBoundarySegmentLengths(double& shortest, double& longest) const;
    bool IsTooCloseToBoundary(double x, double y) const;
    // 0, 1 or 2 (two or more) nodes from index 4 in the cell widened by the tolerance.
    int CountNodesInCell(double x0, double y0, double x1, double y1, int level, double tolerance) const;
    // The segments of IsTooCloseToBoundary, each with its factor.
    std::vector<BCSpacingSegment> SpacingSegments() const;
    bool IsRandomCandidateValid(double x, double y, double minDistance) const;

protected:
    const BCMeshPointChain& OuterBoundary() const { return m_outer; }
    const std::vector<BCMeshPointChain>& InnerBoundaries() const { return m_inner; }
    const std::vector<BCMeshPointChain>& Polylines() const { return m_polylines; }

private:
    // Cells are never split beyond this level, which also stops the refinement
    // around boundary points closer together than the cell tolerance.
    static constexpr int kMaxCellLevel = 21;
    // A grid this large means a region far wider than its boundary spacing
    // (a stray node far away); such a region gets no interior nodes.
    static constexpr double kMaxGridSlots = 4.0e6;

    struct Apexes;
    struct NeighbourIteration {
        bool running = false;
        BCMeshEdge* current = nullptr;
        BCMeshEdge* first = nullptr;
        int node = -1;
    };

    bool IsValidNode(int node) const { return node >= 0 && node < GetNodeCount(); }
    static bool IsInWidenedCell(const BCMeshNode& node, double x0, double y0, double x1, double y1, double tolerance);
    void RefineAroundBoundaryNodes(CQuadtreeGrid& grid, double tolerance);
    // The grid, when given, finds the node FindNode would find.
    int FindOrAddFixedNode(const CPoint2D& point, double tolerance, CNodeLookupGrid* grid);
    void StoreChainNodes(BCMeshPointChain& chain, double tolerance);
    void ApplyOuterConditions();
    void OuterStepDirections(std::size_t index, int& in, int& out) const;
    bool OuterStepsAt(int node, int& in, int& out) const;
    bool SetConditionWithDirection(int node, int code, double value1, double value2, int direction,
                                   int directionCode);

    void LinkIntoFan(BCMeshEdge* edge, int node);
    void UnlinkFromFan(BCMeshEdge* edge, int node);
    void AppendToRing(BCMeshElement* element);
    void RemoveFromRing(BCMeshElement* element);
    void DeleteTopology();
    bool ApexesOf(const BCMeshEdge* edge, Apexes& apexes) const;
    bool OtherDiagonalFits(const BCMeshEdge* edge, double limit, Apexes& q, double& o1, double& o2) const;
    BCMeshEdge* ReplaceDiagonal(const Apexes& q, double quality1, double quality2);
    BCMeshElement* AddTriangleWithQuality(int a, int b, int c, const KnownSides& known = {});
    void QueueEdgeBetween(int a, int b);
    void TriangulateRing(const std::vector<int>& ring);
    void InsertAllNodes();
    void InsertOnEdge(int p, const BCMeshLocation& location);
    bool HasFiniteNodes() const;

    bool IsCountedElement(const BCMeshElement& element) const;
    BCMeshElement* OrdinalElement(int ordinal) const;
    void BuildTopology(int elementType);
    void FinishTopology(int elementType);
    std::vector<int> RemoveNodes(const std::vector<bool>& remove);
    void RemapNodes(const std::vector<int>& map);
    void ReplaceElementCorner(BCMeshElement* element, int oldNode, int newNode);
    void DetachElementEdges(BCMeshElement* element);
    void AttachElementEdges(BCMeshElement* element, const KnownSides& known = {});
    // The element takes its place beside the edge, on the left of from -> far end.
    static BCMeshEdge* TakeSide(BCMeshEdge* edge, int from, BCMeshElement* element);
    void DoubleJointNodes(double x, double y, int node, bool keepsOneSide,
                          const std::vector<std::pair<int, int>>& touches);
    void MoveElementsToSectors(double x, double y, int node, const std::vector<double>& angles,
                               const std::vector<int>& sectorNodes);
    BCMeshElement* JointSideElement(const BCMeshJoint& joint, int side, int& localEdge) const;
    void LinkJointMidsideNodes();
    void UnlinkJointMidsideNodes();
    std::vector<int> GroupMembers(int node) const;
    bool IsBoundarySegment(int a, int b) const;
    BCMeshElement* NeighbourAcross(const BCMeshElement* element, const BCMeshEdge* edge) const;
    BCMeshElement* NeighbourThroughJoint(const BCMeshElement* element, const BCMeshEdge* edge,
                                         BCMeshJoint*& joint);
    void ReleaseJoint(BCMeshJoint& joint, int value, int stage);
    void OuterRingSteps(const CPoint2DArray& opening, const std::vector<CPoint2D>& directions,
                        double extent, std::vector<double>& distances) const;
    void AddRadialLayer(const std::vector<int>& inner, const std::vector<int>& outer, int elementType);
    void CollectConstraintSegments(std::vector<IndexSegment>& segments) const;
    void CollectMissingSegments(std::vector<std::pair<int, int>>& segments) const;
    void CollectChainSegments(const std::vector<int>& nodes, bool closed,
                              std::vector<std::pair<int, int>>& segments) const;
    void RecoverSegment(int a, int b);
    void Centroid(const BCMeshElement& element, double& x, double& y) const;

    // Declared before every member that points into them.
    CObjectPool<BCMeshElement> m_elementPool;
    CObjectPool<BCMeshEdge> m_edgePool;
    std::vector<BCMeshNode> m_nodes;
    CRandomGenerator m_random;
    BCMeshElement* m_ringFirst = nullptr;
    int m_elementCount = 0;
    BCMeshPointChain m_outer;
    std::vector<BCMeshPointChain> m_inner;
    std::vector<BCMeshPointChain> m_polylines;
    int m_elementType = kElementTriangle;
    int m_meshType = kMeshNoInterior;
    int m_modified = 0;
    bool m_generated = false;
    double m_tolerance = 1e-9;
    double m_relativeTolerance = 1e-9;
    int m_walkStart = 0;
    // The blocks of the large fans while all nodes are inserted.
    std::unique_ptr<CFanBlockIndex> m_fanBlocks;
    BCMeshEdge* m_queueHead = nullptr;
    std::string m_progressText;
    std::vector<BCMeshNode> m_savedNodes;  // the node list before a window refinement
    std::vector<BCMeshStageRow> m_stageTable;
    std::vector<BCMeshJoint> m_joints;
    std::vector<BCMeshNodeSubstitution> m_substitutions;
    std::vector<int> m_nodeGroups;  // coincident-node group per node, 0 for none
    int m_groupedNodeCount = 0;
    NeighbourIteration m_neighbours;
    double m_extentMinX = 1e10;
    double m_extentMaxX = -1e10;
    double m_extentMinY = 1e10;
    double m_extentMaxY = -1e10;
};
