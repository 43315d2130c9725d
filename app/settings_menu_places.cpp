#include "app/settings_menu_places.h"

#include "app/main_frame.h"
#include "view3d/pane_commands.h"

CSettingsMenuPlaces MainWindowSettingsPlaces() {
  return {CMainFrame::kToolbarNames[0], PanePopup("Wedge"), PanePopup("MultiWedge"), PanePopup("BoltsResults")};
}
