/*
 * Checks how CDisplayOptions holds, derives, answers and persists the view settings, together with
 * the bolt failure names and colours. The plain tests change an object through its setters and
 * public fields, then read the effect back through getters and GetOption. The registry tests run
 * on the in-memory store of SettingsRegistryTest: they save one object or plant raw bytes, then
 * load and compare. EditedOptions supplies the altered object for both the round trip and the
 * reset to defaults, so a newly persisted field must be added there to be covered by either.
 */
#include <gtest/gtest.h>

#include "foundation/options/option_request.h"
#include "foundation/options/orientation_plot_options.h"
#include "foundation/settings/bolt_failure_modes.h"
#include "foundation/settings/display_options.h"
#include "settings_registry_fixture.h"

namespace {

TEST(DisplayOptions, GrayscaleMapsEveryColourGetter)
{
    // Grey mapping happens in the getters, so the same object is read first in colour and then
    // again after SetGrayscale(true).
    CDisplayOptions options;
    EXPECT_EQ(options.GetWedgeColour(0), 0x0000FFu);
    EXPECT_EQ(options.GetTunnelColour(), 0x98FB98u);
    options.m_colour_background_opengl = 0x123456;
    EXPECT_EQ(options.GetOpenGLBackgroundColour(), 0x123456u);

    options.SetGrayscale(true);
    // Colours are COLORREF values, 0x00BBGGRR, so 0x0000FF is red. The expected greys fit weights
    // of 0.30 red, 0.59 green and 0.11 blue with the fraction dropped: 0.30 * 255 = 76.5 gives 76,
    // or 0x4C, and 0x98FB98 gives 45.6 + 148.09 + 16.72 = 210.41, so 210, or 0xD2.
    EXPECT_EQ(options.GetWedgeColour(0), 0x4C4C4Cu) << "red 255 gives grey 76";
    EXPECT_EQ(options.GetTunnelColour(), 0xD2D2D2u) << "0x98FB98 gives grey 210";
    EXPECT_EQ(options.GetJointColour(0), 0x1C1C1Cu) << "blue 255 gives grey 28";
    // The background is not weighted like the others: by the same weights 0x123456 would come out
    // as grey 58, yet it turns plain white.
    EXPECT_EQ(options.GetOpenGLBackgroundColour(), 0xFFFFFFu);
    EXPECT_EQ(options.GetBoltFailureColour(kBoltFailurePullout), 0x969696u) << "green 255 gives grey 150";
    // An index past either end of the colour tables gives pure green in both modes. The fallback
    // skips the grey mapping, which would have made it 0x969696.
    for (bool grey : {false, true}) {
        options.SetGrayscale(grey);
        EXPECT_EQ(options.GetWedgeColour(10), 0x00FF00u);
        EXPECT_EQ(options.GetWedgeColour(-1), 0x00FF00u);
        EXPECT_EQ(options.GetJointColour(3), 0x00FF00u);
    }
}

TEST(DisplayOptions, SwitchesThatDependOnEachOther)
{
    CDisplayOptions options;
    // Turning one of the two switches off while the other is off turns the other back on, so the
    // last call wins and the pair cannot both end at 0.
    options.SetVertexLines(false);
    EXPECT_EQ(options.GetVertexMarkers(), 1);
    options.SetVertexMarkers(false);
    EXPECT_EQ(options.GetVertexLines(), 1) << "the chart must keep markers or lines";
    EXPECT_EQ(options.GetVertexMarkers(), 0);

    // Wireframe is set by hand first, so that the two calls below show the coupling runs one way:
    // switching colour by joint on clears it, switching it off leaves it alone.
    options.m_wireframe_wedges = 1;
    options.SetColourByJoint(false);
    EXPECT_EQ(options.m_wireframe_wedges, 1);
    options.SetColourByJoint(true);
    EXPECT_EQ(options.m_wireframe_wedges, 0);
    EXPECT_EQ(options.GetColourByJoint(), 1);
}

TEST(DisplayOptions, CodedSettersIgnoreUnknownCodes)
{
    CDisplayOptions options;
    // The first code is accepted and the second is not. The rejected call must leave the earlier
    // choice in place and not fall back to a default.
    options.SetStereonetProjection(8151);
    options.SetStereonetProjection(8152);
    EXPECT_EQ(options.GetStereonetProjection(), 8151);
    // Bolt visibility takes failure mode codes as well as its own kBoltVisibility codes, so a
    // single failure mode can be chosen for display. A code outside both sets, such as 3, changes
    // nothing.
    options.SetBoltVisibility(kBoltFailureShear);
    EXPECT_EQ(options.GetBoltVisibility(), kBoltFailureShear);
    options.SetBoltVisibility(3);
    EXPECT_EQ(options.GetBoltVisibility(), kBoltFailureShear);
    options.SetBoltVisibility(kBoltVisibilityNone);
    EXPECT_EQ(options.GetBoltVisibility(), kBoltVisibilityNone);
}

TEST(DisplayOptions, AnswersOptionRequests)
{
    CDisplayOptions options;
    // Grayscale is on for the whole test so that the colour answers below prove GetOption reads
    // the stored colours and not the mapping getters.
    options.SetGrayscale(true);
    COptionRequest rulers(kOptionRequestKind, kOptionRulersVisible);
    EXPECT_TRUE(options.GetOption(rulers));
    EXPECT_TRUE(rulers.GetBool());
    COptionRequest tunnel(kOptionRequestKind, kOptionDrawingTunnelColour);
    options.GetOption(tunnel);
    EXPECT_EQ(tunnel.GetColour(), 0x000080u) << "colours are answered unmapped";
    COptionRequest length(kOptionRequestKind, kOptionLengthFormat);
    options.GetOption(length);
    EXPECT_EQ(length.GetText(), "%.2f");
    COptionRequest coordinates(kOptionRequestKind, kOptionCoordinateFormat);
    options.GetOption(coordinates);
    EXPECT_EQ(coordinates.GetText(), "%.3f");
    COptionRequest measure(kOptionRequestKind, kOptionMeasureLineColour);
    options.GetOption(measure);
    EXPECT_EQ(measure.GetColour(), 0x800000u);
    // An id the options do not handle leaves the request unanswered, which a caller can tell from
    // IsAnswered.
    COptionRequest unknown(kOptionRequestKind, 30006);
    options.GetOption(unknown);
    EXPECT_FALSE(unknown.IsAnswered());

    // The rulers request follows m_bAxes. A new request object is used here because the earlier
    // one already carries an answer.
    options.m_bAxes = 0;
    COptionRequest hidden(kOptionRequestKind, kOptionRulersVisible);
    options.GetOption(hidden);
    EXPECT_FALSE(hidden.GetBool());
}

TEST(BoltFailureModes, NamesAndColours)
{
    EXPECT_EQ(BoltFailureModeName(kBoltFailureStripping), "Stripping");
    EXPECT_EQ(BoltFailureModeColour(kBoltFailureStripping), 0xFFFF00u);
    // Code 6 is no failure mode: the lookup gives an error text and black instead of failing, and
    // CDisplayOptions passes the same black through.
    EXPECT_EQ(BoltFailureModeName(6), "Internal Program Error - please contact technical support");
    EXPECT_EQ(BoltFailureModeColour(6), 0x000000u);
    EXPECT_EQ(CDisplayOptions().GetBoltFailureColour(6), 0x000000u);
}

using DisplayOptionsRegistryTest = SettingsRegistryTest;

// Every persisted field away from its default.
CDisplayOptions EditedOptions()
{
    CDisplayOptions options;
    // Gives each wedge its own colour, from 0x010203 for index 0 to 0x0A141E for index 9, so two
    // values stored under each other's names would show up in the comparison.
    for (std::size_t i = 0; i < options.m_wedge_colour.size(); ++i)
        options.m_wedge_colour[i] = static_cast<COLORREF>(0x010203 * (i + 1));
    options.m_joint_colour = {0x111111, 0x222222, 0x333333};
    options.m_colour_gl_measure_line = 0x000001;
    options.m_colour_tunnel_edges = 0x000002;
    options.m_colour_tunnel = 0x000003;
    options.m_colour_background_opening_section = 0x000004;
    options.m_colour_background_opengl = 0x000005;
    options.m_colour_db_tunnel = 0x000006;
    options.m_colour_displacement_arrows = 0x000007;
    options.SetGrayscale(true);
    // Flipping with 1 - *flag moves a switch off its default whichever way it starts, but it
    // relies on the default being exactly 0 or 1. Pointers let one loop cover all these fields.
    for (int* flag : {&options.m_optimization_legend, &options.m_optimization_ruler,
                      &options.m_optimization_grid_lines, &options.m_optimization_loc_chart,
                      &options.m_optimization_contours_text, &options.m_optimization_cross_hairs,
                      &options.m_optimization_pick_views, &options.m_opengl_tunnel,
                      &options.m_opengl_stress_show_elements, &options.m_opengl_stress_legend,
                      &options.m_opengl_view_label_text, &options.m_opengl_optimization, &options.m_opengl_axes,
                      &options.m_opengl_excavation_face, &options.m_opengl_shotcrete_wedges,
                      &options.m_opengl_shotcrete_tunnel, &options.m_sliding_vector, &options.m_auto_rotate,
                      &options.m_grey_sidebar_text, &options.m_stereo_unused_joints, &options.m_show_wedges,
                      &options.m_rotate_paths, &options.m_translate_all_wedges, &options.m_numbers_beside_wedges,
                      &options.m_bolt_force_diagram, &options.m_bolt_force_colouring,
                      &options.m_bolt_joint_intersection, &options.m_lines_on_tunnel, &options.m_north_arrow,
                      &options.m_holes_in_tunnel, &options.m_bAxes, &options.m_coords_show,
                      &options.m_coords_bk_transparent, &options.m_ends_support_legend_border})
        *flag = 1 - *flag;
    // These two go through setters because each can alter a second switch: colour by joint clears
    // wireframe, and markers off forces the lines on.
    options.SetColourByJoint(true);
    options.SetVertexMarkers(false);
    options.m_optimization_min_bubble_size = 3;
    options.m_optimization_max_bubble_size = 30;
    options.m_tunnel_alpha_percent = 75;
    options.m_fade_items_percent = 20;
    options.m_coords_text_color = 0x0000AA;
    options.m_coords_bk_color = 0x00AA00;
    options.m_ends_support_legend_fill = 0xAA0000;
    // The second argument of Make is ten times the size passed beside the font: 90 goes with 9 and
    // 120 with 12.
    CLogFont sidebar = CLogFont::Make("DejaVu Sans", 90, 700);
    sidebar.italic = 1;
    options.SetSidebarFont(sidebar, 9);
    options.SetOpenGLFont(CLogFont::Make("Liberation Serif", 120, 400), 12);
    options.SetStereonetProjection(kStereonetEqualArea);
    options.m_decimal_places.GetDecimalsRef(kQuantityVolume) = 6;
    return options;
}

TEST_F(DisplayOptionsRegistryTest, SavedOptionsLoadIntoAFreshObject)
{
    const CDisplayOptions saved = EditedOptions();
    // Saving runs on a temporary copy, so saved stays an untouched reference for the comparison
    // below.
    CDisplayOptions(saved).SaveToRegistry();
    // The font is one binary value of 60 bytes, the size of the ANSI LOGFONT: five 4-byte numbers,
    // eight single bytes and a 32-byte face name. Colours and switches take 4 bytes each.
    ASSERT_EQ(Stored("\\DisplayOptions", "m_logfont_docform")->data.size(), 60u);
    ASSERT_EQ(Stored("\\DisplayOptions", "wedge_colour_9")->data.size(), 4u);
    ASSERT_EQ(Stored("\\DisplayOptions", "m_grayscale")->data.size(), 4u);

    CDisplayOptions loaded;
    loaded.LoadFromRegistry();
    EXPECT_TRUE(loaded == saved);
    // The decimal places and the sidebar font are read back on their own, so the test does not
    // depend on how far operator== looks.
    EXPECT_EQ(loaded.m_decimal_places.GetDecimals(kQuantityVolume), 6);
    CLogFont font;
    int size = 0;
    loaded.GetSidebarFont(font, size);
    EXPECT_EQ(font.faceName, "DejaVu Sans");
    EXPECT_EQ(size, 9);
}

TEST_F(DisplayOptionsRegistryTest, SwitchesThatAreNeverStoredKeepTheirDefaults)
{
    CDisplayOptions saved;
    // Each of these is moved off its default before saving. A fresh object that loads the defaults
    // again shows that they last only as long as the object.
    saved.m_snap_wedge_corners = 0;
    saved.m_spot_bolt_drag = 0;
    saved.m_show_normals = true;
    saved.SetBoltVisibility(kBoltVisibilityAll);
    saved.SaveToRegistry();

    CDisplayOptions loaded;
    loaded.LoadFromRegistry();
    EXPECT_EQ(loaded.m_snap_wedge_corners, 1);
    EXPECT_EQ(loaded.m_spot_bolt_drag, 1);
    EXPECT_FALSE(loaded.m_show_normals);
    EXPECT_EQ(loaded.GetBoltVisibility(), kBoltVisibilityIntersecting);
}

TEST_F(DisplayOptionsRegistryTest, MissingValuesKeepDefaultsAndCreateNothing)
{
    CDisplayOptions loaded;
    loaded.LoadFromRegistry();
    EXPECT_TRUE(loaded == CDisplayOptions());
    EXPECT_FALSE(store.KeyExists(teskra::platform::Hive::CurrentUser, KeyOf("\\DisplayOptions")));
    EXPECT_FALSE(store.KeyExists(teskra::platform::Hive::CurrentUser, KeyOf("\\DecimalPlaces")));

    // With the key present but holding a single value, only that field changes; the fields with no
    // stored value keep their defaults one by one.
    Put("\\DisplayOptions", "m_north_arrow", teskra::platform::RegistryValue::Binary({0, 0, 0, 0}));
    loaded.LoadFromRegistry();
    EXPECT_EQ(loaded.m_north_arrow, 0);
    EXPECT_EQ(loaded.m_colour_tunnel, 0x98FB98u);
    EXPECT_EQ(loaded.m_holes_in_tunnel, 1);
}

TEST_F(DisplayOptionsRegistryTest, OddStoredValues)
{
    using teskra::platform::RegistryValue;
    // Values are raw little-endian bytes. Four 0xFF bytes read as the signed number -1, and since
    // the axes start switched on, the 0 expected below proves the value was read and not skipped.
    Put("\\DisplayOptions", "m_bAxes", RegistryValue::Binary({0xFF, 0xFF, 0xFF, 0xFF}));
    Put("\\DisplayOptions", "m_wireframe_wedges", RegistryValue::Binary({2, 0, 0, 0}));
    Put("\\DisplayOptions", "m_colour_tunnel", RegistryValue::Binary({1, 2, 3, 4, 5}));
    // Both switches are stored as off, a pair the setters would not produce. The load has to mend
    // it, and it does so by turning the lines on.
    Put("\\DisplayOptions", "m_optimization_2D_markers", RegistryValue::Binary({0, 0, 0, 0}));
    Put("\\DisplayOptions", "m_optimization_2D_lines", RegistryValue::Binary({0, 0, 0, 0}));
    // The projection is stored as a yes or no flag and not as its code, so 1 must come back as
    // kStereonetEqualArea.
    Put("\\DisplayOptions", "equal_area", RegistryValue::Binary({1, 0, 0, 0}));
    CDisplayOptions loaded;
    loaded.LoadFromRegistry();
    EXPECT_EQ(loaded.m_bAxes, 0) << "0xFFFFFFFF is not above zero";
    EXPECT_EQ(loaded.m_wireframe_wedges, 1) << "any positive value is on, held as 1";
    EXPECT_EQ(loaded.m_colour_tunnel, 0x98FB98u) << "a value of the wrong size reads as the default";
    EXPECT_EQ(loaded.GetVertexLines(), 1) << "the chart must keep markers or lines";
    EXPECT_EQ(loaded.GetStereonetProjection(), kStereonetEqualArea);
}

TEST_F(DisplayOptionsRegistryTest, DecimalPlacesLoadWithoutDisplayOptionsKey)
{
    // Decimal places live in a key beside DisplayOptions. The load must reach them even when the
    // DisplayOptions key is absent, so they cannot sit behind a check for that key.
    Put("\\DecimalPlaces", "Angle", teskra::platform::RegistryValue::Binary({5, 0, 0, 0}));
    CDisplayOptions loaded;
    loaded.LoadFromRegistry();
    EXPECT_EQ(loaded.m_decimal_places.GetDecimals(kQuantityAngle), 5);
    EXPECT_FALSE(store.KeyExists(teskra::platform::Hive::CurrentUser, KeyOf("\\DisplayOptions")));
}

TEST(DisplayOptions, SetDefaultsRestoresEverything)
{
    CDisplayOptions options = EditedOptions();
    // EditedOptions leaves this switch alone because it is not persisted, but SetDefaults must
    // still reset it.
    options.m_show_normals = true;
    options.SetDefaults();
    EXPECT_TRUE(options == CDisplayOptions());
    CLogFont font;
    int size = 0;
    options.GetOpenGLFont(font, size);
    EXPECT_EQ(font, CLogFont::Make("Arial", 100, 400));
    EXPECT_EQ(size, 10);
}

} // namespace

// Each switch of the orientation contour plot answers from its own field.
TEST(DisplayOptions, AnswersTheOrientationPlotSwitchesFromTheirOwnFields)
{
    // Pairs each request id with the field that should answer it. The pointer to member lets one
    // loop set and test every row.
    const struct {
        int id;
        int CDisplayOptions::*field;
    } switches[] = {{kOptionOrientationGridLines, &CDisplayOptions::m_optimization_grid_lines},
                    {kOptionOrientationCrossHairs, &CDisplayOptions::m_optimization_cross_hairs},
                    {kOptionOrientationText, &CDisplayOptions::m_optimization_contours_text},
                    {kOptionOrientationLegend, &CDisplayOptions::m_optimization_legend},
                    {kOptionOrientationRuler, &CDisplayOptions::m_optimization_ruler}};
    for (const auto& row : switches) {
        SCOPED_TRACE(row.id);
        for (const int value : {0, 1}) {
            CDisplayOptions options;
            // Sets all five fields to the opposite value, then the row's own field last, since
            // this loop overwrites it too. For the grid lines at 1 the other four hold 0, so an
            // answer taken from a neighbouring field fails; trying both values also rules out a
            // constant answer.
            for (const auto& other : switches)
                options.*other.field = 1 - value;
            options.*row.field = value;
            COptionRequest request(kOptionRequestKind, row.id);
            EXPECT_TRUE(options.GetOption(request));
            EXPECT_EQ(request.GetBool(), value == 1);
        }
    }
}
