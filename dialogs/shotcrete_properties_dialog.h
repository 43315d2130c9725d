#pragma once

#include "foundation/units/unit_system.h"
#include "model/property_index_table.h"
#include "model/shotcrete_property_list.h"
#include "widgets/tips_dialog.h"

class CFlatButton;
class CShotcretePropertyGrid;

// "Shotcrete Properties": the document's shotcrete properties in one table,
// a row each with its number, name, colour, shear strength, unit weight and
// thickness. Rows can be added and deleted, except the rows of properties
// that installed shotcrete layers use; beside the list the dialog keeps each
// row's index in the document's list (-1 for a property no layer uses), so
// the layers can follow their properties after OK.
class CShotcretePropertiesDialog : public CTipsDialog {
  Q_OBJECT

 public:
  static constexpr int kTemplateId = 10047;

  explicit CShotcretePropertiesDialog(int unit_system, QWidget* parent = nullptr);

  // -- Filled by the creator before the dialog runs, read back after OK
  void SetProperties(const CShotcretePropertyList& properties) { m_properties = properties; }
  const CShotcretePropertyList& GetProperties() const { return m_properties; }
  void SetOldIndices(const PropertyIndexTable& old_indices) { m_old_indices = old_indices; }
  const PropertyIndexTable& GetOldIndices() const { return m_old_indices; }
  // The property whose row is selected first; -1 for none.
  void SetRowToSelect(int index) { m_row_to_select = index; }

  // -- Controls, for tests
  CShotcretePropertyGrid* Grid() const { return m_grid; }
  CFlatButton* AddButton() const { return m_add; }
  CFlatButton* DeleteButton() const { return m_delete; }
  CFlatButton* OkButton() const { return m_ok; }
  CFlatButton* CancelButton() const { return m_cancel; }

 public slots:
  void accept() override;

 protected:
  bool OnInitDialog() override;

 private:
  void OnAdd();
  void OnDelete();
  // Enabled while at least one whole row is selected.
  void UpdateDeleteButton();
  void FitToGrid();

  CUnitSystem m_units;
  CShotcretePropertyList m_properties;
  PropertyIndexTable m_old_indices;
  int m_row_to_select = -1;

  CShotcretePropertyGrid* m_grid;
  CFlatButton* m_add;
  CFlatButton* m_delete;
  CFlatButton* m_ok = nullptr;
  CFlatButton* m_cancel = nullptr;
};
