/*
 * Holds the two ends of a measuring line, draws it in a 3D pane and turns it into the overlay's
 * text lines. SetStart and SetEnd store each point together with its snap label; DrawOverlay and
 * GetMeasureTexts read them afresh on each call, so nothing derived is cached. Colour and number
 * formats are asked from the viewport as options, with a built-in fallback when no answer comes.
 * Trend and plunge also need the viewport's document, since the line is held in section axes and
 * must be turned into global ones first.
 */
#include "document/scene/measure_line_entity.h"

#include "document/scene/wedge_scene_host.h"
#include "drawing/view_services.h"
#include "drawing/view_transform.h"
#include "foundation/geometry/angle.h"
#include "foundation/geometry/section_frame.h"
#include "foundation/geometry/trend_plunge.h"
#include "foundation/options/option_request.h"
#include "foundation/settings/project_settings.h"
#include "foundation/text/number_format.h"
#include "foundation/units/unit_system.h"
#include "render3d/gl_draw.h"

#include <cmath>

namespace {

const char* const kDegree = "\u00B0";
// COLORREF keeps red in its lowest byte, so 0x00FFFF is yellow, 0x0000FF red and 0xFF0000 blue.
constexpr COLORREF kDefaultLineColour = 0x00FFFF;
constexpr COLORREF kStartColour = 0x0000FF;
constexpr COLORREF kEndColour = 0xFF0000;
constexpr double kSnappedMarkerFactor = 1.5;
const char* const kSeparator = ",  ";

// Both the query and the request itself must report success before the text is used; otherwise the
// caller's printf-style fallback stands, so a format is there even if the viewport has no options
// to offer.
std::string AskFormat(const CViewTransform& viewport, int request_id, const char* fallback)
{
    COptionRequest request(kOptionRequestKind, request_id);
    if (viewport.QueryOption(request) && request.IsAnswered())
        return request.GetText();
    return fallback;
}

// An empty label means the end is free and adds nothing; otherwise the snap point's name follows
// the coordinates in brackets.
std::string EndLine(const char* caption, const std::string& format, const CPoint3D& point, const std::string& label)
{
    std::string line = caption + FormatTriple(format, point);
    if (!label.empty())
        line += " (snapped to " + label + ")";
    return line;
}

// A measured line's direction in degrees, as the overlay reports it.
struct CLineDirection {
    double trend = 0.0;
    double plunge = 0.0;
};

// The trend and plunge of a line of the 3D scene, which is drawn in the
// tunnel's section frame: its direction turned into global coordinates,
// trend clockwise from north and plunge the angle below the horizontal
// (asin of the downward component over the length). Taken from the unit
// direction, so a short line is no nearer vertical than a long one.
CLineDirection LineDirection(const CPoint3D& d, const CProjectSettings& project)
{
    CLineDirection direction;
    const double length = std::sqrt(d.x * d.x + d.y * d.y + d.z * d.z);
    // A zero vector has no direction and would divide by zero below, so it reports trend 0 and
    // plunge 0.
    if (length == 0.0)
        return direction;
    const CPoint3D global =
        SectionToGlobal(SectionFrameAxes(project.GetTrend(), project.GetPlunge()), d * (1.0 / length));
    VectorToTrendPlunge(global, direction.trend, direction.plunge);
    // Adding zero turns a -0 (a horizontal line, a line due north) into 0,
    // never shown as "-0.0".
    direction.trend += 0.0;
    direction.plunge += 0.0;
    return direction;
}

}  // namespace

CEnt_MeasureLine::CEnt_MeasureLine()
{
    SetTypeId(kTypeMeasureLine);
}

void CEnt_MeasureLine::SetStart(const CPoint3D& point, const std::string& label)
{
    m_start = point;
    m_start_label = label;
}

void CEnt_MeasureLine::SetEnd(const CPoint3D& point, const std::string& label)
{
    m_end = point;
    m_end_label = label;
}

void CEnt_MeasureLine::DrawOverlay(const CViewTransform& viewport)
{
    if (IsDegenerate())
        return;
    // Lives to the end of the method, so the line and both end markers are drawn unlit, in their
    // plain colours.
    const CGLDisable unlit(ECapability::Lighting);
    COptionRequest request(kOptionRequestKind, kOptionMeasureLineColour);
    const COLORREF line = viewport.QueryOption(request) && request.IsAnswered() ? request.GetColour()
                                                                                 : kDefaultLineColour;
    GLSetMaterialColor(viewport.MapColor(line), 1.0);
    GLDrawLine(m_start, m_end);
    // A marker counts as snapped when its label is not empty; the label text itself is not drawn
    // here.
    DrawEndMarker(m_start, viewport.MapColor(kStartColour), !m_start_label.empty(), m_marker_size,
                  kSnappedMarkerFactor);
    DrawEndMarker(m_end, viewport.MapColor(kEndColour), !m_end_label.empty(), m_marker_size, kSnappedMarkerFactor);
}

CMeasureTexts CEnt_MeasureLine::GetMeasureTexts(const CViewTransform& viewport, int projection) const
{
    const std::string length_format = AskFormat(viewport, kOptionLengthFormat, "%.3f");
    const std::string angle_format = AskFormat(viewport, kOptionAngleFormat, "%.1f");
    const std::string coordinate_format = AskFormat(viewport, kOptionCoordinateFormat, "%.3f");

    CMeasureTexts texts;
    texts.start = EndLine("Start: ", coordinate_format, m_start, m_start_label);
    texts.end = EndLine("End: ", coordinate_format, m_end, m_end_label);

    // Two unset ends compare equal too, so a line never placed measures as a zero vector instead
    // of a difference of placeholder coordinates.
    const CPoint3D d = IsDegenerate() ? CPoint3D() : m_end - m_start;
    const CUnitSystem* units = viewport.GetUnitSystem();
    // Without a unit system the lengths are printed as bare numbers.
    const std::string unit = units != nullptr ? units->GetLengthLabel() : std::string();
    const auto length = [&](const char* caption, double value) {
        return caption + FormatDouble(length_format, value) + unit;
    };
    const auto angle = [&](const char* caption, double value) {
        return caption + FormatDouble(angle_format, value) + kDegree;
    };
    const std::string L = length("Length: ", std::sqrt(d.x * d.x + d.y * d.y + d.z * d.z));
    const std::string X = length("X length: ", d.x);
    const std::string Y = length("Y length: ", d.y);
    const std::string Z = length("Z length: ", d.z);
    // Signed angles within -180 to 180 degrees, each in one coordinate plane: d = (1, 1, 0) gives
    // a_xy = 45 and a_xz = 0. atan2 also keeps the quadrant and accepts a zero component, where a
    // plain quotient would fail.
    const double a_yz = RadiansToDegrees(std::atan2(d.y, d.z));
    const double a_xz = RadiansToDegrees(std::atan2(d.z, d.x));
    const double a_xy = RadiansToDegrees(std::atan2(d.y, d.x));

    texts.angles = kSeparator;
    // The cast gives null for a missing document as well as for one of another kind; trend and
    // plunge are then left out, because the tunnel's axes are unknown.
    const auto* host = dynamic_cast<const IWedgeSceneHost*>(viewport.GetDocument());
    if (host != nullptr) {
        const CLineDirection direction = LineDirection(d, host->GetProjectSettings());
        texts.angles = angle("Trend: ", direction.trend) + kSeparator + angle("Plunge: ", direction.plunge);
    }

    // A pane looking along an axis shows the two components lying in its plane and the angle
    // between them: x and z from the top, x and y from the front, z and y from the side. Other
    // codes, perspective among them, get the total length alone and no pane angle.
    switch (projection) {
    case kProjectionTop:
        texts.lengths = L + kSeparator + X + kSeparator + Z;
        texts.angles += kSeparator + angle("Angle: ", a_xz);
        break;
    case kProjectionFront:
        texts.lengths = L + kSeparator + X + kSeparator + Y;
        texts.angles += kSeparator + angle("Angle: ", a_xy);
        break;
    case kProjectionSide:
        texts.lengths = L + kSeparator + Z + kSeparator + Y;
        texts.angles += kSeparator + angle("Angle: ", a_yz);
        break;
    default:
        texts.lengths = L;
        break;
    }
    return texts;
}
