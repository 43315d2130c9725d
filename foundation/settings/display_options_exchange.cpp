/*
 * Carries the display options to and from the registry through one code path for both directions.
 * Exchange hands the opened key to ExchangeOwnValues, which runs through tables pairing a registry
 * name with a public member and deals with private fields, fonts and the stereonet projection one
 * by one. The key knows whether it is storing, so the code asks for the direction only where the
 * two differ: for the fonts and for the switch rules applied after a load. The decimal places are
 * exchanged last, by their own object.
 */
#include <string>

#include "foundation/registry/registry_key.h"
#include "foundation/settings/display_options.h"

namespace {

// Pairs a registry value name with a pointer to member, so that one loop can serve many fields.
// The tables stand outside the class and can therefore name only its public members; private
// fields have to be exchanged inside ExchangeOwnValues.
template <typename Field>
struct NamedField {
    // This text is the key to values already stored: renaming it would cut users off from their
    // saved setting, even where the member itself is renamed.
    const char* name;
    Field CDisplayOptions::*field;
};

// Public switches stored as int flags, in their stored order.
const NamedField<int> kViewSwitches[] = {
    {"m_bAxes", &CDisplayOptions::m_bAxes},
    {"m_north_arrow", &CDisplayOptions::m_north_arrow},
    {"m_opengl_axes", &CDisplayOptions::m_opengl_axes},
    {"m_opengl_optimization", &CDisplayOptions::m_opengl_optimization},
    {"m_lines_on_tunnel", &CDisplayOptions::m_lines_on_tunnel},
    {"m_wireframe_wedges", &CDisplayOptions::m_wireframe_wedges},
};

const NamedField<int> kWedgeSwitches[] = {
    {"m_bolt_force_diagram", &CDisplayOptions::m_bolt_force_diagram},
    {"m_bolt_force_colouring", &CDisplayOptions::m_bolt_force_colouring},
    {"m_bolt_joint_intersection", &CDisplayOptions::m_bolt_joint_intersection},
    {"m_numbers_beside_wedges", &CDisplayOptions::m_numbers_beside_wedges},
    {"m_translate_all_wedges", &CDisplayOptions::m_translate_all_wedges},
    {"m_rotate_paths", &CDisplayOptions::m_rotate_paths},
    {"m_show_wedges", &CDisplayOptions::m_show_wedges},
    {"m_stereo_unused_joints", &CDisplayOptions::m_stereo_unused_joints},
    {"m_grey_sidebar_text", &CDisplayOptions::m_grey_sidebar_text},
    {"m_auto_rotate", &CDisplayOptions::m_auto_rotate},
    {"m_sliding_vector", &CDisplayOptions::m_sliding_vector},
    {"m_optimization_grid_lines", &CDisplayOptions::m_optimization_grid_lines},
    {"m_optimization_legend", &CDisplayOptions::m_optimization_legend},
    {"m_optimization_ruler", &CDisplayOptions::m_optimization_ruler},
    {"m_optimization_loc_chart", &CDisplayOptions::m_optimization_loc_chart},
    {"m_optimization_contours_text", &CDisplayOptions::m_optimization_contours_text},
    {"m_optimization_cross_hairs", &CDisplayOptions::m_optimization_cross_hairs},
};

const NamedField<int> kSceneSwitches[] = {
    {"m_opengl_shotcrete_wedges", &CDisplayOptions::m_opengl_shotcrete_wedges},
    {"m_opengl_shotcrete_tunnel", &CDisplayOptions::m_opengl_shotcrete_tunnel},
    {"m_holes_in_tunnel", &CDisplayOptions::m_holes_in_tunnel},
    {"m_opengl_excavation_face", &CDisplayOptions::m_opengl_excavation_face},
    {"m_opengl_stress_legend", &CDisplayOptions::m_opengl_stress_legend},
    {"m_opengl_view_label_text", &CDisplayOptions::m_opengl_view_label_text},
    {"m_opengl_stress_show_elements", &CDisplayOptions::m_opengl_stress_show_elements},
    {"m_opengl_tunnel", &CDisplayOptions::m_opengl_tunnel},
    {"m_optimization_pick_views", &CDisplayOptions::m_optimization_pick_views},
};

// Kept apart from the switches because these hold numbers, such as 40 for the tunnel alpha, and go
// through ExchangeInt instead of ExchangeBOOL.
const NamedField<int> kSizes[] = {
    {"m_optimization_min_bubble_size", &CDisplayOptions::m_optimization_min_bubble_size},
    {"m_optimization_max_bubble_size", &CDisplayOptions::m_optimization_max_bubble_size},
    {"m_tunnel_alpha_percent", &CDisplayOptions::m_tunnel_alpha_percent},
    {"m_fade_items_percent", &CDisplayOptions::m_fade_items_percent},
};

const NamedField<COLORREF> kColours[] = {
    {"m_colour_tunnel_edges", &CDisplayOptions::m_colour_tunnel_edges},
    {"m_colour_db_tunnel", &CDisplayOptions::m_colour_db_tunnel},
    {"m_colour_tunnel", &CDisplayOptions::m_colour_tunnel},
    {"m_colour_background_opening_section", &CDisplayOptions::m_colour_background_opening_section},
    {"m_colour_background_opengl", &CDisplayOptions::m_colour_background_opengl},
    {"m_colour_displacement_arrows", &CDisplayOptions::m_colour_displacement_arrows},
    {"m_colour_gl_measure_line", &CDisplayOptions::m_colour_gl_measure_line},
};

// The array is taken by reference so that its length N is deduced; a row added to a switch table
// needs no count changed.
template <std::size_t N>
void ExchangeSwitches(CRegistryKey& key, CDisplayOptions& options, const NamedField<int> (&fields)[N])
{
    for (const auto& entry : fields)
        key.ExchangeBOOL(entry.name, options.*entry.field);
}

} // namespace

void CDisplayOptions::Exchange(bool storing)
{
    // The lambda is formed inside a member function, which is what lets it reach the private
    // ExchangeOwnValues.
    ExchangeSettings(DefaultsKey(), "\\DisplayOptions", storing,
                     [this](CRegistryKey& key) { ExchangeOwnValues(key); });
    m_decimal_places.Exchange(storing);
}

// Works directly on the fields, past the setters and their rules. Bolt visibility has no value
// here, so it is not part of the registry defaults.
void CDisplayOptions::ExchangeOwnValues(CRegistryKey& key)
{
    // The index is part of the value name: wedge_colour_0 to wedge_colour_9 here, and "Joint
    // Colour 0" to "Joint Colour 2" below. Reordering either array would give stored colours to
    // other wedges or joints.
    for (int i = 0; i < kWedgeColourCount; ++i)
        key.ExchangeColour("wedge_colour_" + std::to_string(i), m_wedge_colour[static_cast<std::size_t>(i)]);
    for (int i = 0; i < kJointColourCount; ++i)
        key.ExchangeColour("Joint Colour " + std::to_string(i), m_joint_colour[static_cast<std::size_t>(i)]);
    for (const auto& entry : kColours)
        key.ExchangeColour(entry.name, this->*entry.field);

    key.ExchangeBool("m_grayscale", m_grayscale);
    ExchangeSwitches(key, *this, kViewSwitches);
    // Private, so it cannot stand in a table; the same holds for the two marker and line switches
    // further down.
    key.ExchangeBOOL("m_colour_by_joint", m_colour_by_joint);
    ExchangeSwitches(key, *this, kWedgeSwitches);
    key.ExchangeBOOL("m_optimization_2D_markers", m_optimization_2D_markers);
    key.ExchangeBOOL("m_optimization_2D_lines", m_optimization_2D_lines);
    ExchangeSwitches(key, *this, kSceneSwitches);
    for (const auto& entry : kSizes)
        key.ExchangeInt(entry.name, this->*entry.field);
    // The point sizes are stored beside the fonts, whose heights are in tenths of a point (10
    // points beside a height of 100). Neither is derived from the other here, so both must be
    // exchanged.
    key.ExchangeInt("m_font_point_size_docform", m_font_point_size_docform);
    key.ExchangeInt("m_font_point_size_opengl", m_font_point_size_opengl);

    // Fonts have separate read and write calls, so the direction is chosen here.
    if (key.IsStoring()) {
        key.WriteFont("m_logfont_docform", m_logfont_docform);
        key.WriteFont("m_logfont_opengl", m_logfont_opengl);
    } else {
        key.ReadFont("m_logfont_docform", m_logfont_docform);
        key.ReadFont("m_logfont_opengl", m_logfont_opengl);
    }

    key.ExchangeBOOL("coords show", m_coords_show);
    key.ExchangeColour("coords text color", m_coords_text_color);
    key.ExchangeColour("coords bk color", m_coords_bk_color);
    key.ExchangeBOOL("coords bk transparent", m_coords_bk_transparent);
    key.ExchangeBOOL("border for ends support legend", m_ends_support_legend_border);
    key.ExchangeColour("color fill ends support legend", m_ends_support_legend_fill);

    // The registry holds a flag instead of the projection code. It starts from the current
    // projection so that storing writes the right value, and is then turned back into a code: true
    // gives 8151, false gives 8150.
    bool equalArea = m_stereonet_projection == kStereonetEqualArea;
    key.ExchangeBool("equal_area", equalArea);
    m_stereonet_projection = equalArea ? kStereonetEqualArea : kStereonetEqualAngle;

    // Must stay last, when all the switches have their loaded values. A key holding 0 for both
    // markers and lines, for instance, would otherwise leave the orientation chart with neither.
    if (!key.IsStoring())
        ReconcileSwitches();
}
