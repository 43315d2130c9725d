// What the support designers bring to the program: their commands with
// their texts, the popups of their context menus, their "&Support" menus,
// and the views of kinds 116 and 117.

#include "model/view_kinds.h"
#include "views/end_support_view.h"
#include "views/section_command_ids.h"
#include "views/support_command_ids.h"
#include "views/support_design_view.h"
#include "views/views_registration.h"
#include "widgets/app_registry.h"
#include "widgets/view_kind_icons.h"

namespace {

// One row of the table in RegisterSupportCommands. The texts are string literals, so the bare
// pointers stay valid.
struct Command {
  int id;
  const char* text;
  const char* status;
};

void RegisterSupportCommands(CCommandTable& commands)
{
  // The perimeter and end designers show some equal texts, such as "&Edit Bolt Pattern...", but
  // under different ids, so each designer answers its own command. An id may stand in several
  // menus and still needs only one row here.
  const Command table[] = {
      {kIdProjectSettings, "Project Settings...", "Edit the project settings"},
      {kIdBoltProperties, "&Bolt Properties...", "Edit the bolt properties"},
      {kIdShotcreteProperties, "&Shotcrete Properties...", "Edit the shotcrete properties"},
      {kIdAddBoltPattern, "&Add Bolt Pattern...", "Install a pattern of bolts on the perimeter"},
      {kIdEditBoltPattern, "&Edit Bolt Pattern...", "Edit a bolt pattern on the perimeter"},
      {kIdDeleteBoltPattern, "&Delete Bolt Pattern", "Delete bolt patterns on the perimeter"},
      {kIdPatternSelectionDone, "&Done Selection", "End the selection of bolt patterns"},
      {kIdAddShotcreteLayer, "Add S&hotcrete Layer...", "Install a shotcrete layer on the perimeter"},
      {kIdEditShotcreteLayer, "Edit layer...", "Edit a shotcrete layer on the perimeter"},
      {kIdDeleteShotcreteLayer, "Delete layer", "Delete shotcrete layers on the perimeter"},
      {kIdLayerSelectionDone, "Done Selection", "End the selection of shotcrete layers"},
      {kIdAddPressure, "Add &Pressure...", "Apply a support pressure on the perimeter"},
      {kIdEditPressure, "&Edit Pressure...", "Edit a support pressure on the perimeter"},
      {kIdDeletePressure, "&Delete Pressure", "Delete support pressures on the perimeter"},
      {kIdPressureSelectionDone, "Done Selection", "End the selection of pressures"},
      {kIdInstallEndPattern, "&Add Bolt Pattern...", "Install the bolt pattern on the ends"},
      {kIdEditEndPattern, "&Edit Bolt Pattern...", "Edit the bolt pattern on the ends"},
      {kIdDeleteEndPattern, "&Delete Bolt Pattern", "Delete the bolt pattern on the ends"},
      {kIdEndShotcrete, "&Add / Edit Shotcrete...", "Shotcrete layers on the ends"},
      {kIdEndPressure, "A&dd / Edit Pressure...", "Support pressure on the ends"},
      {kIdAddSpotBolt, "Add Spo&t Bolt...", "Install a single bolt"},
      {kIdPopupEditSpotBolt, "Edit Spot Bolt...", "Edit this spot bolt"},
  };
  for (const Command& command : table) {
    const QString text = QString::fromUtf8(command.text);
    // The ampersand marks the shortcut letter in a menu and would show up as a plain character in
    // a tooltip: "Add Spo&t Bolt..." becomes "Add Spot Bolt...". All ampersands are removed, so a
    // text cannot keep one for its tooltip.
    QString tip = text;
    tip.remove(QLatin1Char('&'));
    commands.Add({command.id, text, {}, QString::fromUtf8(command.status), tip, {}});
  }
}

// Appends to the named popup in the order of the list, which is thus the order on screen. As 0
// stands for a separator, no command may have the id 0.
void AddItems(CMenuTable& menus, const std::string& popup, std::initializer_list<int> ids)
{
  for (const int id : ids) {
    if (id == 0)
      menus.AddSeparator(popup);
    else
      menus.AddCommand(popup, id);
  }
}

// The popups of the designers' context menus, by name; 0 is a separator.
void RegisterSupportPopups(CMenuTable& menus)
{
  // The lists refer to arrays that live no longer than this table, so they must not be kept after
  // the function returns; AddItems reads them at once.
  const struct {
    const char* name;
    std::initializer_list<int> items;
  } popups[] = {
      {"DefaultPerimeterSupport",
       {kIdProjectSettings, kIdInputData, 0, kIdBoltProperties, kIdShotcreteProperties, 0, kIdAddBoltPattern,
        kIdAddShotcreteLayer, 0, kIdCloseMenu}},
      {"SnapOnly", {kIdSnap, 0, kIdCancelCommand, 0, kIdCloseMenu}},
      {"DoneSnapCancel", {kIdDoneCommand, kIdCancelCommand, 0, kIdSnap, 0, kIdCloseMenu}},
      {"EditDelete_BoltPattern", {kIdPatternSelectionDone, 0, kIdCancelCommand, 0, kIdCloseMenu}},
      {"EditDelete_ShotcreteLayer_Pick", {kIdLayerSelectionDone, 0, kIdCancelCommand, 0, kIdCloseMenu}},
      {"EditDelete_Pressure_Pick", {kIdPressureSelectionDone, 0, kIdCancelCommand, 0, kIdCloseMenu}},
      {"Perimeter_BoltPattern",
       {kIdEditBoltPattern, kIdDeleteBoltPattern, 0, kIdBoltProperties, 0, kIdCloseMenu}},
      {"ShotcreteLayer",
       {kIdEditShotcreteLayer, kIdDeleteShotcreteLayer, 0, kIdShotcreteProperties, 0, kIdCloseMenu}},
      {"Pressure", {kIdEditPressure, kIdDeletePressure, 0, kIdCloseMenu}},
      {"DefaultEndSupport",
       {kIdProjectSettings, kIdInputData, 0, kIdBoltProperties, kIdShotcreteProperties, 0, kIdCloseMenu}},
      {"CancelOnly", {kIdCancelCommand, 0, kIdCloseMenu}},
      {"Ends_BoltPattern", {kIdEditEndPattern, kIdDeleteEndPattern, 0, kIdBoltProperties, 0, kIdCloseMenu}},
      {"Ends_ShotcretePressureLegend", {kIdEndShotcrete, kIdEndPressure, 0, kIdCloseMenu}},
  };
  // CTeskraView::ShowContextMenu builds the same key, resource name, slash and popup name, from
  // what GetModeMenuName returns. The names must therefore agree letter for letter: for a key that
  // is not found, the view shows no menu and reports nothing.
  for (const auto& popup : popups)
    AddItems(menus, std::string(CTeskraView::kMenuResource) + "/" + popup.name, popup.items);
}

// The "&Support" menus the main frame shows with each designer.
void RegisterSupportMenus(CMenuTable& menus)
{
  // The perimeter commands: add, edit and delete for patterns, layers, pressures and spot bolts.
  // The menu is filed under a number written as text, without the resource prefix of the popups.
  AddItems(menus, "6035",
           {kIdAddBoltPattern, kIdEditBoltPattern, kIdDeleteBoltPattern, 0, kIdAddShotcreteLayer,
            kIdEditShotcreteLayer, kIdDeleteShotcreteLayer, 0, kIdAddPressure, kIdEditPressure, kIdDeletePressure, 0,
            kIdAddSpotBolt, kIdEditSpotBolt, kIdDeleteSpotBolt, 0, kIdBoltProperties, kIdShotcreteProperties, 0,
            kIdExportDxf});
  // The commands for the ends. The spot bolt and bolt property ids are the same as in the menu
  // above, while the pattern ids are the ends' own.
  AddItems(menus, "6032",
           {kIdInstallEndPattern, kIdEditEndPattern, kIdDeleteEndPattern, 0, kIdEndShotcrete, kIdEndPressure, 0,
            kIdAddSpotBolt, kIdEditSpotBolt, kIdDeleteSpotBolt, 0, kIdBoltProperties});
}

}  // namespace

// Enters commands, popups and menus first, then the two kinds of view that use them. Both view
// factories keep references to the registry's menu and command tables, so the registry must
// outlive them; `dialogs` is copied into each factory, and the caller's object may go.
void RegisterSupportViews(CAppRegistry& registry, const CSupportDialogs& dialogs)
{
  RegisterSupportCommands(registry.Commands());
  RegisterSupportPopups(registry.Menus());
  RegisterSupportMenus(registry.Menus());
  const CMenuTable& menus = registry.Menus();
  const CCommandTable& commands = registry.Commands();
  registry.ViewKinds().RegisterView(
      kViewPerimeterDesigner,
      [&menus, &commands, dialogs](const CViewContext& context) {
        // Each call makes a new view from the tables as they are at that time, so entries added
        // after this registration are seen too.
        return new CSupportDesignView(context, menus, commands, dialogs);
      },
      MakeViewKindIcon(kViewPerimeterDesigner));
  // Differs from the registration above only in the kind and the view class; a change to what the
  // views are given belongs in both.
  registry.ViewKinds().RegisterView(
      kViewEndSupportDesigner,
      [&menus, &commands, dialogs](const CViewContext& context) {
        return new CEndSupportView(context, menus, commands, dialogs);
      },
      MakeViewKindIcon(kViewEndSupportDesigner));
}
