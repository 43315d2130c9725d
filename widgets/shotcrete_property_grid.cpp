/*
 * Edits a list of shotcrete properties as a table, with the heading in row 0 and the property of
 * index i in row i + 1. FillProperties loads the rows, the user adds, deletes and edits them, and
 * GetProperties checks them and builds a new list. A usage entry for each property runs parallel
 * to the rows and must be added and erased with them; it blocks the deletion of properties in use.
 * Grid rows and columns count the headings, while Qt's items and indexes do not, hence the steps
 * of one between them.
 */
#include "widgets/shotcrete_property_grid.h"

#include <algorithm>
#include <string>

#include <QKeyEvent>
#include <QPainter>

#include "foundation/text/printf_text.h"
#include "foundation/text/text_encoding.h"
#include "foundation/units/unit_system.h"
#include "model/shotcrete_property_list.h"
#include "platform_qt/qt_colour.h"
#include "widgets/colour_cell_popup.h"
#include "widgets/data_exchange.h"
#include "widgets/grid_cell_delegate.h"

namespace {

// The colour word of a colour cell, kept whole (a palette flag included)
// beside the background that shows it.
constexpr int kColourRole = Qt::UserRole + 3;

QString ValueText(double value) { return QString::fromStdString(FormatText("%g", value)); }

// Colour cells show their colour even in a selected row; the selection is
// told by a frame inside the cell.
class CColourCellDelegate : public CGridCellDelegate {
 public:
  CColourCellDelegate(CGridCtrl* grid, int colour_column) : CGridCellDelegate(grid), m_column(colour_column) {}

  void paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const override {
    // The column given is the grid's, which is one more than Qt's.
    if (index.column() + 1 != m_column) {
      CGridCellDelegate::paint(painter, option, index);
      return;
    }
    QStyleOptionViewItem unselected = option;
    // Without the flag the base class draws the cell as an unselected one, so the highlight does
    // not cover the colour.
    unselected.state &= ~QStyle::State_Selected;
    CGridCellDelegate::paint(painter, unselected, index);
    if (!(option.state & QStyle::State_Selected)) return;
    painter->save();
    painter->setPen(QPen(option.palette.color(QPalette::Highlight), 2));
    painter->setBrush(Qt::NoBrush);
    // Drawn 2 pixels in, so that the 2 pixel wide pen stays within the cell.
    painter->drawRect(option.rect.adjusted(2, 2, -2, -2));
    painter->restore();
  }

 private:
  int m_column;
};

}  // namespace

CShotcretePropertyGrid::CShotcretePropertyGrid(QWidget* parent) : CInputGridBase<CGridCtrl>(parent) {
  setItemDelegate(new CColourCellDelegate(this, kColourColumn));
}

CShotcretePropertyGrid::~CShotcretePropertyGrid() = default;

// Metric units in MPa stand in while no unit system is set.
int CShotcretePropertyGrid::UnitSystemType() const {
  return m_units != nullptr ? m_units->GetType() : kUnitsMetricMPa;
}

void CShotcretePropertyGrid::InitColumns() {
  ApplyInputGridSettings(*this);
  const CUnitSystem units(UnitSystemType());
  const auto heading = [](const char* name, const std::string& unit) {
    return QString::fromStdString(std::string(name) + " (" + unit + ")");
  };
  SetGridHeadings(*this, {"Number", "Name ", "Color", heading("Shear Strength", units.GetStrengthLabel(kUnitFormShort)),
               heading("Unit Weight", units.GetUnitWeightLabel(kUnitFormShort)),
               heading("Thickness", units.GetSmallLengthLabel())});
}

// Writes the values as text, but the colour as data of its cell. The colour cell is read-only to
// the text editor, since its colour is picked in a popup.
void CShotcretePropertyGrid::FillRow(int row, const QString& name, COLORREF colour, double shear_strength,
                                     double unit_weight, double thickness) {
  SetItemText(row, kNameColumn, name);
  SetItemFormat(row, kNameColumn, Qt::AlignLeft | Qt::AlignVCenter);
  SetCellColour(row, colour);
  SetItemReadOnly(row, kColourColumn, true);
  const double values[] = {shear_strength, unit_weight, thickness};
  for (int i = 0; i < 3; ++i) {
    // Relies on the three number columns standing side by side in the order of the array: shear
    // strength, unit weight, thickness.
    SetItemText(row, kShearStrengthColumn + i, ValueText(values[i]));
    SetItemFormat(row, kShearStrengthColumn + i, Qt::AlignCenter);
  }
}

void CShotcretePropertyGrid::FillProperties(const CShotcretePropertyList& properties, const std::vector<int>& usage) {
  // The rows are replaced: an editor left open would write its text over the new row.
  EndOpenEdit(false);
  m_usage = usage;
  // Brings the usage to one entry for each property: missing ones count as unused, surplus ones
  // are dropped.
  m_usage.resize(static_cast<std::size_t>(properties.GetSize()), kUnused);
  // The names that came with the list are remembered, because GetProperties exempts them from its
  // character check.
  m_filled_names.clear();
  for (int i = 0; i < properties.GetSize(); ++i)
    m_filled_names.append(QString::fromStdString(properties.GetProperty(i)->GetName()).trimmed());
  // One row more than there are properties, for the heading.
  SetRowCount(properties.GetSize() + 1);
  for (int i = 0; i < properties.GetSize(); ++i) {
    const CShotcreteProperty& property = *properties.GetProperty(i);
    FillRow(i + 1, QString::fromStdString(property.GetName()), property.GetColour(), property.GetShearStrength(),
            property.GetUnitWeight(), property.GetThickness());
  }
  RenumberGridRows(*this);
  FitToContent();
}

void CShotcretePropertyGrid::AddProperty() {
  const int row = InsertRow(QString::number(GetRowCount()));
  // A property built from the row's index and the unit system supplies the starting name, colour
  // and numbers.
  const CShotcreteProperty property(row - 1, UnitSystemType());
  FillRow(row, QString::fromStdString(property.GetName()), property.GetColour(), property.GetShearStrength(),
          property.GetUnitWeight(), property.GetThickness());
  // Keeps the usage in step with the rows; a new property is not used by anything yet.
  m_usage.push_back(kUnused);
  RenumberGridRows(*this);
  EnsureVisible(row, kNameColumn);
  SetModified(true);
}

// Applies the conditions of DeleteSelectedProperties without its messages. With three properties
// the row count is 4, so two selected rows may go but three may not.
bool CShotcretePropertyGrid::CanDeleteSelectedProperties() const {
  const std::vector<int> rows = GetSelectedRows();
  if (rows.empty() || static_cast<int>(rows.size()) >= GetRowCount() - 1) return false;
  return std::none_of(rows.begin(), rows.end(), [&](int row) { return m_usage[row - 1] != kUnused; });
}

bool CShotcretePropertyGrid::DeleteSelectedProperties() {
  const std::vector<int> rows = GetSelectedRows();
  if (rows.empty()) {
    TellGridMessage("Select a row by clicking on a number in the Layer column");
    return false;
  }
  if (static_cast<int>(rows.size()) >= GetRowCount() - 1) {
    TellGridMessage("Cannot delete selected row because at least one shotcrete property must exist");
    return false;
  }
  // One property in use keeps every selected row.
  for (auto row = rows.rbegin(); row != rows.rend(); ++row) {
    if (m_usage[*row - 1] != kUnused) {
      ReportCellError(*row, kNameColumn, "This property is currently used by shotcrete support layer");
      return false;
    }
  }
  // Erased from the back, so that the indexes still to come stay valid: for rows 2 and 4, index 3
  // goes first and then index 1.
  for (auto row = rows.rbegin(); row != rows.rend(); ++row) m_usage.erase(m_usage.begin() + (*row - 1));
  DeleteGridRows(*this, rows);
  return true;
}

// The range is checked only once the cell has given a number; the label for that check carries the
// name and the permitted range.
bool CShotcretePropertyGrid::ReadValue(int row, int col, const char* name, double& value, bool report) {
  const std::string label = ModelRangeLabel(name, model_range::kMagnitude);
  return GetCellNumber(row, col, value, report) && CheckDoubleRange(value, label.c_str(), report);
}

// Stops at the first row that fails, with a message only if report is set. The rows go into a
// local list, so the caller's list and usage stay untouched unless every row passes.
bool CShotcretePropertyGrid::GetProperties(CShotcretePropertyList& properties, std::vector<int>& usage,
                                           bool report) {
  if (GetRowCount() - 1 < 1) {
    if (report) {
      setFocus(Qt::OtherFocusReason);
      TellGridMessage("Please define at least 1 shotcrete property");
    }
    return false;
  }
  CShotcretePropertyList read;
  // Emptied explicitly, so that the list holds just the rows read below.
  read.SetSize(0);
  QStringList names;
  for (int row = 1; row < GetRowCount(); ++row) {
    // Names are compared as the user reads them, without blanks at the ends.
    const QString name = GetItemText(row, kNameColumn).trimmed();
    const std::string refusal =
        m_filled_names.contains(name) ? std::string() : RefuseCharacterLackingInWindows1252("name", name.toStdString());
    // The first reason that applies wins: an empty name, then one already met in a row above, then
    // a character that cannot be stored. The comparison heeds case, so "Mix" and "mix" are two
    // names.
    const QString name_error = name.isEmpty()          ? QString("Please enter name")
                               : names.contains(name) ? QString("Names must be unique")
                                                      : QString::fromStdString(refusal);
    if (!name_error.isEmpty()) {
      if (report) ReportCellError(row, kNameColumn, name_error);
      return false;
    }
    names.append(name);
    double shear_strength = 0.0;
    double unit_weight = 0.0;
    double thickness = 0.0;
    if (!ReadValue(row, kShearStrengthColumn, "Shear Strength", shear_strength, report) ||
        !ReadValue(row, kUnitWeightColumn, "Unit Weight", unit_weight, report) ||
        !ReadValue(row, kThicknessColumn, "Thickness", thickness, report)) {
      return false;
    }
    // Built in the same way as in AddProperty, then overwritten with what the row shows.
    CShotcreteProperty property(row - 1, UnitSystemType());
    property.SetName(name.toStdString());
    property.SetColour(GetCellColour(row));
    property.SetShearStrength(shear_strength);
    property.SetUnitWeight(unit_weight);
    property.SetThickness(thickness);
    read.Add(property);
  }
  properties = read;
  usage = m_usage;
  return true;
}

// Takes the index of a property, not a row: index 2 selects row 3. An index outside the list
// changes nothing.
void CShotcretePropertyGrid::SelectPropertyRow(int index) {
  const int row = index + 1;
  if (row < 1 || row >= GetRowCount()) return;
  SetSelectedRange({row, kNameColumn, row, kNameColumn});
  SetFocusCell(row, kNameColumn);
  EnsureVisible(row, kNameColumn);
}

// -- Colour cells

COLORREF CShotcretePropertyGrid::GetCellColour(int row) const {
  const QTableWidgetItem* cell = item(row - 1, kColourColumn - 1);
  // A cell without an item reads as 0, which is black.
  return cell != nullptr ? cell->data(kColourRole).value<COLORREF>() : 0;
}

// The data holds the colour GetCellColour reads back, the background only shows it; both are set
// together so that they cannot differ.
void CShotcretePropertyGrid::SetCellColour(int row, COLORREF colour) {
  if (row < 1) return;
  EditItem(row, kColourColumn, [&](QTableWidgetItem& cell) {
    cell.setData(kColourRole, QVariant::fromValue(colour));
    cell.setBackground(ToQColor(colour));
  });
}

bool CShotcretePropertyGrid::IsColourCell(int row, int col) const {
  return col == kColourColumn && row >= 1 && row < GetRowCount();
}

bool CShotcretePropertyGrid::OpenColourCell(int row) {
  // Only one popup can be open at a time, and none opens while the grid is not editable.
  if (!IsColourCell(row, kColourColumn) || m_popup || !IsEditable()) return false;
  SetFocusCell(row, kColourColumn);
  // The popup works on the row it was opened for. Its callback recolours and repaints the cell,
  // while the grid is marked as modified by the colourChosen signal.
  m_popup = new CColourCellPopup(
      GetCellColour(row),
      [this, row](COLORREF colour) {
        SetCellColour(row, colour);
        viewport()->update();
      },
      this);
  connect(m_popup, &CColourCellPopup::colourChosen, this, [this] { SetModified(true); });
  // The closed popup deletes itself later; a click from now on opens another.
  connect(m_popup, &CColourPopup::closed, this, [this] { m_popup = nullptr; });
  const QRect cell = visualRect(model()->index(row - 1, kColourColumn - 1));
  // The bottom of a QRect is its last pixel inside, so one more puts the popup directly below the
  // cell: a cell at 40 with height 20 ends at 59, and the popup starts at 60.
  m_popup->Popup(viewport()->mapToGlobal(cell.bottomLeft() + QPoint(0, 1)));
  return true;
}

void CShotcretePropertyGrid::mousePressEvent(QMouseEvent* event) {
  const QModelIndex index = indexAt(event->position().toPoint());
  // A left click on a colour cell selects just that cell and opens the popup; the base class does
  // not see the press.
  if (event->button() == Qt::LeftButton && index.isValid() && IsColourCell(index.row() + 1, index.column() + 1)) {
    SetSelectedRange({index.row() + 1, index.column() + 1, index.row() + 1, index.column() + 1});
    OpenColourCell(index.row() + 1);
    event->accept();
    return;
  }
  CInputGridBase<CGridCtrl>::mousePressEvent(event);
}

void CShotcretePropertyGrid::keyPressEvent(QKeyEvent* event) {
  const CCellID focus = GetFocusCell();
  // Space does for the focused colour cell what a click does; in other cells it goes to the base
  // class like the remaining keys.
  if (IsColourCell(focus.row, focus.col) && event->key() == Qt::Key_Space) {
    OpenColourCell(focus.row);
    event->accept();
    return;
  }
  CInputGridBase<CGridCtrl>::keyPressEvent(event);
}
