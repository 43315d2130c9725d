/*
 * Holds the fixed table of 3D layouts and looks one up by its view kind.
 */
#include "view3d/pane_layouts.h"

#include "model/view_kinds.h"

namespace {

// Wedges fill the grid row by row, four to a row: wedge 5 goes to row 1, column 1.
std::vector<CPaneSetup> EightWedgePanes()
{
    std::vector<CPaneSetup> panes;
    for (int wedge = 0; wedge < 8; ++wedge)
        panes.push_back({wedge / 4, wedge % 4, 104, wedge, false});
    return panes;
}

const std::vector<CPaneLayout>& Layouts()
{
    // Built once, on first use, and never changed, so pointers from FindPaneLayout and references
    // kept to a layout stay valid.
    static const std::vector<CPaneLayout> layouts = {
        {kView3DWedges, "4 Views", 2, 2, {0.35, 0.65}, {0.57, 0.43},
         {{0, 0, 101, -1, false}, {0, 1, 104, -1, false}, {1, 0, 102, -1, false}, {1, 1, 103, -1, false}}, 1, true},
        {kViewFrontPerspective, "2 Views", 1, 2, {0.5, 0.5}, {}, {{0, 0, 102, -1, false}, {0, 1, 104, -1, false}}, 1,
         false},
        {kViewEndWedges, "2 Views - End wedges", 1, 2, {0.5, 0.5}, {}, {{0, 0, 104, 0, true}, {0, 1, 104, 1, true}},
         1, false},
        {kViewMultiPerspective, "8 Views", 2, 4, {0.25, 0.25, 0.25, 0.25}, {0.5, 0.5}, EightWedgePanes(), 0, false},
    };
    return layouts;
}

}  // namespace

const CPaneLayout* FindPaneLayout(int view_kind)
{
    for (const CPaneLayout& layout : Layouts())
        if (layout.view_kind == view_kind)
            return &layout;
    return nullptr;
}
