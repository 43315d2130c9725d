// The list of joint properties on the Joint Properties page: choosing the
// property shown, adding properties (copies, defaults or those of another
// model file), deleting and renaming them.
#include <algorithm>

#include <QString>
#include <QTreeWidget>

#include "dialogs/add_property_dialog.h"
#include "dialogs/input_data_rollup.h"
#include "document/model_item_import.h"
#include "foundation/text/printf_text.h"
#include "foundation/text/text_encoding.h"
#include "foundation/text/unique_name.h"
#include "model/model_limits.h"
#include "widgets/dialog_environment.h"
#include "widgets/dialog_messages.h"
#include "widgets/guarded_selection_model.h"

namespace {

constexpr const char* kBaseName = "Joint Properties";

bool IsUsedByJoint(const CJointSetList& joints, const std::string& name) {
  for (int i = 0; i < joints.GetSize(); ++i) {
    if (joints.GetJointSet(i)->GetJointPropertyName() == name) return true;
  }
  return false;
}

std::string Trimmed(const QString& text) { return text.trimmed().toStdString(); }

}  // namespace

// The guard has read the page back before the selection moved here.
void CInputDataRollup::OnPropertySelected() {
  if (IsRefilling()) return;
  const QModelIndexList rows = m_property_selection->selectedRows();
  if (rows.isEmpty()) return;
  m_property_index = rows.front().row();
  LoadPropertyPage(false);
}

void CInputDataRollup::OnAddProperty() {
  if (!ReadCurrentPage()) return;
  if (RoomLeft(kJointPropertyLimit, m_properties.GetSize()) == 0) {
    TellUser(RoomMessage(kJointPropertyLimit, m_properties.GetSize()), teskra::platform::MessageIcon::Warning);
    return;
  }
  CAddPropertyDialog dialog(this);
  dialog.SetCaption("Add Joint Property");
  dialog.SetRoom(kJointPropertyLimit, m_properties.GetSize());
  if (RunModal(dialog) != QDialog::Accepted) return;
  if (dialog.GetResultOption() == CAddPropertyDialog::kImportFromFile) {
    ImportPropertiesFromModelFile(dialog.GetFileName());
  } else {
    AddNewProperties(dialog);
  }
  LoadPropertyPage(true);
}

// Copies of the selected property or defaults of the model's unit system
// (system 1's defaults would give an MPa model cohesions and JCS a hundred
// times too strong), each under the first free numbered name.
void CInputDataRollup::AddNewProperties(const CAddPropertyDialog& dialog) {
  const bool copy = dialog.GetResultOption() == CAddPropertyDialog::kCopyCurrent;
  const std::vector<std::string> names = MakeUniqueNames(kBaseName, PropertyNames(), copy ? "%s (copy %d)" : "%s %d",
                                                         true, dialog.GetNumberToAdd());
  const CJointProperty* current = m_properties.GetProperty(m_property_index);
  const CJointProperty pattern =
      copy && current != nullptr ? *current : CJointProperty(0, m_project.GetUnitSystem().GetType());
  const CJointPropertyList before = m_properties;
  for (const std::string& name : names) {
    CJointProperty property = pattern;
    property.SetName(name);
    m_properties.Add(property);
  }
  if (!WorkingCopiesFit("No joint properties were added")) m_properties = before;
}

// The file is read as File > Open reads it, and what the reader says comes
// first. The values of a model file are in its own units and are never
// converted: a file of another unit system would bring strengths tens or
// hundreds of times off, so it adds nothing, as does a file whose
// properties the list has no room for.
void CInputDataRollup::ImportPropertiesFromModelFile(const std::string& path) {
  const CImportedItems file = ReadImportedJointProperties(path);
  if (!file.error.empty()) {
    TellUser(file.error, teskra::platform::MessageIcon::Warning);
    return;
  }
  if (!file.warning.empty()) TellUser(file.warning, teskra::platform::MessageIcon::Warning);
  const int theirs = file.unit_system;
  const int ours = m_project.GetUnitSystem().GetType();
  if (theirs != ours) {
    TellUser("No joint properties were imported: the file's values are in " + UnitSystemName(theirs) +
                 " units and this model's are in " + UnitSystemName(ours) + " units.",
             teskra::platform::MessageIcon::Warning);
    return;
  }
  const CJointPropertyList& imported = file.joint_properties;
  if (!FitsInRoom(kJointPropertyLimit, m_properties.GetSize(), imported.GetSize())) {
    TellUser(FormatText("No joint properties were imported: the file holds %d. ", imported.GetSize()) +
                 RoomMessage(kJointPropertyLimit, m_properties.GetSize()),
             teskra::platform::MessageIcon::Warning);
    return;
  }
  CAddPropertyDialog namer;
  namer.NamesInUse() = PropertyNames();
  const CJointPropertyList before = m_properties;
  for (int i = 0; i < imported.GetSize(); ++i) {
    CJointProperty property = *imported.GetProperty(i);
    namer.SetBaseName(property.GetName());
    property.SetName(namer.MakeUniqueName("%s (%d)", false));
    namer.NamesInUse().push_back(property.GetName());
    m_properties.Add(property);
  }
  if (!WorkingCopiesFit("No joint properties were imported")) m_properties = before;
}

void CInputDataRollup::OnDeleteProperty() {
  const CJointProperty* property = m_properties.GetProperty(m_property_index);
  if (property == nullptr) return;
  if (m_properties.GetSize() <= 1) {
    TellUser("At least one property must be defined");
    return;
  }
  if (IsUsedByJoint(m_joints, property->GetName())) {
    TellUser("Cannot delete this joint property because it is used by one of the joint planes.");
    return;
  }
  if (!AskUserYesNo("Delete this property?")) return;
  m_properties.RemoveAt(m_property_index);
  m_property_index = std::min(m_property_index, m_properties.GetSize() - 1);
  LoadPropertyPage(true);
}

// The end of the in-place edit: the trimmed name replaces the old one in the
// list, the property and every joint that refers to it, unless it is empty
// or another property's name, which keeps the old name.
void CInputDataRollup::OnPropertyRenamed(QTreeWidgetItem* item) {
  if (IsRefilling()) return;
  const int row = m_property_list->indexOfTopLevelItem(item);
  CJointProperty* property = m_properties.GetProperty(row);
  if (property == nullptr) return;
  const std::string old_name = property->GetName();
  const std::string new_name = Trimmed(item->text(0));
  std::vector<std::string> others = PropertyNames();
  others.erase(others.begin() + row);
  if (new_name.empty()) {
    TellUser("Please enter name");
  } else if (std::find(others.begin(), others.end(), new_name) != others.end()) {
    TellUser("Duplicate names are not allowed");
  } else if (const std::string refusal = RefuseCharacterLackingInWindows1252("name", new_name);
             new_name != old_name && !refusal.empty()) {
    TellUser(refusal);
  } else {
    const CJointPropertyList properties_before = m_properties;
    const CJointSetList joints_before = m_joints;
    property->SetName(new_name);
    for (int i = 0; i < m_joints.GetSize(); ++i) {
      CJointSet* joint = m_joints.GetJointSet(i);
      if (joint->GetJointPropertyName() == old_name) joint->SetJointPropertyName(new_name);
    }
    // Every joint of the property names it in the file too.
    if (WorkingCopiesFit("The property was not renamed")) {
      if (row == m_property_index) m_property_fields.SetName(new_name);
    } else {
      m_properties = properties_before;
      m_joints = joints_before;
    }
  }
  ++m_update_depth;
  item->setText(0, QString::fromStdString(m_properties.GetProperty(row)->GetName()));
  --m_update_depth;
}
