/*
 * The order of the popups matters: they fill CSettingsMenuPlaces by position.
 */
#include "app/settings_menu_places.h"

#include "view3d/pane_commands.h"

CSettingsMenuPlaces MainWindowSettingsPlaces() {
  return {PanePopup("Wedge"), PanePopup("MultiWedge"), PanePopup("BoltsResults")};
}
