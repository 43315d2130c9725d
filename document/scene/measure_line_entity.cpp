#include "document/scene/measure_line_entity.h"

#include "document/scene/wedge_scene_host.h"
#include "drawing/view_services.h"
#include "drawing/view_transform.h"
#include "foundation/geometry/angle.h"
#include "foundation/options/option_request.h"
#include "foundation/settings/project_settings.h"
#include "foundation/text/number_format.h"
#include "foundation/units/unit_system.h"
#include "render3d/gl_draw.h"

#include <cmath>

namespace {

const char* const kDegree = "\u00B0";
constexpr COLORREF kDefaultLineColour = 0x00FFFF;
constexpr COLORREF kStartColour = 0x0000FF;
constexpr COLORREF kEndColour = 0xFF0000;
constexpr double kSnappedMarkerFactor = 1.5;
const char* const kSeparator = ",  ";

std::string AskFormat(const CViewTransform& viewport, int request_id, const char* fallback)
{
    COptionRequest request(kOptionRequestKind, request_id);
    if (viewport.QueryOption(request) && request.IsAnswered())
        return request.GetText();
    return fallback;
}

std::string EndLine(const char* caption, const std::string& format, const CPoint3D& point, const std::string& label)
{
    std::string line = caption + FormatTriple(format, point);
    if (!label.empty())
        line += " (snapped to " + label + ")";
    return line;
}

// The plunge folded into [-90, 90] as the measuring overlay reports it.
double FoldPlunge(double plunge)
{
    double p = NormalizeAngle(plunge, 0, kAngleRangeHalfTurns);
    if (p > 90.0)
        p = 180.0 - p;
    else if (p < -90.0)
        p = -(p + 180.0);
    return p;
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
    const CGLDisable unlit(ECapability::Lighting);
    COptionRequest request(kOptionRequestKind, kOptionMeasureLineColour);
    const COLORREF line = viewport.QueryOption(request) && request.IsAnswered() ? request.GetColour()
                                                                                 : kDefaultLineColour;
    GLSetMaterialColor(viewport.MapColor(line), 1.0);
    GLDrawLine(m_start, m_end);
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

    const CPoint3D d = IsDegenerate() ? CPoint3D() : m_end - m_start;
    const CUnitSystem* units = viewport.GetUnitSystem();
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
    const double a_yz = RadiansToDegrees(std::atan2(d.y, d.z));
    const double a_xz = RadiansToDegrees(std::atan2(d.z, d.x));
    const double a_xy = RadiansToDegrees(std::atan2(d.y, d.x));

    texts.angles = kSeparator;
    const auto* host = dynamic_cast<const IWedgeSceneHost*>(viewport.GetDocument());
    if (host != nullptr) {
        const CProjectSettings& project = host->GetProjectSettings();
        const double trend = NormalizeAngle(a_xz + 90.0 + project.GetTrend(), 0, kAngleRangeFullTurn);
        const double plunge = FoldPlunge(a_yz - 180.0 + project.GetPlunge());
        texts.angles = angle("Trend: ", trend) + kSeparator + angle("Plunge: ", plunge);
    }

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
