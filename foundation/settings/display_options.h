#pragma once

#include <array>
#include <string>

#include "foundation/fonts/log_font.h"
#include "foundation/options/option_provider.h"
#include "foundation/settings/decimal_places.h"
#include "foundation/settings/settings_persistence.h"
#include "platform/colour_ref.h"

inline constexpr int kStereonetEqualAngle = 8150;
inline constexpr int kStereonetEqualArea = 8151;

inline constexpr int kBoltVisibilityNone = 8200;
inline constexpr int kBoltVisibilityAll = 8201;
inline constexpr int kBoltVisibilityIntersecting = 8202;

inline constexpr int kWedgeColourCount = 10;
inline constexpr int kJointColourCount = 3;

// How a document is drawn: colours, the switches of every view, fonts,
// grayscale, stereonet projection, bolt visibility and the decimals of every
// printed quantity. Every view registers it as option provider 0.
//
// Plain switches and values are public members named after their registry
// values; the int switches hold 0 or 1. Fields whose change affects another
// field are reached through their setters.
class CDisplayOptions : public COptionProvider {
public:
    CDisplayOptions() = default;
    CDisplayOptions(const CDisplayOptions&) = default;
    CDisplayOptions& operator=(const CDisplayOptions&) = default;

    void SetDefaults();

    // Answers 30000-30005; colours unmapped.
    bool GetOption(COptionRequest& request) override;

    // -- Colours, each through the grayscale mapping
    COLORREF MapColour(COLORREF colour) const;
    // Green 0x00FF00, unmapped, for an index out of range.
    COLORREF GetWedgeColour(int index) const;
    COLORREF GetJointColour(int index) const;
    COLORREF GetTunnelColour() const { return MapColour(m_colour_tunnel); }
    // White in grayscale, whatever the stored background.
    COLORREF GetOpenGLBackgroundColour() const;
    COLORREF GetBoltFailureColour(int modeBit) const;

    // -- Switches with rules
    bool IsGrayscale() const { return m_grayscale; }
    void SetGrayscale(bool on) { m_grayscale = on; }
    int GetStereonetProjection() const { return m_stereonet_projection; }
    // Only 8150 (equal angle) and 8151 (equal area) are taken.
    void SetStereonetProjection(int code);
    int GetBoltVisibility() const { return m_bolt_visibility; }
    // 8200-8202 or one failure mode bit; any other code is ignored.
    void SetBoltVisibility(int code);
    int GetColourByJoint() const { return m_colour_by_joint; }
    // Joint colours and wire frames exclude each other: on turns wire frames off.
    void SetColourByJoint(bool on);
    int GetVertexMarkers() const { return m_optimization_2D_markers; }
    int GetVertexLines() const { return m_optimization_2D_lines; }
    // The orientation chart always shows markers or lines: switching one
    // off switches the other on.
    void SetVertexMarkers(bool on);
    void SetVertexLines(bool on);

    // -- Fonts, with their size in points
    void GetOpenGLFont(CLogFont& font, int& pointSize) const;
    void SetOpenGLFont(const CLogFont& font, int pointSize);
    void GetSidebarFont(CLogFont& font, int& pointSize) const;
    void SetSidebarFont(const CLogFont& font, int pointSize);

    // -- Registry defaults, under the defaults key's "\DisplayOptions"
    static void SetDefaultsKey(const std::string& key) { DefaultsKey().Set(key); }
    void SaveToRegistry() { Exchange(true); }
    void LoadFromRegistry() { Exchange(false); }
    // The decimal places follow in the same direction, whether or not the
    // display options' own key could be opened.
    void Exchange(bool storing);

    friend bool operator==(const CDisplayOptions&, const CDisplayOptions&) = default;

    // -- Colours as stored
    std::array<COLORREF, kWedgeColourCount> m_wedge_colour = {0x0000FF, 0x008000, 0xFF0000, 0x808000, 0x669CC4,
                                                              0x800080, 0xFF00FF, 0x008080, 0x002AA5, 0x2068FF};
    std::array<COLORREF, kJointColourCount> m_joint_colour = {0xFF0000, 0x0000FF, 0x800080};
    COLORREF m_colour_gl_measure_line = 0x800000;
    COLORREF m_colour_tunnel_edges = 0x808080;
    COLORREF m_colour_tunnel = 0x98FB98;
    COLORREF m_colour_background_opening_section = 0xFFFFFF;
    COLORREF m_colour_background_opengl = 0xFFFFFF;
    COLORREF m_colour_db_tunnel = 0x000080;
    COLORREF m_colour_displacement_arrows = 0x00FFFF;

    // -- 3D measuring snaps and the spot bolt drag switch (never stored)
    int m_snap_wedge_corners = 1;
    int m_snap_tunnel_corners = 1;
    int m_snap_bolt_vertices = 1;
    int m_spot_bolt_drag = 1;

    // -- Orientation results
    int m_optimization_legend = 1;
    int m_optimization_ruler = 1;
    int m_optimization_grid_lines = 0;
    int m_optimization_loc_chart = 1;
    int m_optimization_contours_text = 1;
    int m_optimization_cross_hairs = 1;
    int m_optimization_pick_views = 1;
    int m_optimization_min_bubble_size = 1;
    int m_optimization_max_bubble_size = 10;

    // -- 3D views
    int m_opengl_tunnel = 1;
    int m_opengl_stress_show_elements = 1;
    int m_opengl_stress_legend = 1;
    int m_opengl_view_label_text = 1;
    int m_opengl_optimization = 0;
    int m_opengl_axes = 0;
    int m_opengl_excavation_face = 1;
    int m_opengl_shotcrete_wedges = 1;
    int m_opengl_shotcrete_tunnel = 1;
    int m_sliding_vector = 0;
    int m_auto_rotate = 1;
    int m_grey_sidebar_text = 1;
    int m_stereo_unused_joints = 1;
    int m_show_wedges = 1;
    int m_rotate_paths = 1;
    int m_translate_all_wedges = 0;
    int m_numbers_beside_wedges = 1;
    int m_bolt_force_diagram = 0;
    int m_bolt_force_colouring = 0;
    int m_bolt_joint_intersection = 0;
    int m_wireframe_wedges = 0;
    int m_lines_on_tunnel = 1;
    int m_north_arrow = 1;
    int m_holes_in_tunnel = 1;
    int m_tunnel_alpha_percent = 40;
    int m_fade_items_percent = 0;

    // -- Opening section view
    int m_bAxes = 1; // 2D rulers
    int m_coords_show = 0;
    COLORREF m_coords_text_color = 0x000000;
    COLORREF m_coords_bk_color = 0xFFFFFF;
    int m_coords_bk_transparent = 0;
    int m_ends_support_legend_border = 0;
    COLORREF m_ends_support_legend_fill = 0xFFFFFF;

    CDecimalPlaces m_decimal_places;

    // -- Developer display switches (never stored)
    bool m_show_normals = false;
    bool m_shrink_polygons = false;
    bool m_wedge_centroids = false;

private:
    static CDefaultsKey& DefaultsKey();
    void ExchangeOwnValues(CRegistryKey& key);
    // Brings the switches that exclude or need each other into line after a load.
    void ReconcileSwitches();

    int m_optimization_2D_markers = 1;
    int m_optimization_2D_lines = 1;
    int m_colour_by_joint = 0;
    // Heights in tenths of a point.
    CLogFont m_logfont_opengl = CLogFont::Make("Arial", 100, 400);
    CLogFont m_logfont_docform = CLogFont::Make("Tahoma", 80, 400);
    int m_font_point_size_docform = 8;
    int m_font_point_size_opengl = 10;
    bool m_grayscale = false;
    int m_stereonet_projection = kStereonetEqualAngle;
    int m_bolt_visibility = kBoltVisibilityIntersecting;
};
