/*
 * Holds the contents of the Display Options dialog as constant tables: groups, switches, colours,
 * percentages, decimals, fonts and page titles. The dialog walks them to build its pages and again
 * to move values between its controls and a CDisplayOptions object. A switch row carries a getter
 * and a setter, a colour row a function returning a reference, a percentage row a pointer to
 * member, so the tables are tied to no particular options object. Rows name their group by its
 * position in kGroups.
 */
#include "dialogs/display_options_table.h"

#include <array>

namespace {

// The field is a template argument, so the lambdas capture nothing. A non-zero value reads as on,
// while the setter stores exactly 1 or 0: a stored 5 reads as on and becomes 0 when the box is
// unticked.
template <int CDisplayOptions::* Field>
constexpr CDisplayFlagAccess Flag() {
  return {[](const CDisplayOptions& options) { return options.*Field != 0; },
          [](CDisplayOptions& options, bool on) { options.*Field = on ? 1 : 0; }};
}

// The setter ignores its flag, because a projection is not switched off but replaced: storing
// kStereonetEqualArea makes the getter of Equal Angle return false.
template <int Projection>
constexpr CDisplayFlagAccess ProjectionChoice() {
  return {[](const CDisplayOptions& options) { return options.GetStereonetProjection() == Projection; },
          [](CDisplayOptions& options, bool) { options.SetStereonetProjection(Projection); }};
}

// Returning a reference lets the dialog read and assign a colour through the same function.
template <COLORREF CDisplayOptions::* Field>
COLORREF& Colour(CDisplayOptions& options) {
  return options.*Field;
}

// A pointer to member cannot name one element of an array, so array colours take the index as
// template argument. It is not checked at run time and must lie within m_wedge_colour.
template <int Index>
COLORREF& WedgeColour(CDisplayOptions& options) {
  return options.m_wedge_colour[Index];
}

template <int Index>
COLORREF& JointColour(CDisplayOptions& options) {
  return options.m_joint_colour[Index];
}

// This switch and the three after it go through get and set methods instead of an int field, so
// Flag does not fit them.
constexpr CDisplayFlagAccess kGrayscale = {[](const CDisplayOptions& options) { return options.IsGrayscale(); },
                                           [](CDisplayOptions& options, bool on) { options.SetGrayscale(on); }};
constexpr CDisplayFlagAccess kColourByJoint = {
    [](const CDisplayOptions& options) { return options.GetColourByJoint() != 0; },
    [](CDisplayOptions& options, bool on) { options.SetColourByJoint(on); }};
constexpr CDisplayFlagAccess kVertexMarkers = {
    [](const CDisplayOptions& options) { return options.GetVertexMarkers() != 0; },
    [](CDisplayOptions& options, bool on) { options.SetVertexMarkers(on); }};
constexpr CDisplayFlagAccess kVertexLines = {
    [](const CDisplayOptions& options) { return options.GetVertexLines() != 0; },
    [](CDisplayOptions& options, bool on) { options.SetVertexLines(on); }};

using O = CDisplayOptions;

// The position of an entry is its group number: End Support is entry 13, counting from 0, and its
// rows below say 13. An entry inserted in the middle shifts the numbers after it, so the rows and
// the named group constants would have to follow. The second value is the column, 0 or 1, and
// indexes the two-element array in MakePage.
constexpr std::array kGroups = {
    CDisplayOptionsGroup{kDisplayPageGeneral, 0, "Stereonet Projection"},
    CDisplayOptionsGroup{kDisplayPageGeneral, 0, "Joint Colours"},
    CDisplayOptionsGroup{kDisplayPageGeneral, 0, "Fonts"},
    CDisplayOptionsGroup{kDisplayPageGeneral, 0, ""},
    CDisplayOptionsGroup{kDisplayPageGeneral, 1, "Decimal Places"},
    CDisplayOptionsGroup{kDisplayPageWedgeViews, 0, "Wedge Colours"},
    CDisplayOptionsGroup{kDisplayPageWedgeViews, 0, "3D Views"},
    CDisplayOptionsGroup{kDisplayPageWedgeViews, 1, ""},
    CDisplayOptionsGroup{kDisplayPageOpeningSection, 0, ""},
    CDisplayOptionsGroup{kDisplayPageOpeningSection, 0, "Coordinates"},
    CDisplayOptionsGroup{kDisplayPageSupport, 0, "Bolt Results"},
    CDisplayOptionsGroup{kDisplayPageSupport, 0, "Shotcrete in 3D views"},
    CDisplayOptionsGroup{kDisplayPageSupport, 1, ""},
    CDisplayOptionsGroup{kDisplayPageSupport, 1, "End Support"},
    CDisplayOptionsGroup{kDisplayPageTunnelAxisPlot, 0, ""},
    CDisplayOptionsGroup{kDisplayPageTunnelAxisPlot, 0, "3D Contours"},
    CDisplayOptionsGroup{kDisplayPageTunnelAxisPlot, 1, "3D Chart"},
    CDisplayOptionsGroup{kDisplayPageTunnelAxisPlot, 1, "2D Chart"},
};

// Rows appear in their box in the order given here. The id is the key in the dialog's m_checks and
// must be unique: with a repeated id the later button would replace the earlier one in the map,
// which would then no longer be refreshed. The final true marks the two projection rows as radio
// buttons.
const std::array kChecks = {
    CDisplayCheckRow{16297, 0, "Equal Angle", ProjectionChoice<kStereonetEqualAngle>(), true},
    CDisplayCheckRow{16322, 0, "Equal Area", ProjectionChoice<kStereonetEqualArea>(), true},
    CDisplayCheckRow{16064, 0, "Show Unused Joints on Stereonet", Flag<&O::m_stereo_unused_joints>()},
    CDisplayCheckRow{16598, 1, "Show Joint Colours ( in 3D views )", kColourByJoint},
    CDisplayCheckRow{16334, 3, "Grayscale", kGrayscale},
    CDisplayCheckRow{16787, 7, "Tunnel", Flag<&O::m_opengl_tunnel>()},
    CDisplayCheckRow{16089, 7, "Rotate to Selected Wedge ", Flag<&O::m_auto_rotate>()},
    CDisplayCheckRow{16603, 7, "Wedge Numbers", Flag<&O::m_numbers_beside_wedges>()},
    CDisplayCheckRow{kDisplayShowOptimizationId, 7, "Show Optimization", Flag<&O::m_opengl_optimization>()},
    CDisplayCheckRow{16580, 7, "Holes in Tunnel", Flag<&O::m_holes_in_tunnel>()},
    CDisplayCheckRow{16591, 7, "Hilight Tunnel Edges", Flag<&O::m_lines_on_tunnel>()},
    CDisplayCheckRow{16030, 7, "Text in Corner of View", Flag<&O::m_opengl_view_label_text>()},
    CDisplayCheckRow{16034, 7, "Field Stress Legend", Flag<&O::m_opengl_stress_legend>()},
    CDisplayCheckRow{16035, 7, "Field Stress Elements", Flag<&O::m_opengl_stress_show_elements>()},
    CDisplayCheckRow{16593, 7, "North Arrow", Flag<&O::m_north_arrow>()},
    CDisplayCheckRow{16128, 7, "Excavation Face Polygons", Flag<&O::m_opengl_excavation_face>()},
    CDisplayCheckRow{16594, 7, "Axes", Flag<&O::m_opengl_axes>()},
    CDisplayCheckRow{16695, 7, "Sliding Direction Vectors", Flag<&O::m_sliding_vector>()},
    CDisplayCheckRow{16597, 7, "Wire-Frame Wedges", Flag<&O::m_wireframe_wedges>()},
    CDisplayCheckRow{16657, 7, "Un-selected Sidebar Items", Flag<&O::m_grey_sidebar_text>()},
    CDisplayCheckRow{16057, 7, "Show Wedges", Flag<&O::m_show_wedges>()},
    CDisplayCheckRow{16385, 8, "Show rulers along the left and bottom edges of the view", Flag<&O::m_bAxes>()},
    CDisplayCheckRow{16343, 9, "Show opening section coordinates", Flag<&O::m_coords_show>()},
    CDisplayCheckRow{16346, 9, "Transparent Background", Flag<&O::m_coords_bk_transparent>()},
    CDisplayCheckRow{16599, 10, "Force Diagrams", Flag<&O::m_bolt_force_diagram>()},
    CDisplayCheckRow{16048, 10, "Force Colouring", Flag<&O::m_bolt_force_colouring>()},
    CDisplayCheckRow{16051, 10, "Bolt / Joint Intersection", Flag<&O::m_bolt_joint_intersection>()},
    CDisplayCheckRow{16702, 11, "Shotcrete on Wedges", Flag<&O::m_opengl_shotcrete_wedges>()},
    CDisplayCheckRow{16042, 11, "Shotcrete on Tunnel", Flag<&O::m_opengl_shotcrete_tunnel>()},
    CDisplayCheckRow{kDisplayLegendBorderId, 13, "End Support Legend Border", Flag<&O::m_ends_support_legend_border>()},
    CDisplayCheckRow{16704, 14, "Switch to most appropriate view, when changing data types",
                     Flag<&O::m_optimization_pick_views>()},
    CDisplayCheckRow{16700, 15, "Tunnel Orientation Text", Flag<&O::m_optimization_contours_text>()},
    CDisplayCheckRow{16703, 15, "Tunnel Orientation Cross-Hairs", Flag<&O::m_optimization_cross_hairs>()},
    CDisplayCheckRow{16697, 15, "Grid Lines", Flag<&O::m_optimization_grid_lines>()},
    CDisplayCheckRow{16698, 15, "Legend", Flag<&O::m_optimization_legend>()},
    CDisplayCheckRow{16699, 15, "Ruler", Flag<&O::m_optimization_ruler>()},
    CDisplayCheckRow{16701, 16, "Tunnel Orientation", Flag<&O::m_optimization_loc_chart>()},
    CDisplayCheckRow{16113, 17, "Vertex Markers", kVertexMarkers},
    CDisplayCheckRow{16114, 17, "Lines between Vertices", kVertexLines},
};

// The closing true is default_from_edit, set for the joint and wedge colours. The joint rows have
// to stay in the order J1, J2, J3, because ShowJointLabels numbers them as it meets them. Near and
// Far use the wedge colours 8 and 9, after the numbered ones at 0 to 7.
const std::array kColours = {
    CDisplayColourRow{16245, kDisplayJointColourGroup, "J1", &JointColour<0>, true},
    CDisplayColourRow{16247, kDisplayJointColourGroup, "J2", &JointColour<1>, true},
    CDisplayColourRow{16249, kDisplayJointColourGroup, "J3", &JointColour<2>, true},
    CDisplayColourRow{16356, 5, "1", &WedgeColour<0>, true},
    CDisplayColourRow{16347, 5, "2", &WedgeColour<1>, true},
    CDisplayColourRow{16349, 5, "3", &WedgeColour<2>, true},
    CDisplayColourRow{16357, 5, "4", &WedgeColour<3>, true},
    CDisplayColourRow{16351, 5, "5", &WedgeColour<4>, true},
    CDisplayColourRow{16362, 5, "6", &WedgeColour<5>, true},
    CDisplayColourRow{16354, 5, "7", &WedgeColour<6>, true},
    CDisplayColourRow{16355, 5, "8", &WedgeColour<7>, true},
    CDisplayColourRow{16358, 5, "Near", &WedgeColour<8>, true},
    CDisplayColourRow{16360, 5, "Far", &WedgeColour<9>, true},
    CDisplayColourRow{16342, 6, "Background", &Colour<&O::m_colour_background_opengl>},
    CDisplayColourRow{16339, 6, "Tunnel", &Colour<&O::m_colour_tunnel>},
    CDisplayColourRow{16340, 6, "Tunnel Edges", &Colour<&O::m_colour_tunnel_edges>},
    CDisplayColourRow{16341, 6, "Sliding Vectors", &Colour<&O::m_colour_displacement_arrows>},
    CDisplayColourRow{16350, 6, "Measure Tool", &Colour<&O::m_colour_gl_measure_line>},
    CDisplayColourRow{16338, 8, "Background Color:", &Colour<&O::m_colour_background_opening_section>},
    CDisplayColourRow{16345, 8, "Tunnel Color:", &Colour<&O::m_colour_db_tunnel>},
    CDisplayColourRow{16017, 9, "Text Colour", &Colour<&O::m_coords_text_color>},
    CDisplayColourRow{16344, 9, "Background Colour", &Colour<&O::m_coords_bk_color>},
    CDisplayColourRow{kDisplayLegendFillId, 13, "Fill color for inside:", &Colour<&O::m_ends_support_legend_fill>},
};

// The first id is the edit's, the second the spin control's. The last three numbers are minimum,
// maximum and step for the spin control: Tunnel Opacity gets 0 to 100 by 10, the bubble sizes 1 to
// 40 by 1.
constexpr std::array kSpins = {
    CDisplaySpinRow{16579, 16581, 6, "Tunnel Opacity:", "%", &O::m_tunnel_alpha_percent, 0, 100, 10},
    CDisplaySpinRow{16037, 16100, 12, "Faded Items Transparency:", "%", &O::m_fade_items_percent, 0, 100, 5},
    CDisplaySpinRow{16586, 16589, 17, "Size of Minimum Value Bubble:", "% of view", &O::m_optimization_min_bubble_size,
                    1, 40, 1},
    CDisplaySpinRow{16583, 16585, 17, "Size of Maximum Value Bubble:", "% of view", &O::m_optimization_max_bubble_size,
                    1, 40, 1},
};

// The quantity, not the position, picks the number a list edits, so reordering rows only changes
// how they are shown.
constexpr std::array kDecimals = {
    CDisplayDecimalRow{16348, "Coordinates:", kQuantityCoordinates},
    CDisplayDecimalRow{16242, "Safety Factor:", kQuantitySafetyFactor},
    CDisplayDecimalRow{16019, "Weight:", kQuantityWeight},
    CDisplayDecimalRow{16021, "Lengths: ", kQuantityLength},
    CDisplayDecimalRow{16023, "Areas:", kQuantityArea},
    CDisplayDecimalRow{16105, "Angles:", kQuantityAngle},
    CDisplayDecimalRow{16107, "Forces:", kQuantityForce},
    CDisplayDecimalRow{16109, "Scaling:", kQuantityScaling},
    CDisplayDecimalRow{16110, "Orientations:", kQuantityOrientation},
    CDisplayDecimalRow{16111, "Volume:", kQuantityVolume},
};

// The position is the font number given to GetFont and SetFont, so the Sidebar row has to stand at
// kSideBarFont.
constexpr std::array kFonts = {
    CDisplayFontRow{16576, 16578, "Sidebar:"},
    CDisplayFontRow{16577, 16243, "Wedges:"},
};

// Indexed by page number. The range check in DisplayOptionsPageTitle uses kDisplayPageCount, which
// must not exceed the number of titles here.
constexpr std::array kPageTitles = {"General", "Wedge Views", "Opening Section", "Support", "Tunnel Axis Plot"};

}  // namespace

// The spans point into arrays with static storage, so references to their rows stay valid while
// the dialog is open; its click handlers keep such references.
std::span<const CDisplayOptionsGroup> DisplayOptionsGroups() { return kGroups; }
std::span<const CDisplayCheckRow> DisplayCheckRows() { return kChecks; }
std::span<const CDisplayColourRow> DisplayColourRows() { return kColours; }
std::span<const CDisplaySpinRow> DisplaySpinRows() { return kSpins; }
std::span<const CDisplayDecimalRow> DisplayDecimalRows() { return kDecimals; }
std::span<const CDisplayFontRow> DisplayFontRows() { return kFonts; }

const char* DisplayOptionsPageTitle(int page) {
  // A page number out of range gives an empty string and not a null pointer, so the result can be
  // used as text directly.
  return page >= 0 && page < kDisplayPageCount ? kPageTitles[static_cast<std::size_t>(page)] : "";
}
