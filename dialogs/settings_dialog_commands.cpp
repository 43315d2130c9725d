#include "dialogs/settings_dialog_commands.h"

#include <QApplication>

#include "dialogs/settings_command_ids.h"
#include "dialogs/settings_dialog_runs.h"
#include "widgets/app_registry.h"

void RegisterSettingsDialogCommands(CAppRegistry& registry) {
  CCommandTable& commands = registry.Commands();
  commands.Add({kIdProjectSettings, "&Project Settings...", {}, "Edit the project title, units and wedges computed",
                "Project Settings", {}});
  commands.Add({kIdFieldStress, "&Field Stress...", {}, "Define the in situ field stress", "Field Stress", {}});
  const std::string analysis = "6003/&Analysis";
  registry.Menus().AddCommand(analysis, kIdProjectSettings);
  registry.Menus().AddSeparator(analysis);
  registry.Menus().AddCommand(analysis, kIdFieldStress);
  registry.DocumentCommands()
      .On(kIdProjectSettings,
          [](CTeskraDoc& document) { RunProjectSettings(document, QApplication::activeWindow()); })
      .On(kIdFieldStress, [](CTeskraDoc& document) { RunFieldStress(document, QApplication::activeWindow()); });
}
