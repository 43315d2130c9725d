/*
 * Registers the texts of three commands, then puts the animation command behind a separator in the
 * View menu and, for developers, one more item in a popup of the 3D view.
 */
#include "app/rollup_commands.h"

#include "view3d/pane_commands.h"
#include "widgets/app_registry.h"

void RegisterRollupCommands(CAppRegistry& registry, bool developer_menu) {
  CCommandTable& commands = registry.Commands();
  commands.Add({kIdLightingOptions, "&Lighting Options...", {}, "Set the lights of the 3D view", "Lighting Options",
                {}});
  commands.Add({kIdAnimation, "Ani&mation...", {}, "Animate the Tunnel and the Wedges", "Animation", {}});
  commands.Add({kCommandSegmentProperties, "Segment Properties...", {}, "Set how opaque the selected segments are drawn",
                "Segment Properties", {}});
  registry.Menus().AddSeparator("6003/&View");
  registry.Menus().AddCommand("6003/&View", kIdAnimation);
  // This is not the kCommandSegmentProperties added above, which gets no menu item here.
  if (developer_menu) registry.Menus().AddCommand(PanePopup("Default"), kCommandSetSegmentProperties);
}
