// Adding bolt properties to the dialog's list (copies, defaults or those of
// another model file) and deleting them, with the usage table in step.
#include <QComboBox>

#include "dialogs/add_property_dialog.h"
#include "dialogs/bolt_properties_dialog.h"
#include "dialogs/support_dialog_parts.h"
#include "document/model_item_import.h"
#include "foundation/text/printf_text.h"
#include "foundation/text/unique_name.h"
#include "model/model_limits.h"
#include "widgets/dialog_environment.h"
#include "widgets/dialog_messages.h"
#include "widgets/guarded_tab_bar.h"
#include "widgets/wait_cursor.h"

namespace {

std::vector<std::string> PropertyNames(const CBoltPropertyList& list) {
  std::vector<std::string> names;
  for (int i = 0; i < list.GetSize(); ++i) names.push_back(list.GetProperty(i)->GetName());
  return names;
}

std::vector<std::string> DiagramNames(const CBoltForceDiagramArray& diagrams) {
  std::vector<std::string> names;
  for (const CBoltForceDiagram& diagram : diagrams) names.push_back(diagram.name);
  return names;
}

// The name itself while no other item has it, else "Name (1)", "Name (2)"...;
// the name joins the names in use.
std::string TakeImportedName(const std::string& name, std::vector<std::string>& names_in_use) {
  std::string unique = MakeUniqueName(name, names_in_use, "%s (%d)", false);
  names_in_use.push_back(unique);
  return unique;
}

}  // namespace

void CBoltPropertiesDialog::OnAdd() {
  if (!SaveProperty(m_current)) return;
  if (RoomLeft(kBoltPropertyLimit, m_list.GetSize()) == 0) {
    ShowDialogMessage(RoomMessage(kBoltPropertyLimit, m_list.GetSize()));
    return;
  }
  CAddPropertyDialog dialog(this);
  dialog.SetCaption("Add Bolt Property");
  dialog.SetRoom(kBoltPropertyLimit, m_list.GetSize());
  if (RunModal(dialog) != QDialog::Accepted) return;
  const CWaitCursor wait;
  if (dialog.GetResultOption() == CAddPropertyDialog::kImportFromFile)
    ImportFromFile(dialog.GetFileName());
  else
    AddNewProperties(dialog);
  UpdateButtons();
}

// Copies of the property shown, or defaults of the model's unit system, each
// under the first free "Bolt Property N".
void CBoltPropertiesDialog::AddNewProperties(const CAddPropertyDialog& dialog) {
  const bool copy = dialog.GetResultOption() == CAddPropertyDialog::kCopyCurrent;
  const CBoltProperty* current = Current();
  const CBoltProperty pattern = copy && current != nullptr ? *current : CBoltProperty(m_units.GetType());
  const std::vector<std::string> names =
      MakeUniqueNames("Bolt Property", PropertyNames(m_list), "%s %d", true, dialog.GetNumberToAdd());
  std::vector<CBoltProperty> added(names.size(), pattern);
  for (std::size_t i = 0; i < names.size(); ++i) added[i].SetName(names[i]);
  AppendProperties(added);
}

// The file is read as File > Open reads it, and what the reader says comes
// first. The values of a model file are in its own units and are never
// converted: a file of another unit system would bring capacities tens or
// hundreds of times off, so it adds nothing, as does a file whose
// properties or diagram points the lists have no room for. The file's force
// diagrams come first, so that its user-defined bolts can be pointed at them.
void CBoltPropertiesDialog::ImportFromFile(const std::string& path) {
  const CImportedItems file = ReadImportedBoltProperties(path);
  if (!file.error.empty()) {
    ShowDialogMessage(file.error);
    return;
  }
  if (!file.warning.empty()) TellUser(file.warning, teskra::platform::MessageIcon::Warning);
  const int theirs = file.unit_system;
  if (theirs != m_units.GetType()) {
    TellUser("No bolt properties were imported: the file's values are in " + UnitSystemName(theirs) +
                 " units and this model's are in " + UnitSystemName(m_units.GetType()) + " units.",
             teskra::platform::MessageIcon::Warning);
    return;
  }
  const CBoltPropertyList& imported = file.bolt_properties;
  if (!HasRoomToImport(imported)) return;
  CBoltForceDiagramArray diagrams = m_list.GetForceDiagrams();
  const int offset = static_cast<int>(diagrams.size());
  std::vector<std::string> diagram_names = DiagramNames(diagrams);
  for (CBoltForceDiagram diagram : imported.GetForceDiagrams()) {
    diagram.name = TakeImportedName(diagram.name, diagram_names);
    diagrams.push_back(diagram);
  }
  m_list.SetForceDiagrams(diagrams);
  FillDiagramCombo(m_diagram->currentIndex());
  std::vector<std::string> property_names = PropertyNames(m_list);
  std::vector<CBoltProperty> added;
  for (int i = 0; i < imported.GetSize(); ++i) {
    CBoltProperty property = *imported.GetProperty(i);
    // Every imported property keeps its own diagram, whatever its type now,
    // and one without a diagram stays without.
    CUserDefinedBoltParams& user_defined = property.GetUserDefined();
    const int diagram = user_defined.GetBoltForceDiagramId();
    user_defined.SetBoltForceDiagramId(imported.GetForceDiagram(diagram) != nullptr ? diagram + offset : -1);
    property.SetName(TakeImportedName(property.GetName(), property_names));
    added.push_back(std::move(property));
  }
  AppendProperties(added);
}

bool CBoltPropertiesDialog::HasRoomToImport(const CBoltPropertyList& imported) const {
  if (!FitsInRoom(kBoltPropertyLimit, m_list.GetSize(), imported.GetSize())) {
    TellUser(FormatText("No bolt properties were imported: the file holds %d. ", imported.GetSize()) +
                 RoomMessage(kBoltPropertyLimit, m_list.GetSize()),
             teskra::platform::MessageIcon::Warning);
    return false;
  }
  const int points = m_list.CountForceDiagramPoints();
  if (!FitsInRoom(kForceDiagramPointLimit, points, imported.CountForceDiagramPoints())) {
    TellUser(FormatText("No bolt properties were imported: the file's bolt force diagrams hold %d points. ",
                        imported.CountForceDiagramPoints()) +
                 RoomMessage(kForceDiagramPointLimit, points),
             teskra::platform::MessageIcon::Warning);
    return false;
  }
  return true;
}

// Used by no installed support, each with its tab, the tabs laid out once.
void CBoltPropertiesDialog::AppendProperties(const std::vector<CBoltProperty>& properties) {
  QStringList titles;
  for (const CBoltProperty& property : properties) {
    m_list.Add(property);
    AddPropertyIndexEntry(m_usage);
    titles.append(QString::fromStdString(property.GetName()));
  }
  m_tabs->AppendTabs(titles);
}

void CBoltPropertiesDialog::OnDelete() {
  if (m_list.GetSize() <= 1) {
    ShowDialogMessage("There must be at least one property defined");
    return;
  }
  if (m_current < static_cast<int>(m_usage.size()) && m_usage[static_cast<std::size_t>(m_current)] != -1) {
    ShowDialogMessage("This property is currently used for installed bolt pattern");
    return;
  }
  const int deleted = m_current;
  m_list.RemoveAt(deleted);
  RemovePropertyIndexEntry(m_usage, deleted);
  // The property is gone: nothing of it is saved on the way out.
  m_current = -1;
  m_tabs->removeTab(deleted);
  const int shown = std::min(deleted, m_list.GetSize() - 1);
  m_tabs->SelectTabQuietly(shown);
  ShowProperty(shown);
}
