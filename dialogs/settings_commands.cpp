/*
 * Registers the display, filter, stress contour and developer commands with the application. Each
 * helper adds texts to the command table, places ids in menus and attaches handlers to the
 * document command map. The handlers receive the document when they are called, so registration
 * needs none. Ticks and enabled states are worked out from the document's current settings at each
 * update, and no copy of them is kept here.
 */
#include "dialogs/settings_commands.h"

#include <QApplication>

#include "dialogs/display_options_dialog.h"
#include "dialogs/information_filters.h"
#include "dialogs/settings_command_ids.h"
#include "document/teskra_doc.h"
#include "drawing/view_transform.h"
#include "widgets/app_registry.h"
#include "widgets/cmd_ui.h"

namespace {

// Menus are addressed by path: a submenu's path is its parent's path, a slash and its own name,
// and commands are added under that string.
constexpr const char* kViewMenu = "6003/&View";
constexpr const char* kDeveloperMenu = "6003/&Developer";
// A contour type is this base plus the command's offset from kIdFirstStressContour. Command 44004
// has offset 3, so it sets type 6303 and carries the text "Sigma 1".
constexpr int kFirstContourType = 6300;

// One row ties a command to its menu text and the mode it sets, so a single loop can register
// every choice.
struct DataTipChoice {
  int id;
  const char* text;
  int mode;
};
constexpr DataTipChoice kDataTips[] = {{kIdDataTipsMaximum, "Ma&ximum", kDataTipMaximum},
                                       {kIdDataTipsMinimum, "Mi&nimum", kDataTipMinimum},
                                       {kIdDataTipsNone, "N&one", kDataTipNone}};

// Indexed by command id minus kIdFirstStressContour, so the order must follow the ids. There are
// eight texts for 44001 to 44008, and a longer id range needs a longer table.
constexpr const char* kContourTexts[] = {"None",    "Normal Stress", "Shear Stress", "Sigma 1",
                                         "Sigma 3", "Sigma X",       "Sigma Y",      "Tau XY"};

// Called when a command runs, not at registration, so the dialog belongs to the window active at
// that moment. Null when no window of the application is active.
QWidget* DialogParent() { return QApplication::activeWindow(); }

// The fifth field is the menu text without its mnemonic mark and dots: "&Display Options..."
// becomes "Display Options".
void AddCommand(CCommandTable& commands, int id, const char* text, const char* status) {
  commands.Add({id, text, {}, status, QString(text).remove('&').remove("..."), {}});
}

// A command another library has named already keeps its texts.
void AddCommandOnce(CCommandTable& commands, int id, const char* text, const char* status) {
  if (commands.Find(id) == nullptr) AddCommand(commands, id, text, status);
}

void RegisterDisplayCommands(CAppRegistry& registry) {
  CCommandTable& commands = registry.Commands();
  AddCommand(commands, kIdDisplayOptions, "&Display Options...",
             "Change the colours, switches, fonts and decimals of the views");
  AddCommand(commands, kIdGrayscale, "Grayscale", "Convert the picture colours to grayscale");
  CMenuTable& menus = registry.Menus();
  menus.AddCommand(kViewMenu, kIdDisplayOptions);
  // Gives "6003/&View/Data &Tips", the key under which the loop below files the choices.
  const std::string tips = std::string(kViewMenu) + "/Data &Tips";
  menus.AddPopup(kViewMenu, tips, "Data &Tips");
  CDocumentCommandMap& handlers = registry.DocumentCommands();
  for (const DataTipChoice& choice : kDataTips) {
    AddCommand(commands, choice.id, choice.text, "Choose how much the data tips tell");
    menus.AddCommand(tips, choice.id);
    // Each handler holds its own copy of the mode. The update compares that copy with the
    // database's mode, so the tick follows the mode in force however it was set.
    handlers.On(choice.id, [mode = choice.mode](CTeskraDoc& document) { document.SetDataTipMode(mode); })
        .OnUpdate(choice.id, [mode = choice.mode](CTeskraDoc& document, CCmdUi& ui) {
          ui.Enable();
          ui.SetCheck(document.GetDatabase().GetDataTipMode() == mode ? 1 : 0);
        });
  }
  handlers.On(kIdDisplayOptions, [](CTeskraDoc& document) { RunDisplayOptions(document, DialogParent()); })
      .On(kIdGrayscale, [](CTeskraDoc& document) { document.OnGrayscale(); })
      .OnUpdate(kIdGrayscale,
                [](CTeskraDoc& document, CCmdUi& ui) {
                  ui.Enable();
                  ui.SetCheck(document.GetDisplayOptions().IsGrayscale() ? 1 : 0);
                })
      .OnUpdate(kIdIncludeUnselectedItems,
                [](CTeskraDoc& document, CCmdUi& ui) {
                  // Only the state is supplied here; this function gives the command no text, menu
                  // place or action. Any nonzero m_grey_sidebar_text counts as on.
                  ui.Enable();
                  ui.SetCheck(document.GetDisplayOptions().m_grey_sidebar_text != 0 ? 1 : 0);
                })
      .On(kIdCloseMenu, [](CTeskraDoc& document) { document.OnCloseMenu(); });
}

// The wedge and bolt filters have two ids each, one for the View menu and one for a context popup,
// because the two places word the entry differently.
void RegisterFilterCommands(CAppRegistry& registry, const CSettingsMenuPlaces& places) {
  CCommandTable& commands = registry.Commands();
  // If this id is already in the table only its texts are left alone; the menu entry and the
  // handler below are still added.
  AddCommandOnce(commands, kIdFilterInfoViewer, "&Infoviewer Information...", "Choose the report sections to show");
  AddCommand(commands, kIdFilterBoltInformation, "&Bolt Information...", "Choose the bolt data to show");
  AddCommandOnce(commands, kIdFilterWedgeInformation, "&Wedge Information...", "Choose the wedge data to show");
  AddCommand(commands, kIdPaneWedgeInformationFilter, "Wedge Information Filter...", "Choose the wedge data to show");
  AddCommand(commands, kIdPaneBoltInformationFilter, "Bolt Information Filter...", "Choose the bolt data to show");
  CMenuTable& menus = registry.Menus();
  const std::string filter = std::string(kViewMenu) + "/&Filter";
  menus.AddPopup(kViewMenu, filter, "&Filter");
  for (const int id : {kIdFilterInfoViewer, kIdFilterBoltInformation, kIdFilterWedgeInformation})
    menus.AddCommand(filter, id);
  menus.AddCommand(places.wedge_popup, kIdPaneWedgeInformationFilter);
  menus.AddCommand(places.bolts_popup, kIdPaneBoltInformationFilter);
  // One lambda serves both ids of a filter, so the View menu and the popup open the same dialog.
  const auto wedge_filter = [](CTeskraDoc& document) { EditWedgeInformationFilter(document, DialogParent()); };
  const auto bolt_filter = [](CTeskraDoc& document) { EditBoltInformationFilter(document, DialogParent()); };
  registry.DocumentCommands()
      .On(kIdFilterInfoViewer, [](CTeskraDoc& document) { RunInfoViewerFilter(document, DialogParent()); })
      .On(kIdFilterWedgeInformation, wedge_filter)
      .On(kIdPaneWedgeInformationFilter, wedge_filter)
      .On(kIdFilterBoltInformation, bolt_filter)
      .On(kIdPaneBoltInformationFilter, bolt_filter);
}

void RegisterStressContourCommands(CAppRegistry& registry, const CSettingsMenuPlaces& places) {
  CCommandTable& commands = registry.Commands();
  for (int id = kIdFirstStressContour; id <= kIdLastStressContour; ++id)
    AddCommand(commands, id, kContourTexts[id - kIdFirstStressContour], "Choose the stress contoured on the wedge faces");
  AddCommand(commands, kIdDisplayElements, "Display Elements", "Show the boundary elements of the stress analysis");
  CMenuTable& menus = registry.Menus();
  // Both popups receive the same ids, so one set of handlers below serves them. The Field Stress
  // command itself gets its texts and handler in RegisterSettingsDialogCommands.
  for (const std::string& popup : {places.wedge_popup, places.multi_wedge_popup}) {
    // The stress is defined where its contours are chosen.
    menus.AddCommand(popup, kIdFieldStress, "Define Field Stress...");
    // Built from the popup's own path, which gives each popup a separate submenu.
    const std::string visualization = popup + "/Field Stress Visualization";
    menus.AddPopup(popup, visualization, "Field Stress Visualization");
    for (int id = kIdFirstStressContour; id <= kIdLastStressContour; ++id) menus.AddCommand(visualization, id);
    menus.AddSeparator(visualization);
    menus.AddCommand(visualization, kIdDisplayElements);
  }
  registry.DocumentCommands()
      .OnRange(kIdFirstStressContour, kIdLastStressContour,
               [](CTeskraDoc& document, int id) {
                 // Turns the id back into a contour type: 44001 gives 6300, the "None" entry, and
                 // 44008 gives 6307, "Tau XY".
                 document.SetStressContourType(kFirstContourType + id - kIdFirstStressContour);
               })
      .OnUpdateRange(kIdFirstStressContour, kIdLastStressContour,
                     [](CTeskraDoc& document, CCmdUi& ui) {
                       const CFieldStressSettings& stress = document.GetFieldStressSettings();
                       // The same sum as in the command's handler. If the two differed, the tick
                       // would sit on another entry than the one chosen.
                       const int type = kFirstContourType + ui.GetId() - kIdFirstStressContour;
                       ui.Enable(stress.IsFieldStressOn());
                       // With the field stress off, every contour entry is disabled and unticked,
                       // whatever contour type the settings still hold.
                       ui.SetCheck(stress.IsFieldStressOn() && stress.GetContourDataType() == type ? 1 : 0);
                     })
      .On(kIdDisplayElements, [](CTeskraDoc& document) { document.OnDisplayElements(); })
      .OnUpdate(kIdDisplayElements, [](CTeskraDoc& document, CCmdUi& ui) {
        // Without contours the entry is disabled and unticked, but the display option is not
        // changed, so its tick shows again once there are contours.
        const bool contours = document.GetFieldStressSettings().HasStressContours();
        ui.Enable(contours);
        ui.SetCheck(contours && document.GetDisplayOptions().m_opengl_stress_show_elements != 0 ? 1 : 0);
      });
}

// Pairs the document method that flips a switch with the option that shows its state. Both must
// concern the same switch, or the tick would report a different one.
struct DeveloperSwitch {
  int id;
  const char* text;
  void (CTeskraDoc::*toggle)();
  bool CDisplayOptions::* field;
};
constexpr DeveloperSwitch kDeveloperSwitches[] = {
    {kIdDeveloperWedgeCentroids, "Wedge Centroids", &CTeskraDoc::OnDeveloperWedgeCentroids,
     &CDisplayOptions::m_wedge_centroids},
    {kIdDeveloperShrinkPolygons, "Shrink Polygons", &CTeskraDoc::OnDeveloperShrinkPolygons,
     &CDisplayOptions::m_shrink_polygons},
    {kIdDeveloperNormals, "Normals", &CTeskraDoc::OnDeveloperNormals, &CDisplayOptions::m_show_normals},
};

void RegisterDeveloperSwitches(CAppRegistry& registry) {
  CMenuTable& menus = registry.Menus();
  // The developer menu is optional. Without it the popup and entries are skipped, but the commands
  // and handlers are still registered and can be reached by id.
  const bool menu = menus.Has(kDeveloperMenu);
  const std::string opengl = std::string(kDeveloperMenu) + "/&OpenGL";
  if (menu) menus.AddPopup(kDeveloperMenu, opengl, "&OpenGL");
  for (const DeveloperSwitch& entry : kDeveloperSwitches) {
    AddCommand(registry.Commands(), entry.id, entry.text, "A drawing aid for developers");
    if (menu) menus.AddCommand(opengl, entry.id);
    registry.DocumentCommands()
        .On(entry.id, [toggle = entry.toggle](CTeskraDoc& document) { (document.*toggle)(); })
        .OnUpdate(entry.id, [field = entry.field](CTeskraDoc& document, CCmdUi& ui) {
          ui.Enable();
          // The member pointer is applied before the conditional, so this tests the option named
          // in the table row.
          ui.SetCheck(document.GetDisplayOptions().*field ? 1 : 0);
        });
  }
}

}  // namespace

// The developer menu must already exist when this runs, since its presence is checked once, during
// registration.
void RegisterSettingsCommands(CAppRegistry& registry, const CSettingsMenuPlaces& places) {
  RegisterDisplayCommands(registry);
  RegisterFilterCommands(registry, places);
  RegisterStressContourCommands(registry, places);
  RegisterDeveloperSwitches(registry);
}
