#pragma once

#include <string>

#include <QIcon>
#include <QList>
#include <QString>

class CBoltPropertyList;
class CFlatButton;
class CFlatComboBoxEx;
class CNumericSpinCtrl;
class CShotcretePropertyList;
class CTeskraDoc;
class QGridLayout;
class QGroupBox;
class QHBoxLayout;
class QLineEdit;
class QWidget;

// Pieces the support dialogs share: property lists with their colour
// swatches, numeric fields with their arrows, the apex-height note and the
// button row.

// One 16 x 16 swatch and one name per property, in list order.
void FillPropertyCombo(CFlatComboBoxEx& combo, QList<QIcon>& images, const CBoltPropertyList& properties);
void FillPropertyCombo(CFlatComboBoxEx& combo, QList<QIcon>& images, const CShotcretePropertyList& properties);
// An index that names no item of the list becomes 0.
int ValidPropertyIndex(int index, int count);

// A numeric edit with its arrows, stepping by `step` from `minimum` to
// `maximum` and shown as "%.1f"; the edit and the arrows get their ids.
struct CSpinField {
  QLineEdit* edit;
  CNumericSpinCtrl* spin;
};
CSpinField MakeSpinField(QWidget* parent, int edit_id, int spin_id);
void SetUpSpin(const CSpinField& field, double minimum, double maximum, double step);
// The field in a row of the grid: its label, the edit, the arrows and an
// optional unit text after them.
void AddFieldRow(QGridLayout& grid, int row, const QString& label, const CSpinField& field,
                 const QString& unit = {});

// A wedge height in the model's length decimals and unit; "not computed"
// while nothing limits it (the largest double: no scale-wedge group).
std::string FormatApexHeight(const CTeskraDoc& document, double height);
// Whether an apex height is a value worth a line of its own: above the
// smallest positive float and below the "not computed" mark.
bool IsApexHeightKnown(double height);

// A group box around one control; an empty title draws a plain frame.
QGroupBox* MakeGroup(QWidget* parent, const QString& title, QWidget* content);

// A message with an OK button and no icon.
void ShowDialogMessage(const std::string& text);

// A push button of the dialog with its template id.
CFlatButton* MakeDialogButton(QWidget* parent, const QString& text, int id);
// Adjust (when given), Apply, OK and Cancel, right-aligned; OK is the default.
QHBoxLayout* MakeButtonRow(CFlatButton* adjust, CFlatButton* apply, CFlatButton* ok, CFlatButton* cancel);
