/*
 * Makes the combination analyzer available to the user by entering its command in the command
 * table, its item in the Analysis menu, and its run and enable handlers among the document
 * commands.
 */
#include "dialogs/combination_analyzer_command.h"

#include <QApplication>

#include "dialogs/combination_analyzer_dialog.h"
#include "document/teskra_doc.h"
#include "widgets/app_registry.h"
#include "widgets/cmd_ui.h"

void RegisterCombinationAnalyzerCommand(CAppRegistry& registry) {
  CCommandTable& commands = registry.Commands();
  // An entry already in the table under this id is kept, and the menu item and handlers are still
  // added.
  if (commands.Find(kIdCombinationAnalyzerCommand) == nullptr) {
    commands.Add({kIdCombinationAnalyzerCommand, "&Combination Analyzer...", {},
                  "Choose which three joint sets the analysis uses", "Combination Analyzer", {}});
  }
  registry.Menus().AddCommand("6003/&Analysis", kIdCombinationAnalyzerCommand);
  registry.DocumentCommands()
      .On(kIdCombinationAnalyzerCommand,
          [](CTeskraDoc& document) { RunCombinationAnalyzer(document, QApplication::activeWindow()); })
      .OnUpdate(kIdCombinationAnalyzerCommand,
                [](CTeskraDoc& document, CCmdUi& ui) { ui.Enable(document.CanAnalyseCombinations()); });
}
