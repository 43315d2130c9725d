// What the opening-section editor brings to the program: its commands with
// their texts and keys, the popups of its context menus, its items in the
// menu bar, and the view of kind 115.

#include <QKeySequence>

#include "model/view_kinds.h"
#include "views/section_command_ids.h"
#include "views/teskra_view.h"
#include "views/views_registration.h"
#include "widgets/app_registry.h"
#include "widgets/editable_grid_commands.h"
#include "widgets/view_kind_icons.h"

namespace {

// One row of the command table below. It has no field for the tip, which is derived from the text,
// so a menu text and its tip cannot drift apart.
struct Command {
  int id;
  const char* text;
  QKeySequence keys;
  const char* status;
};

void RegisterSectionCommands(CCommandTable& commands)
{
  // An empty key sequence means that the command has no shortcut. The ampersand in a text marks
  // the letter that follows as its menu mnemonic, and a doubled one shows a real ampersand.
  const Command table[] = {
      {kIdAddOpeningSection, "Add &Opening Section", {}, "Draw the opening section"},
      {kIdAddVertices, "&Add Vertices", {}, "Add vertices to the opening section"},
      {kIdDeleteVertices, "&Delete Vertices", {}, "Delete vertices of the opening section"},
      {kIdMoveVertices, "&Move Vertices", {}, "Move vertices of the opening section"},
      {kIdMoveVertexTo, "Move &To", {}, "Move the vertex to a point"},
      {kIdMoveVertexRelative, "Move &Relative", {}, "Move the vertex by relative coordinates"},
      {kIdMoveVertexDistanceAngle, "Move by Dist. && &Angle", {}, "Move the vertex by a distance and an angle"},
      {kIdDeleteVertex, "&Delete Vertex", {}, "Delete the vertex"},
      {kIdVertexSelectionDone, "&Done", {}, "End the selection of vertices"},
      {kIdCloseBoundary, "&Close Boundary", {}, "Close the opening section"},
      {kIdDrawArc, "&Arc", {}, "Draw an arc"},
      {kIdDrawUndo, "&Undo", {}, "Undo the last point or arc"},
      {kIdCoordinateTable, "Coordinate Table...", {}, "Enter the vertices in a table"},
      {kIdVertexAddDone, "&Done", {}, "End adding vertices"},
      {kIdVertexAddCancel, "Cancel", {}, "End adding vertices"},
      {kIdZoomExtents, "Zoom &Extents", QKeySequence(Qt::Key_F2), "Zoom to show the whole drawing"},
      {kIdZoomIn, "Zoom &In", QKeySequence(Qt::Key_F5), "Zoom in"},
      {kIdZoomOut, "Zoom &Out", QKeySequence(Qt::Key_F4), "Zoom out"},
      {kIdPanLeft, "Pan Left", QKeySequence(Qt::Key_Left), "Pan the view to the left"},
      {kIdPanRight, "Pan Right", QKeySequence(Qt::Key_Right), "Pan the view to the right"},
      {kIdPanUp, "Pan Up", QKeySequence(Qt::Key_Up), "Pan the view up"},
      {kIdPanDown, "Pan Down", QKeySequence(Qt::Key_Down), "Pan the view down"},
      {kIdPan, "&Pan", {}, "Pan the view with the mouse"},
      {kIdPanDone, "&Done", {}, "End panning"},
      {kIdSnap, "&Snap", QKeySequence(Qt::Key_F9), "Snap to vertices and lines"},
      {kIdOrtho, "&Ortho", QKeySequence(Qt::Key_F8), "Draw horizontal and vertical lines"},
      {kIdObjectSnap, "OS&nap", QKeySequence(Qt::Key_F3), "Snap to construction lines"},
      {kIdImportDxf, "Import &DXF...", {}, "Import the opening section from a DXF file"},
      {kIdExportDxf, "Export 2D &DXF...", {}, "Export the opening section to a DXF file"},
      {kIdExportImage, "Export &Image...", {}, "Save the drawing as a JPEG or bitmap file"},
      {kIdDeleteOpeningSection, "De&lete Opening Section", {}, "Delete the opening section and its support"},
      {kIdViewLimits, "View &Limits...", {}, "Type the extents of the view"},
      {kIdGridOptions, "&Grid Options...", {}, "Set the grid's colour, style and spacing"},
      {kIdSnapOptions, "&Snap Options...", {}, "Switch snapping, object snapping and ortho"},
      {kIdEditSpotBolt, "E&dit Spot Bolt", {}, "Pick a spot bolt to edit"},
      {kIdDeleteSpotBolt, "Delete Sp&ot Bolt", {}, "Pick spot bolts to delete"},
      {kIdPopupDeleteSpotBolt, "Delete Spot Bolt", {}, "Delete this spot bolt"},
      {kIdCloseMenu, "&Close Menu", {}, "Close this menu"},
  };
  for (const Command& command : table) {
    const QString text = QString::fromUtf8(command.text);
    QString tip = text;
    // Tips have no mnemonics, so the markers are taken out: "De&lete Opening Section" gives the
    // tip "Delete Opening Section".
    tip.remove(QLatin1Char('&'));
    // These entries are added without asking whether the id is already there, unlike Copy below,
    // so this table is meant to be the one that first names them.
    commands.Add({command.id, text, command.keys, QString::fromUtf8(command.status), tip, {}});
  }
  // Copy is every view's; whoever named it first keeps its texts.
  if (commands.Find(editable_grid::kIdCopy) == nullptr)
    commands.Add({editable_grid::kIdCopy, "&Copy", QKeySequence(Qt::CTRL | Qt::Key_C), "Copy to the clipboard",
                  "Copy", {}});
  // The second keys: Ctrl+Insert copies too, and the zoom keys with Shift
  // reach every pane of a 3D layout.
  commands.AddKey(editable_grid::kIdCopy, QKeySequence(Qt::CTRL | Qt::Key_Insert));
  // These add to the keys given in the table and do not replace them: Zoom Extents answers to F2
  // and to Shift+F2. When a main key changes there, its Shift form has to be changed here as well.
  commands.AddKey(kIdZoomExtents, QKeySequence(Qt::SHIFT | Qt::Key_F2));
  commands.AddKey(kIdZoomIn, QKeySequence(Qt::SHIFT | Qt::Key_F5));
  commands.AddKey(kIdZoomOut, QKeySequence(Qt::SHIFT | Qt::Key_F4));
}

// The popups of the context menus, by name; 0 is a separator.
void RegisterContextMenus(CMenuTable& menus)
{
  // Each row is the last part of a popup's path and its items from top to bottom. The lists refer
  // to arrays that live only as long as this local table, so they must not be kept beyond the
  // function. The rows hold ids alone; RegisterSectionCommands does not name all of them,
  // kIdDoneCommand for one, and the texts of such ids are not set here.
  const struct {
    const char* name;
    std::initializer_list<int> items;
  } popups[] = {
      {"Default",
       {kIdProjectSettings, kIdInputData, 0, kIdAddOpeningSection, kIdImportDxf, kIdDeleteOpeningSection, 0,
        kIdAddVertices, kIdMoveVertices, kIdDeleteVertices, 0, kIdCloseMenu}},
      {"DoneCancel", {kIdDoneCommand, kIdCancelCommand, 0, kIdCloseMenu}},
      {"VertexAdd", {kIdVertexAddDone, kIdVertexAddCancel, 0, kIdCloseMenu}},
      {"Pan", {kIdPanDone, 0, kIdCloseMenu}},
      {"Draw",
       {kIdCloseBoundary, 0, kIdDrawArc, 0, kIdDrawUndo, 0, kIdSnap, kIdOrtho, kIdObjectSnap, 0, kIdCoordinateTable,
        0, kIdCancelCommand, 0, kIdCloseMenu}},
      {"OpeningSection", {kIdDeleteOpeningSection, 0, kIdCloseMenu}},
      {"OpeningSection_Vertex",
       {kIdMoveVertexTo, kIdMoveVertexRelative, kIdMoveVertexDistanceAngle, 0, kIdDeleteVertex, 0, kIdCloseMenu}},
      {"MoveVertex", {kIdSnap, kIdOrtho, kIdObjectSnap, 0, kIdCancelCommand, 0, kIdCloseMenu}},
      {"VertexSelection", {kIdVertexSelectionDone, kIdCancelCommand, 0, kIdCloseMenu}},
      {"SupportInMainView", {kIdSwitchToSupportDesigner}},
      {"SpotBolts", {kIdPopupEditSpotBolt, kIdPopupDeleteSpotBolt, 0, kIdBoltProperties, 0, kIdCloseMenu}},
  };
  for (const auto& popup : popups) {
    // The view's menu resource goes in front, so the row "Draw" fills the popup whose path is that
    // resource, a slash and "Draw". The names have to match those used when a popup is opened, so
    // renaming a row here alone would cut it off.
    const std::string name = std::string(CTeskraView::kMenuResource) + "/" + popup.name;
    // Items are appended one by one, so the order in the row is the order in the menu, and a 0
    // puts a separator between its neighbours.
    for (const int id : popup.items) {
      if (id == 0)
        menus.AddSeparator(name);
      else
        menus.AddCommand(name, id);
    }
  }
}

// Appends ids to one menu, with 0 again standing for a separator. The caller gives the whole path,
// with no resource name put in front as for the context menus. The list is read only during the
// call, so a braced list written in the call is enough.
void AddMenuItems(CMenuTable& menus, const std::string& popup, std::initializer_list<int> ids)
{
  for (const int id : ids) {
    if (id == 0)
      menus.AddSeparator(popup);
    else
      menus.AddCommand(popup, id);
  }
}

// The "&Opening" menu of the section view and its items in the View menu.
// The section view draws no spot bolts, so their commands stay in the
// support designers' menus.
void RegisterMenuBarItems(CMenuTable& menus)
{
  // The path is a bare resource name here, so the items go straight into that menu. The vertex
  // commands start modes and stay listed without a section; UpdateSectionCommand disables them
  // until there is one.
  AddMenuItems(menus, "6038",
               {kIdAddOpeningSection, kIdImportDxf, kIdExportDxf, kIdDeleteOpeningSection, 0, kIdAddVertices,
                kIdMoveVertices, kIdDeleteVertices, 0, kIdCoordinateTable});
  // This path has two parts, and the ampersand belongs to the name of the submenu as written. The
  // items are added to whatever the menu already holds, so the place of this block depends on the
  // order of registration.
  AddMenuItems(menus, "6003/&View",
               {kIdZoomExtents, kIdZoomIn, kIdZoomOut, kIdPan, 0, kIdSnap, kIdOrtho, kIdObjectSnap, 0,
                kIdViewLimits, kIdGridOptions, kIdSnapOptions});
}

}  // namespace

// Registers the commands, then the popups and menu items that refer to them by id, and last the
// factory for the view. The stereonet view shares some of these ids and adds only those not yet
// named, so when this runs first, the wording given here is the one that stays.
void RegisterSectionView(CAppRegistry& registry)
{
  RegisterSectionCommands(registry.Commands());
  RegisterContextMenus(registry.Menus());
  RegisterMenuBarItems(registry.Menus());
  // The factory captures these by reference, and they refer to the registry's own tables, not to
  // copies. Views created later therefore see commands and menus added after this point, and the
  // registry must outlive the factory and the views that use its tables.
  const CMenuTable& menus = registry.Menus();
  const CCommandTable& commands = registry.Commands();
  registry.ViewKinds().RegisterView(
      kViewOpeningSection,
      [&menus, &commands](const CViewContext& context) { return new CTeskraView(context, menus, commands); },
      MakeViewKindIcon(kViewOpeningSection));
}
