/*
 * Turns stored display settings into answers for the code that asks for them, and keeps switches
 * that depend on each other consistent. The wedge, joint, background and bolt failure colours are
 * adapted to greyscale when read, so the stored colours survive and return when greyscale is
 * switched off. GetOption serves queries by request id. The setters enforce the switch rules one
 * change at a time, while ReconcileSwitches applies them to fields that were filled in directly.
 */
#include "foundation/settings/display_options.h"

#include "foundation/colour/to_grey.h"
#include "foundation/options/option_request.h"
#include "foundation/options/orientation_plot_options.h"
#include "foundation/settings/bolt_failure_modes.h"
#include "foundation/text/number_format.h"

namespace {

constexpr COLORREF kOutOfRangeColour = 0x00FF00;
constexpr COLORREF kWhite = 0xFFFFFF;

} // namespace

CDefaultsKey& CDisplayOptions::DefaultsKey()
{
    static CDefaultsKey key;
    return key;
}

void CDisplayOptions::SetDefaults()
{
    // Every field back to its initialiser, the decimal places included.
    *this = CDisplayOptions();
}

// False means the id is not handled here and the request was left unanswered, which differs from
// answering that an option is off.
bool CDisplayOptions::GetOption(COptionRequest& request)
{
    switch (request.GetRequestId()) {
    case kOptionRulersVisible:
        request.AnswerBool(m_bAxes > 0);
        break;
    case kOptionDrawingTunnelColour:
        request.AnswerColour(m_colour_db_tunnel);
        break;
    case kOptionLengthFormat:
        // The answer is the number format built from the current decimal count, not the count
        // itself, so a later change of decimals needs a new request.
        request.AnswerText(m_decimal_places.GetFormat(kQuantityLength));
        break;
    case kOptionCoordinateFormat:
        request.AnswerText(m_decimal_places.GetFormat(kQuantityCoordinates));
        break;
    case kOptionAngleFormat:
        request.AnswerText(m_decimal_places.GetFormat(kQuantityAngle));
        break;
    case kOptionMeasureLineColour:
        request.AnswerColour(m_colour_gl_measure_line);
        break;
    case kOptionOrientationGridLines:
        request.AnswerBool(m_optimization_grid_lines != 0);
        break;
    case kOptionOrientationCrossHairs:
        request.AnswerBool(m_optimization_cross_hairs != 0);
        break;
    case kOptionOrientationText:
        request.AnswerBool(m_optimization_contours_text != 0);
        break;
    case kOptionOrientationLegend:
        request.AnswerBool(m_optimization_legend != 0);
        break;
    case kOptionOrientationRuler:
        request.AnswerBool(m_optimization_ruler != 0);
        break;
    default:
        return false;
    }
    return true;
}

COLORREF CDisplayOptions::MapColour(COLORREF colour) const
{
    return m_grayscale ? ToGrey(colour) : colour;
}

COLORREF CDisplayOptions::GetWedgeColour(int index) const
{
    // The check must come before the cast, which would turn -1 into a huge index. The fallback
    // green skips MapColour and so stays green even in greyscale.
    if (index < 0 || index >= kWedgeColourCount)
        return kOutOfRangeColour;
    return MapColour(m_wedge_colour[static_cast<std::size_t>(index)]);
}

COLORREF CDisplayOptions::GetJointColour(int index) const
{
    if (index < 0 || index >= kJointColourCount)
        return kOutOfRangeColour;
    return MapColour(m_joint_colour[static_cast<std::size_t>(index)]);
}

COLORREF CDisplayOptions::GetOpenGLBackgroundColour() const
{
    // Greyscale replaces the background by white instead of converting it, so a dark background
    // does not become a dark grey one.
    return m_grayscale ? kWhite : m_colour_background_opengl;
}

COLORREF CDisplayOptions::GetBoltFailureColour(int modeBit) const
{
    // The table of failure colours knows nothing of greyscale, so the mapping is applied here.
    return MapColour(BoltFailureModeColour(modeBit));
}

void CDisplayOptions::SetStereonetProjection(int code)
{
    // Any other code is ignored and the previous projection stays in force.
    if (code == kStereonetEqualAngle || code == kStereonetEqualArea)
        m_stereonet_projection = code;
}

void CDisplayOptions::SetBoltVisibility(int code)
{
    // One field holds either a visibility code or a single failure mode bit. IsBoltFailureMode
    // accepts 16 but not 16 + 8, and a refused code leaves the field as it was.
    if ((code >= kBoltVisibilityNone && code <= kBoltVisibilityIntersecting) || IsBoltFailureMode(code))
        m_bolt_visibility = code;
}

void CDisplayOptions::SetColourByJoint(bool on)
{
    m_colour_by_joint = on ? 1 : 0;
    // Colouring by joint and wireframe wedges exclude each other. Switching the colouring off
    // again does not bring the wireframe back.
    if (on)
        m_wireframe_wedges = 0;
}

void CDisplayOptions::SetVertexMarkers(bool on)
{
    m_optimization_2D_markers = on ? 1 : 0;
    // Markers and lines must not both be off. With only markers on, SetVertexMarkers(false) takes
    // the pair from 1, 0 to 0, 1.
    if (!on)
        m_optimization_2D_lines = 1;
}

void CDisplayOptions::SetVertexLines(bool on)
{
    m_optimization_2D_lines = on ? 1 : 0;
    if (!on)
        m_optimization_2D_markers = 1;
}

void CDisplayOptions::ReconcileSwitches()
{
    // Where both are set, colouring by joint wins over wireframe, the same outcome as in
    // SetColourByJoint.
    if (m_colour_by_joint)
        m_wireframe_wedges = 0;
    // With both off, lines are the ones switched on, so 0, 0 becomes 0, 1; any other combination
    // is left alone.
    if (!m_optimization_2D_markers && !m_optimization_2D_lines)
        m_optimization_2D_lines = 1;
}

void CDisplayOptions::GetOpenGLFont(CLogFont& font, int& pointSize) const
{
    font = m_logfont_opengl;
    pointSize = m_font_point_size_opengl;
}

// The point size is kept beside the font and not derived from it, so callers must pass a matching
// pair.
void CDisplayOptions::SetOpenGLFont(const CLogFont& font, int pointSize)
{
    m_logfont_opengl = font;
    m_font_point_size_opengl = pointSize;
}

void CDisplayOptions::GetSidebarFont(CLogFont& font, int& pointSize) const
{
    font = m_logfont_docform;
    pointSize = m_font_point_size_docform;
}

void CDisplayOptions::SetSidebarFont(const CLogFont& font, int pointSize)
{
    m_logfont_docform = font;
    m_font_point_size_docform = pointSize;
}
