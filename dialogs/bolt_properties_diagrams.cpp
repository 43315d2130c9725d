// The user-defined force diagrams in the Bolt Properties dialog: the list a
// user-defined bolt chooses from, a new or edited diagram, and a deletion.
#include <QComboBox>

#include "dialogs/bolt_properties_dialog.h"
#include "dialogs/support_dialog_parts.h"
#include "dialogs/support_function_dialog.h"
#include "platform/prompts.h"
#include "widgets/dialog_environment.h"

namespace {

bool AskToRemoveDiagram() {
  teskra::platform::MessageRequest request;
  request.text = "Remove this Bolt Force Diagram?";
  request.buttons = teskra::platform::MessageButtons::YesNo;
  request.default_button = 1;
  return GetDialogPrompts().ShowMessage(request) == teskra::platform::MessageAnswer::Yes;
}

}  // namespace

void CBoltPropertiesDialog::FillDiagramCombo(int selection) {
  m_diagram->clear();
  for (const CBoltForceDiagram& diagram : m_list.GetForceDiagrams())
    m_diagram->addItem(QString::fromStdString(diagram.name));
  m_diagram->setCurrentIndex(selection < m_diagram->count() ? selection : -1);
}

// -1: a new diagram. The editor must not take another diagram's name.
void CBoltPropertiesDialog::EditForceDiagram(int index) {
  CBoltForceDiagram diagram;
  const bool editing = m_list.GetForceDiagramPoints(index, diagram);
  std::vector<std::string> names_in_use;
  const CBoltForceDiagramArray diagrams = m_list.GetForceDiagrams();
  for (int i = 0; i < static_cast<int>(diagrams.size()); ++i) {
    if (i != index) names_in_use.push_back(diagrams[static_cast<std::size_t>(i)].name);
  }
  const int other_points = m_list.CountForceDiagramPoints() - static_cast<int>(diagram.points.size());
  if (!EditSupportFunction(this, diagram, names_in_use, other_points, m_units)) return;
  if (editing) {
    m_list.SetForceDiagram(index, diagram);
    m_diagram->setItemText(index, QString::fromStdString(diagram.name));
  } else {
    m_list.AddForceDiagram(diagram);
    m_diagram->addItem(QString::fromStdString(diagram.name));
    index = m_diagram->count() - 1;
  }
  m_diagram->setCurrentIndex(index);
  UpdateButtons();
}

// The list renumbers every property's choice: a property on a later diagram
// follows it down, and one on the deleted diagram (the one shown too) names
// none, so saving a user-defined bolt asks for a diagram again.
void CBoltPropertiesDialog::OnDeleteDiagram() {
  const int index = m_diagram->currentIndex();
  if (index < 0 || m_list.GetForceDiagramCount() <= 1) return;
  for (int i = 0; i < m_list.GetSize(); ++i) {
    const CBoltProperty& property = *m_list.GetProperty(i);
    if (i != m_current && property.GetType() == kBoltUserDefined &&
        property.GetUserDefined().GetBoltForceDiagramId() == index) {
      ShowDialogMessage("This Bolt Force Diagram cannot be deleted because it is used by \"" + property.GetName() +
                        "\" support");
      return;
    }
  }
  if (!AskToRemoveDiagram()) return;
  m_list.RemoveForceDiagram(index);
  m_diagram->removeItem(index);
  const CBoltProperty* current = Current();
  m_diagram->setCurrentIndex(current != nullptr ? current->GetUserDefined().GetBoltForceDiagramId() : -1);
  UpdateButtons();
}
