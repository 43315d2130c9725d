/*
 * Draws the bolts of the wedge scene, with OpenGL or as plain lines into a DXF sink. DrawBolts
 * filters the models through IsBoltShown and hands the rest to DrawBolt, which chooses between a
 * highlighted line, failure-mode segments and a solid bolt. End points stay in the bolt model's
 * own coordinates until m_frame maps them for drawing. The pick state and the edit mode steer the
 * result but are only read here.
 */
#include "document/scene/wedge_scene_host.h"
#include "document/dxf_scene_sink.h"
#include "document/scene/wedges_entity.h"
#include "drawing/view_transform.h"
#include "foundation/geometry/interpolation.h"
#include "foundation/geometry/vector_ops.h"
#include "foundation/settings/bolt_failure_modes.h"
#include "foundation/settings/display_options.h"
#include "model/bolt.h"
#include "model/bolt_property_list.h"
#include "render3d/gl_draw.h"

#include <cmath>

namespace {

// A COLORREF keeps red in its lowest byte, so 0x0000FF is red and 0xFF0000 is blue.
constexpr COLORREF kRed = 0x0000FF;
constexpr COLORREF kBlue = 0xFF0000;
// Every other bit is set: with a repeat factor of 1 the line alternates one pixel drawn, one
// skipped.
constexpr unsigned short kHighlightDashes = 0x5555;
// Each end is pulled this far towards the other, so a bolt ending on a face
// is not hidden in it.
constexpr double kEndInset = 0.001;
constexpr double kDiagramOffset = 0.03;
constexpr double kDiagramHeight = 0.4;
constexpr double kCrossingMarkerSize = 0.2;
constexpr double kMarkerSnapFactor = 1.5;

bool IsFailureModeCode(int code)
{
    for (int mode : {kBoltFailurePullout, kBoltFailureTensile, kBoltFailureStripping, kBoltFailureShear,
                     kBoltFailureCompression, kBoltFailureUserDefined})
        if (code == mode)
            return true;
    return false;
}

// The vector the force diagram and the crossing marker are drawn across:
// the opening's axis, or the section's vertical for a bolt along the axis.
CPoint3D DiagramReference(const CPoint3D& collar, const CPoint3D& toe)
{
    CPoint3D along = toe - collar;
    Normalize3DVec(along);
    // A reference nearly parallel to the bolt would give no usable direction across it. The limit
    // 0.99 is reached about 8 degrees from the axis; a bolt along (0, 0, -1) has |z| = 1 and so
    // gets the y axis.
    return std::fabs(along.z) > 0.99 ? CPoint3D(0, 1, 0) : CPoint3D(0, 0, 1);
}

}  // namespace

bool CEnt_Wedges::IsBoltShown(const CBoltModel& bolt) const
{
    const int code = GetDisplayOptions().GetBoltVisibility();
    if (code == kBoltVisibilityNone)
        return false;
    const bool installed = bolt.GetType() == CBoltModel::kDisplayOnlyType;
    // While spot bolts are moved, every code except "none" acts like "all": the installed bolts
    // show and the bolts computed for wedges do not.
    if (code == kBoltVisibilityAll || m_host->GetEditMode() == kEditModeMoveSpotBolts)
        return installed;
    // From here on only bolts tied to a wedge qualify, and they disappear together with their
    // wedge.
    if (installed || !WedgeIsShown(bolt.GetWedgeIndex()))
        return false;
    if (code == kBoltVisibilityIntersecting)
        return true;
    return IsFailureModeCode(code) && bolt.GetFailureMode() == code;
}

bool CEnt_Wedges::IsBoltHighlighted(const CBoltModel& bolt) const
{
    const CBoltModel* picked = m_picked_bolt;
    if (picked == nullptr)
        return false;
    if (&bolt == picked)
        return true;
    // A bolt with neither index belongs to no installation and highlights alone; without this test
    // all bolts holding -1 twice would match each other.
    const bool installation = picked->GetPatternIndex() != -1 || picked->GetSpotBoltIndex() != -1;
    return installation && bolt.IsEndBolt() == picked->IsEndBolt() &&
           bolt.GetPatternIndex() == picked->GetPatternIndex() &&
           bolt.GetSpotBoltIndex() == picked->GetSpotBoltIndex();
}

void CEnt_Wedges::DrawBolts(const CViewTransform* viewport)
{
    if (GetDisplayOptions().GetBoltVisibility() == kBoltVisibilityNone)
        return;
    const CGLDisable unlit(ECapability::Lighting);
    for (const std::unique_ptr<CBoltModel>& bolt : m_bolts)
        if (IsBoltShown(*bolt))
            DrawBolt(*bolt, viewport);
}

void CEnt_Wedges::DrawBolt(CBoltModel& bolt, const CViewTransform* viewport)
{
    CPoint3D collar, toe;
    bolt.GetEndPoints(collar, toe);
    const double length = Distance3D(collar, toe);
    // Written as a negation so that a NaN length is rejected as well as zero; the length is a
    // divisor below.
    if (!(length > 0.0) || collar.IsUnset() || toe.IsUnset())
        return;
    // The export branch comes before the shrinking, so the sink receives the full length, and it
    // ignores highlighting and diagrams.
    if (m_dxf_sink != nullptr) {
        m_dxf_sink->WriteBoltLine(m_frame.MapPoint(collar), m_frame.MapPoint(toe),
                                  GetBoltPropertyColour(bolt.GetBoltPropertyIndex()));
        return;
    }
    // The inset is passed as a fraction of the length: a bolt 2 long is shrunk by 0.001 / 2 =
    // 0.0005.
    ShrinkSegment3D(collar, toe, kEndInset / length);

    const CDisplayOptions& options = GetDisplayOptions();
    if (IsBoltHighlighted(bolt)) {
        const CGLLineStipple dashes(kHighlightDashes, 1);
        const CGLLineWidth width(3.0f);
        GLSetMaterialColor(kRed, 1.0);
        GLDrawLine(m_frame.MapPoint(collar), m_frame.MapPoint(toe));
    } else {
        if (bolt.GetType() != CBoltModel::kDisplayOnlyType) {
            const CPoint3D reference = DiagramReference(collar, toe);
            const COLORREF wedge_colour = options.GetWedgeColour(bolt.GetWedgeIndex());
            if (options.m_bolt_force_diagram != 0)
                bolt.DrawForceDiagram(m_frame, &options, reference, kDiagramOffset, kDiagramHeight);
            CPoint3D crossing;
            // Only the return value matters here: a bolt without a crossing point gets no marker.
            if (options.m_bolt_joint_intersection != 0 && bolt.GetCrossingPoint(crossing))
                bolt.DrawCrossingMarker(m_frame, &options, reference, kCrossingMarkerSize / 2.0,
                                        static_cast<int>(wedge_colour));
        }
        // Display-only bolts never take failure-mode colours. The solid bolt needs a viewport, so
        // a pass without one leaves it out.
        if (bolt.GetType() != CBoltModel::kDisplayOnlyType && options.m_bolt_force_colouring != 0)
            bolt.DrawFailureModeSegments(m_frame, &options);
        else if (viewport != nullptr)
            DrawBolt3D(&m_frame, viewport, collar, toe, m_host->GetBoltProperties().GetProperty(bolt.GetBoltPropertyIndex()),
                       false);
    }
    if (bolt.GetSpotBoltIndex() != -1 && m_host->GetEditMode() == kEditModeMoveSpotBolts)
        DrawSpotBoltMarkers(bolt, collar, toe, viewport);
}

void CEnt_Wedges::DrawSpotBoltMarkers(const CBoltModel& bolt, const CPoint3D& collar, const CPoint3D& toe,
                                      const CViewTransform* viewport) const
{
    const auto map = [&](COLORREF colour) { return viewport != nullptr ? viewport->MapColor(colour) : colour; };
    // The index is -1 while no bolt is being moved; otherwise the bolt is recognised by its
    // address in the scene's list.
    const bool moving = m_moving_bolt >= 0 && GetBolt(m_moving_bolt) == &bolt;
    DrawEndMarker(m_frame.MapPoint(collar), map(kRed), moving, GetMarkerSize(1), kMarkerSnapFactor);
    DrawEndMarker(m_frame.MapPoint(toe), map(kBlue), moving, GetMarkerSize(1), kMarkerSnapFactor);
}
