#pragma once

#include "engine/wedge_face.h"
#include "engine/wedge_result.h"
#include "foundation/geometry/point3d.h"
#include "platform/colour_ref.h"
#include "render3d/frame3d.h"

#include <array>
#include <string>
#include <utility>

class CDisplayOptions;
class CDrawingSurface;
class CEnt_Wedges;
class CJointSetList;
class CReportSection;
class CUnitSystem;
class CViewTransform;

// What a wedge needs of the scene to draw itself in a 3D view.
struct CWedgeDrawContext {
    CEnt_Wedges* scene = nullptr;
    // Null while the scene is drawn for an export: no texts then.
    const CViewTransform* view = nullptr;
    const CDisplayOptions* options = nullptr;
    // 1: global coordinates; 0: the analysis frame.
    int frame = 0;
    // The display lists of the 3D font; -1 for none.
    int text_lists = -1;
    double scene_size = 0.0;
    // Stress contours are on.
    bool stress = false;
    // The layer the faces go to while the scene is exported as DXF.
    std::string dxf_layer;
};

// Label items of a wedge: one bit each. kWedgeInfoLongCaptions is no item; it
// asks for the longer captions.
enum EWedgeInfoBits : int {
    kWedgeInfoVolume = 0x1,
    kWedgeInfoWeight = 0x2,
    kWedgeInfoFaceArea = 0x4,
    kWedgeInfoShearForce = 0x8,
    kWedgeInfoSlidingMode = 0x10,
    kWedgeInfoSafetyFactor = 0x20,
    kWedgeInfoApexHeight = 0x40,
    kWedgeInfoName = 0x80,
    kWedgeInfoSlidingJoints = 0x100,
    kWedgeInfoApexAngle = 0x200,
    kWedgeInfoJointCodes = 0x400,
    kWedgeInfoSupportPressure = 0x800,
    kWedgeInfoScaling = 0x1000,
    kWedgeInfoScaledBy = 0x2000,
    kWedgeInfoJointAreas = 0x4000,
    kWedgeInfoNormalForces = 0x8000,
    kWedgeInfoShearStrengths = 0x10000,
    kWedgeInfoPersistence = 0x20000,
    kWedgeInfoTraceLengths = 0x40000,
    kWedgeInfoZLength = 0x80000,
    kWedgeInfoDirectionENU = 0x100000,
    kWedgeInfoTrendPlunge = 0x200000,
    kWedgeInfoResistingForce = 0x400000,
    kWedgeInfoDrivingForce = 0x800000,
    kWedgeInfoLongCaptions = 0x1000000,
};

// What the scene keeps of one wedge slot after a computation: a copy of the
// engine's result, the wedge's faces and vertices in both frames and the
// values derived from them once (location name, view angles, apex angle,
// fallback direction of movement, anchor of the sliding arrow). Built empty,
// it carries the faces of the whole opening surface instead.
class CWedgeDisplay {
public:
    CWedgeDisplay() = default;
    CWedgeDisplay(int number, const CWedgeResult& result, bool end_wedge, bool steep, const CPoint3D& section_centre,
                  double tunnel_trend);

    bool IsFormed() const { return m_result.formed; }
    int GetNumber() const { return m_number; }
    bool IsEndWedge() const { return m_end_wedge; }
    const std::string& GetLocationName() const { return m_location; }
    const std::array<double, 3>& GetViewAngles() const { return m_view_angles; }
    CWedgeResult GetResult() const { return m_result; }
    const CWedgeResult& GetResultRef() const { return m_result; }
    CPoint2D GetTracePoint() const { return m_result.section_outline[1]; }
    // Scale factors of 1 and more mean the wedge was left as it formed.
    bool IsScaled() const { return m_result.scale_factor >= 0.0 && m_result.scale_factor < 1.0; }
    double GetApexAngle() const { return m_apex_angle; }
    const CPoint3D& GetFallbackDirection() const { return m_fallback_direction; }
    const CPoint3D& GetArrowAnchor() const { return m_arrow_anchor; }

    // -- Faces and vertices; frame 1 global, 0 the analysis frame
    // The highest index of the surface face list (its count minus one).
    int GetSurfaceFaceCount(int frame) const;
    const CWedgeFace& GetSurfaceFace(int index, int frame) const;
    CWedgeFaceList& SurfaceFaces(int frame) { return frame == 1 ? m_surface_faces_global : m_surface_faces_local; }
    const CWedgeFaceList& GetSurfaceFaces(int frame) const
    {
        return frame == 1 ? m_surface_faces_global : m_surface_faces_local;
    }
    const CWedgeFaceList& GetFaces(int frame) const { return frame == 1 ? m_faces_global : m_faces_local; }
    CWedgeFaceList& Faces(int frame) { return frame == 1 ? m_faces_global : m_faces_local; }
    const CPoint3DArray& GetVertices(int frame) const { return frame == 1 ? m_vertices_global : m_vertices_local; }
    CPoint3DArray& Vertices(int frame) { return frame == 1 ? m_vertices_global : m_vertices_local; }

    // -- Movement
    // The wedge's displacement when moved by the amount along its sliding
    // direction, or along the fallback direction when it has none.
    CPoint3D GetMovementOffset(double amount, int frame) const;
    // The unit direction a movement follows: the sliding direction, or the
    // fallback away from the opening when the wedge has none.
    CPoint3D GetMovementDirection(int frame) const;
    // Towards the middle of the opening from the wedge's vertex nearest to
    // it; the frame's axes give the same direction in global coordinates.
    void ComputeFallbackDirection(const CPoint3D& section_centre, const CFrame3D& axes);
    void ComputeArrowAnchor();

    // -- The trace in a support designer (wedge_display_trace.cpp): the
    // open polyline of the three trace points of a perimeter wedge, the
    // triangle of an end wedge, faded towards the background; its number
    // beside it and its sliding direction as the display options ask.
    void DrawTrace2D(CDrawingSurface& dc, const CViewTransform& viewport, double offset_x, double offset_y,
                     COLORREF colour, const CDisplayOptions& options, bool scaled_marker, double scene_size) const;
    // The three trace points in the section plane.
    std::array<CPoint2D, 3> GetTracePoints() const { return m_result.section_outline; }

    // -- Texts (wedge_display_label.cpp)
    std::string GetLabel(int bits, const CUnitSystem& units, const CJointSetList& joints, const std::string& separator,
                         const CDisplayOptions& options) const;
    // One text line per item of the bits, in report order, long captions.
    void WriteReportItems(CReportSection& section, int bits, const CUnitSystem& units, const CJointSetList& joints,
                          const CDisplayOptions& options) const;
    std::string GetSlidingModeText(const CJointSetList& joints, bool short_form) const;
    // The joints (1-3) the failure mode slides on; -1 where there is none.
    static std::pair<int, int> GetSlidingJoints(int failure_mode);

    // -- 3D drawing (wedge_display_drawing.cpp)
    // The wedge moved by the offset: faces, edges, number and sliding line
    // as the display options ask; nothing for a wedge that did not form.
    void Draw3D(const CWedgeDrawContext& context, const CPoint3D& offset, COLORREF colour, bool scaled_marker) const;
    void DrawEdges3D(const CWedgeDrawContext& context, COLORREF colour, const CPoint3D& offset) const;
    void DrawSlidingLine3D(const CWedgeDrawContext& context, const CPoint3D& offset, COLORREF colour) const;
    // Every face of the list that is drawn and visible, each in the colour
    // its kind, stress or shotcrete gives it. An opacity of -100 takes each
    // face's own.
    static void DrawFaceList(const CWedgeDrawContext& context, const CWedgeFaceList& faces, COLORREF colour,
                             const CPoint3D& offset, int opacity);
    // One face filled, selected faces in cyan, with its outline in black
    // when asked; nothing for fewer than three vertices.
    static void DrawFace(const CWedgeFace& face, COLORREF colour, const CPoint3D& offset, int opacity, bool outline);
    // The text beside the anchor, on the side the direction points to.
    static void DrawLabel3D(const CPoint3D& anchor, const CPoint3D& direction, COLORREF colour, int text_lists,
                            const std::string& text);

private:
    void DrawNumber(const CWedgeDrawContext& context, const CPoint3D& offset, COLORREF colour,
                    bool scaled_marker) const;

    void ComputeApexAngle();

    CWedgeFaceList m_surface_faces_global;
    CWedgeFaceList m_surface_faces_local;
    CWedgeFaceList m_faces_global;
    CWedgeFaceList m_faces_local;
    CPoint3D m_fallback_direction;
    CPoint3D m_fallback_direction_global;
    std::string m_location;
    std::array<double, 3> m_view_angles{0.0, 0.0, 0.0};
    CPoint3D m_arrow_anchor = CPoint3D::Unset();
    int m_number = -1;
    bool m_end_wedge = false;
    CWedgeResult m_result;
    double m_apex_angle = DBL_MAX;
    CPoint3DArray m_vertices_local;
    CPoint3DArray m_vertices_global;
};

// The report order of the wedge items (the order of the information filter).
const std::array<int, 24>& WedgeReportOrder();
