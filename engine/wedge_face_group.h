#pragma once

#include "engine/stress/joint_stress_sample.h"
#include "engine/wedge_face.h"

#include <vector>

class CWedge;

// The face of a wedge on one joint plane: its closed outline (the last point
// repeats the first), the outline cut into triangles, and the measures the
// results report for the joint.
class CWedgeFaceGroup {
public:
    CWedgeFaceGroup() = default;
    // Face groups point back at their slot: they are not copied about.
    CWedgeFaceGroup(const CWedgeFaceGroup&) = delete;
    CWedgeFaceGroup& operator=(const CWedgeFaceGroup&) = delete;

    void LinkToSlot(const CWedge* slot) { m_slot = slot; }

    // Every face's normal and area, their sum as the group's area, the owner
    // code on every face, and the outline's unit normal.
    void SetOwnerCode(int code);
    // Length of the outline edges that touch neither end at the slot's apex:
    // the joint's trace on the opening's wall. 0 without a slot.
    void ComputeTraceLength();
    // Largest distance between two outline points (the joint's persistence).
    void ComputeLargestChord();

    int joint_index = -1;
    // Positions in the slot's section polygon list where the trace begins and ends.
    int trace_start = -1;
    int trace_end = -1;
    CPoint3DArray outline;
    CWedgeFaceList faces;
    double area = 0.0;
    // Points out of the wedge.
    CPoint3D normal;
    double largest_chord = 0.0;
    double trace_length = 0.0;
    // The induced stress over the face, when the field stress is on.
    std::vector<CJointStressSample> stress_samples;

private:
    const CWedge* m_slot = nullptr;
};
