#pragma once

// What a support entity does when the opening section changes. The section
// finds its support entities through the drawing database's entity filters
// and tells each one in a fixed order; an entity that does not follow the
// section simply does not derive from this.
class CSectionFollower
{
public:
    virtual ~CSectionFollower() = default;

    // Vertex `index` was inserted (`last` the last index before, `split` the
    // share of the split segment that now lies before the new vertex).
    virtual void OnSectionVertexInserted(int index, int last, double split) = 0;
    // Vertex `index` was deleted (`last` the last index before); true when
    // the entity removed an item that lost its segment.
    virtual bool OnSectionVertexDeleted(int index, int last) = 0;
    // A vertex was appended after the last one without splitting the last
    // segment, which now ends at it: every anchor keeps its segment and
    // fraction, and the points follow.
    virtual void OnLastSegmentExtended() = 0;
    // Vertices moved (or the whole outline was replaced): anchors stay, the
    // anchored points follow.
    virtual void OnSectionMoved() = 0;
};
