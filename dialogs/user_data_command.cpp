/*
 * Offers the user's equations as a command on the document and carries them from the settings
 * store through the dialog and back. Registration ties the command to RunUserData and enables it
 * only while study results exist and no scan runs. RunUserData hands the dialog copies, stores the
 * edited list after OK and starts a new scan only once storing has succeeded.
 */
#include "dialogs/user_data_command.h"

#include <string>
#include <vector>

#include <QApplication>

#include "dialogs/user_data_dialog.h"
#include "document/optimization_data.h"
#include "document/teskra_doc.h"
#include "document/user_data_equations.h"
#include "widgets/app_registry.h"
#include "widgets/cmd_ui.h"
#include "widgets/dialog_environment.h"
#include "widgets/dialog_messages.h"

namespace {

// The study's own quantities, by variable name and meaning; the equations
// are no variables of one another.
CNameValueList StudyVariables(const COptimizationData& data) {
  std::vector<std::string> names;
  std::vector<std::string> descriptions;
  std::vector<int> codes;
  data.GetQuantityList(names, descriptions, codes);
  CNameValueList variables;
  // Names and descriptions are paired by index, so lists of different length give no variables at
  // all.
  if (names.size() != descriptions.size()) return variables;
  for (std::size_t k = 0; k < names.size(); ++k) variables.Add({names[k], descriptions[k]});
  return variables;
}

}  // namespace

void RegisterUserDataCommand(CAppRegistry& registry) {
  CCommandTable& commands = registry.Commands();
  // The table entry is added only when the id is still free; the document handlers below are
  // attached either way.
  if (commands.Find(kIdUserData) == nullptr) {
    commands.Add({kIdUserData, "&User Data...", {}, "Define quantities of your own for the tunnel axis plots",
                  "User Data", {}});
  }
  registry.DocumentCommands()
      .On(kIdUserData, [](CTeskraDoc& document) { RunUserData(document, QApplication::activeWindow()); })
      .OnUpdate(kIdUserData, [](CTeskraDoc& document, CCmdUi& ui) {
        ui.Enable(document.GetOptimizationData() != nullptr && !document.IsOrientationScanRunning());
      });
}

bool RunUserData(CTeskraDoc& document, QWidget* parent) {
  const COptimizationData* data = document.GetOptimizationData();
  if (data == nullptr) return false;
  CUserDataDialog dialog(parent);
  dialog.SetVariables(StudyVariables(*data));
  dialog.SetEquations(LoadUserDataEquations());
  // Cancel ends here, so edits made in the dialog reach neither the store nor the study.
  if (RunModal(dialog) != QDialog::Accepted) return false;
  CNameValueList equations;
  dialog.GetEquations(equations);
  if (!StoreUserDataEquations(equations)) {
    TellUser(kUserDataNotStored, teskra::platform::MessageIcon::Warning);
    return false;
  }
  document.RunOrientationScan();
  return true;
}
