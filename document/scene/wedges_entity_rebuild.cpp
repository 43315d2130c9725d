/*
 * Copies the results of a wedge analysis into the entity, so that drawing and picking can work
 * without asking the engine again. Rebuild empties the scene, then takes over the opening, bolts,
 * outlines, frame and centre, and last the wedges and the stress legend. The order matters: the
 * outlines and the centre need the extent of the opening surface, and the wedges need the centre.
 * Geometry is held in both the section frame and the global frame, and m_coordinates chooses
 * between them.
 */
#include "document/scene/wedge_scene_host.h"
#include "document/scene/wedges_entity.h"
#include "drawing/contour/colour_scale.h"
#include "drawing/contour/contour_interval.h"
#include "engine/wedge_analysis.h"
#include "foundation/settings/display_options.h"
#include "foundation/settings/field_stress_names.h"
#include "foundation/settings/field_stress_settings.h"
#include "foundation/geometry/point_list.h"
#include "foundation/geometry/polygon_measure.h"
#include "foundation/settings/project_settings.h"

void CEnt_Wedges::ClearScene()
{
    m_centre = CPoint3D::Unset();
    m_wedges.clear();
    m_bolts.clear();
    m_bolt_failure_modes = -1;
    // The moving bolt is an index into m_bolts, so it loses its meaning once the list is emptied.
    m_moving_bolt = -1;
    m_section_near_local.clear();
    m_section_far_local.clear();
    m_section_near_global.clear();
    m_section_far_global.clear();
    m_segment_shotcrete.clear();
    m_surface.reset();
    m_tunnel.reset();
}

// Copies everything the views need out of the engine; the movement, the
// rotation, the selection, the custom visibility and the coordinate choice
// carry over from the last computation.
void CEnt_Wedges::Rebuild(CWedgeAnalysis* engine)
{
    ClearScene();
    // ClearScene has just destroyed the bolts, so the picked bolt pointer and the wedge slot must
    // not outlive it.
    ClearPick();
    m_cancelled = false;
    // With no engine the scene stays empty.
    if (engine == nullptr)
        return;
    for (CSceneBox* box : {&m_scene_box_global, &m_scene_box_local, &m_tunnel_box_global, &m_tunnel_box_local})
        box->MakeEmpty();

    m_surface = std::make_unique<CExcavationSurface>();
    engine->FillExcavationSurface(*m_surface);
    m_section_near_local.clear();
    // z is 0 for now; BuildSectionOutlines sets it once the extent of the opening is known.
    for (const CPoint2D& p : m_surface->section)
        m_section_near_local.emplace_back(p.x, p.y, 0.0);
    m_segment_shotcrete = m_host->GetSegmentShotcreteLayers();
    // The layers are matched to the segments by position. When the counts differ the match cannot
    // be relied on, so the layers are dropped altogether.
    if (m_segment_shotcrete.size() != m_surface->segment_faces.size())
        m_segment_shotcrete.clear();

    const CProjectSettings& project = m_host->GetProjectSettings();
    const bool steep = project.IsSteepTunnel();

    m_tunnel = std::make_unique<CWedgeDisplay>();
    engine->GetSectionSurfaceFaces(m_tunnel->SurfaceFaces(kSectionFrame), kSectionFrame);
    engine->GetSectionSurfaceFaces(m_tunnel->SurfaceFaces(kGlobalFrame), kGlobalFrame);
    // The tunnel box holds the opening alone, while the scene box also grows by the formed wedges
    // further down. The section outlines and the centre take their z range from the tunnel box, so
    // it must be filled before them.
    for (CSceneBox* box : {&m_scene_box_local, &m_tunnel_box_local})
        box->Grow(m_tunnel->SurfaceFaces(kSectionFrame));
    for (CSceneBox* box : {&m_scene_box_global, &m_tunnel_box_global})
        box->Grow(m_tunnel->SurfaceFaces(kGlobalFrame));

    TakeBolts(*engine);
    BuildSectionOutlines(*engine);

    m_frame = engine->GetSectionFrame();
    // The frame has just been replaced by the engine's, so the user's coordinate choice has to be
    // set on it again.
    m_frame.SetGlobal(m_coordinates);

    CPoint2D centroid;
    double area = 0.0;
    CPoint2DArray polygon;
    for (const CPoint3D& p : m_section_near_local)
        polygon.emplace_back(p.x, p.y);
    // A closed outline repeats its first point at the end; the repeat is removed before the
    // centroid is computed.
    if (!polygon.empty() && polygon.front() == polygon.back())
        polygon.pop_back();
    // The centre is the centroid of the section at half the length of the opening: a z range of 0
    // to 20 puts it at z = 10. If the centroid fails or the box is empty it stays unset, which
    // also switches the limit planes off.
    if (PolygonCentroidArea2D(polygon, &centroid, &area) == kCentroidOk && !m_tunnel_box_local.IsEmpty())
        m_centre = {centroid.x, centroid.y, 0.5 * (m_tunnel_box_local.minimum.z + m_tunnel_box_local.maximum.z)};
    // The wedges need a usable point in either case, so a default point stands in for them while
    // m_centre itself stays unset.
    const CPoint3D centre = m_centre.IsUnset() ? CPoint3D() : m_centre;
    const double trend = engine->GetProjectSettings().GetTrend();

    for (int slot = 0; slot < kSlotCount; ++slot) {
        CWedgeResult result;
        engine->GetWedgeResult(slot, result);
        // A display is made for each slot, formed or not, so that a slot number can index m_wedges
        // directly.
        auto wedge = std::make_unique<CWedgeDisplay>(slot + 1, result, slot >= kPerimeterSlotCount, steep, centre,
                                                     trend);
        for (int frame : {kSectionFrame, kGlobalFrame}) {
            engine->GetExcavationSurfaceFaces(slot, wedge->SurfaceFaces(frame), frame);
            engine->GetJointStressTriangles(slot, wedge->Faces(frame), frame);
        }
        if (wedge->IsFormed()) {
            for (int frame : {kSectionFrame, kGlobalFrame})
                engine->GetWedgeVertices(slot, wedge->Vertices(frame), frame);
            wedge->ComputeFallbackDirection(centre, m_frame);
            wedge->ComputeArrowAnchor();
            // Wedges that are not formed add nothing to the boxes, so they do not stretch the
            // view.
            m_scene_box_local.Grow(wedge->GetFaces(kSectionFrame));
            m_scene_box_global.Grow(wedge->GetFaces(kGlobalFrame));
        }
        m_wedges.push_back(std::move(wedge));
    }

    ApplySelection();
    // The legend reads contour values from the faces of m_wedges, so it has to wait until the loop
    // has filled them.
    BuildStressLegend();
}

// The section polygon at both ends of the opening, the near end at the
// lowest z of the opening surface and the far end at its highest.
void CEnt_Wedges::BuildSectionOutlines(const CWedgeAnalysis& engine)
{
    // The far outline starts as a copy of the near one. With an empty box both stay at z = 0; with
    // a z range of -5 to 15 the near one moves to -5 and the far one to 15.
    m_section_far_local = m_section_near_local;
    if (!m_tunnel_box_local.IsEmpty()) {
        for (CPoint3D& p : m_section_near_local)
            p.z = m_tunnel_box_local.minimum.z;
        for (CPoint3D& p : m_section_far_local)
            p.z = m_tunnel_box_local.maximum.z;
    }
    for (const CPoint3D& p : m_section_near_local)
        m_section_near_global.push_back(engine.LocalToGlobal(p));
    for (const CPoint3D& p : m_section_far_local)
        m_section_far_global.push_back(engine.LocalToGlobal(p));
}

// The range of the stresses on the joint faces of the formed wedges, cut
// into round intervals of the contour count the field-stress settings ask
// for, each interval coloured from the colour scale.
void CEnt_Wedges::BuildStressLegend()
{
    if (!HasStressContours())
        return;
    m_stress_range.Reset();
    // Clearing both first means that a scene without stress values ends with an empty legend
    // rather than the last one.
    m_legend = CContourLegendData();
    for (int slot = 0; slot <= GetLastWedgeIndex(); ++slot) {
        const CWedgeDisplay& wedge = *m_wedges[static_cast<std::size_t>(slot)];
        if (!wedge.IsFormed())
            continue;
        const CWedgeFaceList& faces = wedge.GetFaces(kSectionFrame);
        // DBL_MAX marks a face without a value; letting it in would stretch the range beyond use.
        // The slot and the face number go in with each value.
        for (std::size_t f = 0; f < faces.size(); ++f)
            if (faces[f].GetContourValue() != DBL_MAX)
                m_stress_range.Add(faces[f].GetContourValue(), slot, static_cast<int>(f));
    }
    if (!m_stress_range.IsValid())
        return;

    const CFieldStressSettings& settings = m_host->GetFieldStressSettings();
    CColourScale scale;
    const int count = settings.GetContourCount();
    // A count outside 2 to kMaxColourSteps is ignored and the scale keeps its own number of steps.
    // This comes before the range, which is cut by that number.
    if (count >= 2 && count <= kMaxColourSteps)
        scale.SetSteps(count);
    const std::optional<CContourRange> range =
        ContourRangeFor(m_stress_range.GetMin(), m_stress_range.GetMax(), scale.GetSteps());
    if (!range)
        return;
    scale.SetValueRange(range->minimum, range->maximum, range->single_value);
    scale.BuildColourTable();
    m_legend.SetMinimum(range->minimum);
    m_legend.SetMaximum(range->maximum);
    m_legend.SetSingleValue(range->single_value);
    m_legend.SetIntervalCount(scale.GetSteps());
    m_legend.titles = {FieldStressContourName(settings.GetContourDataType())};
    // Fill i belongs to interval i, so the fills must be added in the order of the scale.
    for (int i = 0; i < scale.GetSteps(); ++i) {
        const CColourTableEntry& entry = scale.GetEntry(i);
        CLegendFillEntry fill;
        fill.Set(entry.colour, entry.hatch, entry.brush_style == kBrushSolid);
        m_legend.fills.Add(fill);
    }
}

COLORREF CEnt_Wedges::GetStressColour(double value) const
{
    // The colour is taken from the legend entry for the value, so faces and legend agree; the
    // display options then map it.
    return GetDisplayOptions().MapColour(m_legend.GetEntryForValue(value).colour);
}
