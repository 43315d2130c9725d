#pragma once

#include <vector>

#include <QPointer>
#include <QStringList>

#include "platform/colour_ref.h"
#include "widgets/colour_cell_popup.h"
#include "widgets/grid_ctrl.h"
#include "widgets/input_grid_base.h"

class CShotcretePropertyList;
class CUnitSystem;

// The shotcrete property table of the support dialogs: per property its
// number, name, colour (a cell of that colour, changed in a colour popup),
// shear strength, unit weight and thickness. Beside the rows it keeps which
// properties a shotcrete layer uses (-1: none), so that those rows cannot be
// deleted and the list can be handed back in the new order.
class CShotcretePropertyGrid : public CInputGridBase<CGridCtrl> {
  Q_OBJECT

 public:
  static constexpr int kNameColumn = 1;
  static constexpr int kColourColumn = 2;
  static constexpr int kShearStrengthColumn = 3;
  static constexpr int kUnitWeightColumn = 4;
  static constexpr int kThicknessColumn = 5;
  static constexpr int kUnused = -1;

  explicit CShotcretePropertyGrid(QWidget* parent = nullptr);
  ~CShotcretePropertyGrid() override;

  // The document's unit system, for the headings and new rows; not owned.
  void SetUnitSystem(const CUnitSystem* units) { m_units = units; }

  void InitColumns();
  void FillProperties(const CShotcretePropertyList& properties, const std::vector<int>& usage);
  // A default property named after its row, used by no layer.
  void AddProperty();
  // Deletes the whole rows selected, unless one is used by a layer or none
  // would be left (told in a message); true when it did.
  bool DeleteSelectedProperties();
  // The same test without messages.
  bool CanDeleteSelectedProperties() const;
  // Replaces the properties and the usage list when every row is good; the
  // first bad row ends the read, reported when asked.
  bool GetProperties(CShotcretePropertyList& properties, std::vector<int>& usage, bool report);
  // Focus on the name of property `index` (from 0), brought into view.
  void SelectPropertyRow(int index);

  // -- Colour cells
  COLORREF GetCellColour(int row) const;
  void SetCellColour(int row, COLORREF colour);
  // Opens the colour popup of a data row's colour cell under it.
  bool OpenColourCell(int row);
  // The popup while it is open, null otherwise.
  CColourCellPopup* ColourPopup() const { return m_popup; }

 protected:
  bool AcceptsPaste(int col) const override { return col != kNameColumn && col != kColourColumn; }
  int StretchColumn() const override { return kNameColumn; }
  void mousePressEvent(QMouseEvent* event) override;
  void keyPressEvent(QKeyEvent* event) override;

 private:
  void FillRow(int row, const QString& name, COLORREF colour, double shear_strength, double unit_weight,
               double thickness);
  int UnitSystemType() const;
  bool IsColourCell(int row, int col) const;
  // The cell's number within the magnitudes the model file keeps; `name`
  // heads the range message.
  bool ReadValue(int row, int col, const char* name, double& value, bool report);

  std::vector<int> m_usage;
  // The names as filled: a name read from a model file may hold characters
  // that a typed name may not.
  QStringList m_filled_names;
  const CUnitSystem* m_units = nullptr;
  QPointer<CColourCellPopup> m_popup;
};
