/*
 * Hands out copies of computed wedges and builds the excavation surface from the section and the
 * axial range. The slot methods look a wedge up with GetSlot and give up when it is null or not
 * formed. They gather data in local coordinates and convert to global ones last, so the conversion
 * covers the whole list. The surface methods use no slot: FillExcavationSurface builds the strips
 * and end caps that GetSectionSurfaceFaces turns into one face list.
 */
#include "engine/excavation_surface.h"
#include "engine/face_triangulation.h"
#include "engine/wedge_analysis.h"
#include "engine/wedge_model_source.h"

#include <algorithm>
#include <cstdio>

namespace {

std::string JointCodeText(const std::array<int, 3>& digits)
{
    char text[16];
    std::snprintf(text, sizeof text, "%1d%1d%1d", digits[0], digits[1], digits[2]);
    return text;
}

// The value of a sample that the contour data type shows.
double ContourValue(const CJointStressSample& sample, int contour_data_type)
{
    switch (contour_data_type) {
    case kContourDataNormalStress: return sample.normal_stress;
    case kContourDataShearStress: return sample.shear_stress;
    case kContourDataSigmaOne: return sample.major_principal;
    case kContourDataSigmaThree: return sample.minor_principal;
    case kContourDataSigmaX: return sample.stress[0];
    case kContourDataSigmaY: return sample.stress[4];
    case kContourDataTauXY: return sample.stress[1];
    default: return DBL_MAX;
    }
}

// One triangle per stress sample of joint faces 0-2, owned by its face's
// joint; a sample without stress keeps the face's unset contour value.
void AppendStressSampleTriangles(const CWedge& wedge, int contour_data_type, CWedgeFaceList& faces)
{
    for (int g = 0; g < 3; ++g) {
        const CWedgeFaceGroup& group = wedge.face_groups[g];
        // front() needs a non-empty list, so a group without faces falls back on its joint index.
        const int owner = group.faces.empty() ? group.joint_index : group.faces.front().GetOwnerCode();
        for (const CJointStressSample& sample : group.stress_samples) {
            CWedgeFace face(CPoint3DArray(sample.vertices.begin(), sample.vertices.end()));
            face.ComputeAreaAndNormal();
            face.SetOwnerCode(owner);
            if (sample.valid)
                face.SetContourValue(ContourValue(sample, contour_data_type));
            faces.push_back(std::move(face));
        }
    }
}

}  // namespace

void CWedgeAnalysis::GetWedgeResult(int slot, CWedgeResult& result) const
{
    // A null slot leaves the caller's result untouched, while an unformed wedge leaves it reset
    // with formed false.
    const CWedge* wedge = GetSlot(slot);
    if (wedge == nullptr)
        return;
    result.Reset();
    result.formed = wedge->formed;
    if (!wedge->formed)
        return;

    CWedgePointSet& points = result.local_points;
    points.points[CWedgePointSet::kApex] = wedge->apex;
    points.points[CWedgePointSet::kCentroid] = wedge->centroid;
    for (int k = 0; k < 4; ++k)
        points.points[CWedgePointSet::kFirstReferenceVertex + k] = wedge->reference_vertices[k];
    result.joint_digits = wedge->joint_digits;
    result.joint_codes = JointCodeText(wedge->joint_digits);
    result.volume = wedge->volume;
    result.weight = wedge->weight;
    result.factor_of_safety = wedge->factor_of_safety;
    result.failure_mode = wedge->force_analysis.GetMode();
    points.points[CWedgePointSet::kSlidingDirection] = wedge->force_analysis.GetSlidingDirection();
    result.shear_force = wedge->shear_force;
    result.driving_force = wedge->driving_force;
    result.resisting_force = wedge->resisting_force;
    for (int c = 0; c < 3; ++c) {
        // A joint without a face group gets DBL_MAX as its area, which the last loop takes as
        // missing, and zero lengths. Negative lengths are also raised to zero.
        const CWedgeFaceGroup* group = wedge->JointFaceGroup(c);
        result.joint_areas[c] = group != nullptr ? group->area : DBL_MAX;
        result.joint_persistences[c] = group != nullptr ? std::max(0.0, group->largest_chord) : 0.0;
        result.joint_trace_lengths[c] = group != nullptr ? std::max(0.0, group->trace_length) : 0.0;
        result.joint_normal_forces[c] = wedge->joint_normal_forces[c];
        result.joint_shear_strengths[c] = wedge->joint_shear_strengths[c];
        result.joint_planes[c] = wedge->joint_planes[c];
    }
    result.excavation_face_area = wedge->excavation_face.area;
    result.apex_height = wedge->apex_height;
    result.axial_length = wedge->axial_length;
    if (wedge->end_wedge) {
        // An end wedge shows its first three outline points without z; a shorter outline leaves
        // the remaining entries as Reset set them.
        const CPoint3DArray& outline = wedge->excavation_face.outline;
        for (size_t k = 0; k < 3 && k < outline.size(); ++k)
            result.section_outline[k] = CPoint2D(outline[k].x, outline[k].y);
    } else {
        const CWedgeFaceGroup& group = wedge->face_groups[0];
        // The modulus is one less than the item count, so the last item's index lands on the
        // first: with 5 items, index 4 reads item 0. The list needs at least two items.
        const int wrap = static_cast<int>(wedge->section_list.size()) - 1;
        auto item = [&](int index) {
            const CSectionListItem& p = wedge->section_list[index % wrap];
            return CPoint2D(p.x, p.y);
        };
        result.section_outline = {item(group.trace_start), CPoint2D(wedge->apex.x, wedge->apex.y),
                                  item(group.trace_end)};
    }
    result.scale_factor = wedge->scale_factor;
    result.scaled_by = wedge->scaled_by;
    if (m_required_pressure_request)
        result.support_pressure = wedge->required_support_pressure;

    // Comes after the last write to local_points, so no point misses the mapping.
    result.MapPointsToGlobal(*this);

    // Only a joint with a real, positive area offers a ratio, which rules out the DBL_MAX marker
    // and a division by zero: force 50 on area 2 offers 25. Though const, the method changes the
    // source here.
    if (m_source != nullptr)
        for (int c = 0; c < 3; ++c)
            if (result.joint_areas[c] != DBL_MAX && result.joint_areas[c] > 0.0)
                m_source->UpdateMaxFaceRatio(result.joint_normal_forces[c] / result.joint_areas[c]);
}

bool CWedgeAnalysis::GetWedgeVertices(int slot, CPoint3DArray& vertices, int frame) const
{
    // Clearing first makes a failed call return an empty list; the slot face methods below leave
    // the list as it was.
    vertices.clear();
    const CWedge* wedge = GetSlot(slot);
    if (wedge == nullptr || !wedge->formed)
        return false;
    vertices = wedge->excavation_face.outline;
    if (frame == kGlobalFrame)
        PointsToGlobal(vertices);
    return true;
}

// The wall triangles of the wedge followed by its joint face triangles. When
// stress contours are shown and every joint face of a perimeter wedge holds
// stress samples, the sample triangles with their contoured value take the
// place of the joint face triangles.
int CWedgeAnalysis::GetJointStressTriangles(int slot, CWedgeFaceList& faces, int frame) const
{
    const CWedge* wedge = GetSlot(slot);
    if (wedge == nullptr || !wedge->formed)
        return 0;
    faces = wedge->excavation_face.polygons;
    // One joint without samples makes this false, so sample and joint face triangles are never
    // mixed in one list.
    const bool sampled = std::all_of(wedge->face_groups.begin(), wedge->face_groups.begin() + 3,
                                     [](const CWedgeFaceGroup& g) { return !g.stress_samples.empty(); });
    if (slot < kPerimeterSlotCount && sampled && m_field_stress.HasStressContours())
        AppendStressSampleTriangles(*wedge, m_field_stress.GetContourDataType(), faces);
    else
        for (int g = 0; g < 3; ++g)
            faces.insert(faces.end(), wedge->face_groups[g].faces.begin(), wedge->face_groups[g].faces.end());
    if (frame == kGlobalFrame)
        FacesToGlobal(faces);
    return static_cast<int>(faces.size());
}

int CWedgeAnalysis::GetExcavationSurfaceFaces(int slot, CWedgeFaceList& faces, int frame) const
{
    const CWedge* wedge = GetSlot(slot);
    if (wedge == nullptr || !wedge->formed)
        return 0;
    faces = wedge->wall_faces;
    // The owner code goes on the copies, so the wedge's own wall faces keep theirs.
    for (CWedgeFace& face : faces)
        face.SetOwnerCode(kExcavationSurfaceFace);
    if (frame == kGlobalFrame)
        FacesToGlobal(faces);
    return static_cast<int>(faces.size());
}

void CWedgeAnalysis::FillExcavationSurface(CExcavationSurface& surface) const
{
    surface.section = m_section;
    // Five points give four strips; the empty case is apart because size() - 1 would wrap round.
    // No segment joins the last point to the first, so a closed section has to repeat its first
    // point.
    surface.segment_faces.assign(m_section.empty() ? 0 : m_section.size() - 1, CWedgeFaceList());
    surface.axes = m_frame;
    surface.axial_maximum = m_axial_maximum;
    surface.axial_minimum = m_axial_minimum;
    surface.ends = m_compute_end_wedges;

    const double low = m_axial_minimum, high = m_axial_maximum;
    for (size_t i = 0; i < surface.segment_faces.size(); ++i) {
        const CPoint2D& p = m_section[i];
        const CPoint2D& q = m_section[i + 1];
        CWedgeFaceList& strip = surface.segment_faces[i];
        // The rectangle is split from p at low to q at high, and both triangles run round it the
        // same way, so their normals agree.
        strip.emplace_back(CPoint3DArray{{p.x, p.y, low}, {q.x, q.y, low}, {q.x, q.y, high}});
        strip.emplace_back(CPoint3DArray{{p.x, p.y, low}, {q.x, q.y, high}, {p.x, p.y, high}});
        for (CWedgeFace& face : strip)
            face.SetSectionSegment(static_cast<int>(i));
    }

    // Cleared before the early return, so a reused surface keeps no caps from an earlier fill.
    for (CWedgeFaceList& cap : surface.end_caps)
        cap.clear();
    if (!surface.ends)
        return;
    TriangulateSectionPolygon(m_section, high, surface.end_caps[0]);
    for (const CWedgeFace& face : surface.end_caps[0]) {
        // The second cap reuses the triangulation: a, b, c at high becomes c, b, a at low, and the
        // reversed order turns the normal the other way.
        CPoint3DArray reversed(face.GetPoints().rbegin(), face.GetPoints().rend());
        for (CPoint3D& p : reversed)
            p.z = low;
        surface.end_caps[1].emplace_back(reversed);
    }
}

int CWedgeAnalysis::GetSectionSurfaceFaces(CWedgeFaceList& faces, int frame) const
{
    // Filled anew on each call, so the faces follow the current section and axial range.
    CExcavationSurface surface;
    FillExcavationSurface(surface);
    return surface.GetFacePolygons(CWedgeFlags(true), frame, faces, true);
}
