/*
 * Defines the commands and popups of the 3D view's context menus and carries out those that need
 * only the document. Two static tables, one of display switches and one of bolt choices, drive
 * registration, execution and the state of the menu items alike, so a new row takes effect in all
 * three. RunPaneDocumentCommand and UpdatePaneDocumentCommand look an id up in these tables first
 * and then try the two wedge selection commands. Both return false for an id they do not own,
 * which leaves it to the caller.
 */
#include "view3d/pane_commands.h"

#include "document/scene/wedges_entity.h"
#include "document/teskra_doc.h"
#include "view3d/opengl_view.h"
#include "widgets/cmd_ui.h"
#include "widgets/command_table.h"
#include "widgets/menu_table.h"

#include <array>

namespace {

// A display switch: its id, menu text and whether the 3D views redraw at once.
struct CToggle {
    int id;
    const char* text;
    // Points at the int in CDisplayOptions that holds the switch, so one piece of code can flip or
    // read every row.
    int CDisplayOptions::* field;
    bool redraw;
};

// The table is built on the first call and lives until the program ends. Its size must be kept
// equal to the number of rows: extra rows do not compile, and missing ones would become entries
// with id 0 and null text. A switch with redraw false changes only the option.
const std::array<CToggle, 11>& Toggles()
{
    static const std::array<CToggle, 11> toggles = {{
        {kCommandTunnelPolygons, "Tunnel Polygons", &CDisplayOptions::m_opengl_tunnel, true},
        {kCommandWireframeWedges, "Wireframe Wedges", &CDisplayOptions::m_wireframe_wedges, true},
        {kCommandForceDiagram, "Support Force Diagram", &CDisplayOptions::m_bolt_force_diagram, true},
        {kCommandForceColouring, "Support Force Colouring", &CDisplayOptions::m_bolt_force_colouring, true},
        {kCommandBoltJointIntersection, "Bolt-Joint Intersection", &CDisplayOptions::m_bolt_joint_intersection, true},
        {kCommandHolesInTunnel, "Holes in Tunnel", &CDisplayOptions::m_holes_in_tunnel, true},
        {kCommandShowWedges, "Show Wedges", &CDisplayOptions::m_show_wedges, true},
        {kCommandExcavationFace, "Excavation Face Polygons", &CDisplayOptions::m_opengl_excavation_face, false},
        {kCommandSnapTunnelCorners, "Snap to Tunnel Corners", &CDisplayOptions::m_snap_tunnel_corners, false},
        {kCommandSnapWedgeCorners, "Snap to Wedge Corners", &CDisplayOptions::m_snap_wedge_corners, false},
        {kCommandSnapBoltVertices, "Snap to Bolt Vertices", &CDisplayOptions::m_snap_bolt_vertices, false},
    }};
    return toggles;
}

// The entry of a table with the command id; null when none has it.
template <typename Table>
const typename Table::value_type* FindById(const Table& table, int id)
{
    // The first match wins, so ids must be unique within a table. The pointer returned leads into
    // the table itself and stays valid because both tables are static.
    for (const auto& entry : table)
        if (entry.id == id)
            return &entry;
    return nullptr;
}

// Visible Bolts: command id, menu text, bolt visibility code.
struct CBoltChoice {
    int id;
    const char* text;
    // The value handed to SetBoltVisibility and compared with GetBoltVisibility to decide the
    // check mark.
    int code;
};

// The choices exclude each other, since picking one stores its code in place of the previous one.
// The ids are not contiguous: 44153 and 44154 lie in the gap and belong to two of the switches
// above, so a range test on ids would catch the wrong commands.
const std::array<CBoltChoice, 9>& BoltChoices()
{
    static const std::array<CBoltChoice, 9> choices = {{
        {44149, "None", kBoltVisibilityNone},
        {44150, "All", kBoltVisibilityAll},
        {44151, "Intersecting Wedges", kBoltVisibilityIntersecting},
        {44156, "Failure mode:  Pullout", 2},
        {44157, "Failure mode:  Tensile", 4},
        {44158, "Failure mode:  Stripping", 8},
        {44159, "Failure mode:  Shear", 16},
        {44160, "Failure mode:  Compression", 32},
        {44161, "Failure mode:  User Defined", 64},
    }};
    return choices;
}

// Appends to the popup in the order given. An id of 0 stands for a separator, so 0 can't be used
// for a command here.
void AddPopup(CMenuTable& menus, const std::string& name, std::initializer_list<int> ids)
{
    const std::string popup = PanePopup(name);
    for (int id : ids) {
        if (id == 0)
            menus.AddSeparator(popup);
        else
            menus.AddCommand(popup, id);
    }
}

// Requires existing wedges, which the caller checks. The selection also affects the side bar, so
// this updates all views rather than redrawing only the 3D ones.
void SetSelection(CTeskraDoc& document, int code)
{
    document.GetWedges()->SetWedgeSelection(code);
    document.UpdateAllViewsAndSideBar();
}

}  // namespace

// Builds the key of a popup from the menu resource, so "Wedge" becomes "6016/Wedge". A nested
// popup is named by its path, as in "BoltsResults/Visible".
std::string PanePopup(const std::string& name)
{
    return std::string(kPaneMenuResource) + "/" + name;
}

// Fills the command table first and then builds the popups, which refer to commands by id alone.
// The same command may stand in several popups, as the reset of the wedge movement does.
void RegisterPaneCommands(CCommandTable& commands, CMenuTable& menus)
{
    for (const CToggle& toggle : Toggles())
        commands.Add({toggle.id, toggle.text, {}, {}, toggle.text, {}});
    for (const CBoltChoice& choice : BoltChoices())
        commands.Add({choice.id, choice.text, {}, "Choose the bolts shown", choice.text, {}});
    commands.Add({kCommandHideOtherWedges, "Hide Other Wedges", {}, "Show this wedge alone", "Hide Other Wedges", {}});
    commands.Add({kCommandAllWedges, "All Wedges", {}, "Show all wedges", "All Wedges", {}});
    RegisterPaneModeCommands(commands);

    AddPopup(menus, "Default",
             {kCommandTunnelPolygons, kCommandHolesInTunnel, kCommandShowWedges, 0, kCommandResetWedgeMovement,
              kCommandResetRotation, 0, kCommandMeasure, kCommandVisibilityLimits, kCommandMoveSpotBolts, 0,
              kCommandLockWedgeView});
    AddPopup(menus, "Wedge",
             {kCommandHideOtherWedges, kCommandAllWedges, 0, kCommandColourByJoints, kCommandWireframeWedges,
              kCommandExcavationFace, 0, kCommandScaleWedge, kCommandWedgeInformationFilter, 0,
              kCommandResetWedgeMovement});
    AddPopup(menus, "MultiWedge",
             {kCommandColourByJoints, kCommandWireframeWedges, kCommandExcavationFace, 0, kCommandScaleWedge,
              kCommandWedgeInformationFilter, 0, kCommandResetWedgeMovement});
    // The submenu is attached before the other items of its parent, which puts it at the top.
    menus.AddPopup(PanePopup("BoltsResults"), PanePopup("BoltsResults/Visible"), "Visible Bolts");
    for (const CBoltChoice& choice : BoltChoices())
        menus.AddCommand(PanePopup("BoltsResults/Visible"), choice.id);
    // The leading 0 draws the separator between the Visible Bolts submenu added above and the
    // first command.
    AddPopup(menus, "BoltsResults",
             {0, kCommandForceDiagram, kCommandForceColouring, kCommandBoltJointIntersection, 0,
              kCommandBoltInformationFilter, kCommandBoltProperties, 0, kCommandMoveThisSpotBolt});
    AddPopup(menus, "Measure",
             {kCommandSnapTunnelCorners, kCommandSnapWedgeCorners, kCommandSnapBoltVertices, 0, kCommandMeasure});
    AddPopup(menus, "OpenGLPan",
             {kCommandPan, 0, kCommandZoomExtents, kCommandZoomIn, kCommandZoomOut, 0, kCommandMoveSpotBolts});
    AddPopup(menus, "PickSegments",
             {kCommandModifySelectedSegments, kCommandSelectAllSegments, 0, kCommandCancelSegments});
}

// In the menu texts "&&" shows a plain ampersand and a single "&" marks the access key, so "Length
// && &Angles" reads "Length & Angles" with A as its key. Moving spot bolts has two ids with the
// same description, one of them for the popup of a bolt.
void RegisterPaneModeCommands(CCommandTable& commands)
{
    const CCommandEntry entries[] = {
        {kCommandMeasure, "Length && &Angles", {}, "Measure lengths and angles between points of the scene",
         "Length & Angles", {}},
        {kCommandVisibilityLimits, "Visibility Limits", {}, "Hide what lies between two limits around the opening",
         "Visibility Limits", {}},
        {kCommandMoveSpotBolts, "Move Spot Bolts...", {}, "Drag the collars and tips of the spot bolts",
         "Move Spot Bolts", {}},
        {kCommandMoveThisSpotBolt, "Move Spot Bolts", {}, "Drag the collars and tips of the spot bolts",
         "Move Spot Bolts", {}},
        {kCommandLockWedgeView, "&Lock Wedge View", {}, "Locks the Wedge View", "Lock Wedge View", {}},
        {kCommandSetSegmentProperties, "Set Segment Properties", {}, "Pick segments of the opening to change",
         "Set Segment Properties", {}},
        {kCommandSelectAllSegments, "Select All", {}, "Select every segment", "Select All", {}},
        {kCommandCancelSegments, "Cancel", {}, "Stop picking segments", "Cancel", {}},
        {kCommandModifySelectedSegments, "Modify Selected", {}, "Change the selected segments", "Modify Selected",
         {}},
        {kCommandColourByJoints, "Show Joint Colours", {}, "Colour By Joints", "Show Joint Colours", {}},
        {kCommandScaleWedge, "Scale Wedges...", {}, "Scale this wedge", "Scale Wedges", {}},
        {kCommandWedgeInformationFilter, "Wedge Information Filter...", {}, "Choose the wedge data shown",
         "Wedge Information Filter", {}},
        {kCommandBoltInformationFilter, "Bolt Information Filter...", {}, "Choose the bolt data shown",
         "Bolt Information Filter", {}},
        {kCommandBoltProperties, "Bolt Properties...", {}, "Edit the properties of this bolt",
         "Bolt Properties", {}},
    };
    for (const CCommandEntry& entry : entries)
        commands.Add(entry);
}

// A true result means that the id belongs here, not that something changed. Callers can stop
// looking for a handler even when the command had nothing to act on.
bool RunPaneDocumentCommand(CTeskraDoc& document, int id)
{
    CDisplayOptions& options = document.GetDisplayOptions();
    if (const CToggle* toggle = FindById(Toggles(), id)) {
        // The reference matters: the new value has to land in the document's options and not in a
        // copy.
        int& value = options.*(toggle->field);
        // Any nonzero value counts as on and becomes 0, so the field holds 0 or 1 after the first
        // use.
        value = value != 0 ? 0 : 1;
        if (toggle->redraw)
            document.RedrawOpenGLViews();
        return true;
    }
    if (const CBoltChoice* choice = FindById(BoltChoices(), id)) {
        // Bolt choices carry no redraw flag, because each of them changes what the views show.
        options.SetBoltVisibility(choice->code);
        document.RedrawOpenGLViews();
        return true;
    }
    CEnt_Wedges* wedges = document.GetWedges();
    if (id == kCommandHideOtherWedges || id == kCommandAllWedges) {
        // Without wedges the command is still claimed, only without effect.
        if (wedges == nullptr)
            return true;
        // Hiding the others needs a picked wedge. With -1, meaning none picked, the selection
        // stays as it is.
        if (id == kCommandAllWedges)
            SetSelection(document, kSelectAllWedges);
        else if (wedges->GetPickedWedge() != -1)
            SetSelection(document, wedges->GetPickedWedge());
        return true;
    }
    return false;
}

// Sets the state of a menu item under the same ids that RunPaneDocumentCommand accepts; the two
// must be extended together, or an item would work without showing its state.
bool UpdatePaneDocumentCommand(const CTeskraDoc& document, CCmdUi& ui)
{
    const CDisplayOptions& options = document.GetDisplayOptions();
    if (const CToggle* toggle = FindById(Toggles(), ui.GetId())) {
        ui.Enable(true);
        // Reduces the option to 1 or 0, so a stored value other than 1 still shows as checked.
        ui.SetCheck(options.*(toggle->field) != 0 ? 1 : 0);
        return true;
    }
    if (const CBoltChoice* choice = FindById(BoltChoices(), ui.GetId())) {
        ui.Enable(true);
        // Compares the whole code rather than testing a bit, so an item is checked only when its
        // choice is exactly the stored one.
        ui.SetCheck(options.GetBoltVisibility() == choice->code ? 1 : 0);
        return true;
    }
    const CEnt_Wedges* wedges = document.GetWedges();
    if (ui.GetId() == kCommandAllWedges) {
        // Enabling and checking both depend on the wedges, and the null test comes first so that
        // the selection is not read without them.
        ui.Enable(wedges != nullptr);
        ui.SetCheck(wedges != nullptr && wedges->GetWedgeSelection() == kSelectAllWedges ? 1 : 0);
        return true;
    }
    if (ui.GetId() == kCommandHideOtherWedges) {
        ui.Enable(wedges != nullptr);
        // Away from a right click on a wedge the item keeps what it shows.
        if (wedges == nullptr || wedges->GetPickedWedge() == -1)
            return true;
        // From here a wedge is picked, so the item takes on its colour and its list label. The
        // user then sees which wedge would be left showing.
        const int slot = wedges->GetPickedWedge();
        ui.SetSwatch(options.GetWedgeColour(slot));
        ui.SetText(QString::fromStdString(wedges->GetWedgeListLabel(slot)));
        ui.SetCheck(wedges->GetWedgeSelection() <= 10 ? 1 : 0);
        return true;
    }
    return false;
}
