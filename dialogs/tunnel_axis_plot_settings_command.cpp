/*
 * Makes the tunnel axis plot settings available as a menu command that acts on a document. The
 * command is enabled when the document can show at least one of the two optimization views, and
 * choosing it runs the settings dialog over the active window.
 */
#include "dialogs/tunnel_axis_plot_settings_command.h"

#include <QApplication>

#include "dialogs/tunnel_axis_plot_settings_dialog.h"
#include "document/teskra_doc.h"
#include "model/view_kinds.h"
#include "widgets/app_registry.h"
#include "widgets/cmd_ui.h"

void RegisterTunnelAxisPlotSettingsCommand(CAppRegistry& registry) {
  CCommandTable& commands = registry.Commands();
  // An entry already in the table is kept; the menu item and handlers are registered either way.
  if (commands.Find(kIdTunnelAxisPlotSettings) == nullptr) {
    commands.Add({kIdTunnelAxisPlotSettings, "&Tunnel Axis Plot Settings...", {},
                  "Choose the tunnel axis orientations the orientation plots cover", "Tunnel Axis Plot Settings", {}});
  }
  registry.Menus().AddCommand("6003/&Analysis", kIdTunnelAxisPlotSettings);
  registry.DocumentCommands()
      .On(kIdTunnelAxisPlotSettings,
          [](CTeskraDoc& document) { RunTunnelAxisPlotSettings(document, QApplication::activeWindow()); })
      .OnUpdate(kIdTunnelAxisPlotSettings, [](CTeskraDoc& document, CCmdUi& ui) {
        ui.Enable(document.CanShowView(kViewOptimizationChart) || document.CanShowView(kViewOptimizationContours));
      });
}
