#pragma once

class CDataExchange;
class CUnitSystem;
class QGroupBox;
class QHBoxLayout;
class QLabel;
class QLineEdit;
class QRadioButton;
class QWidget;

// The fields every support pressure dialog shows: the magnitude with its
// stress unit, and how the force is applied.
struct CPressureFields {
  QLabel* caption;   // "Pressure:"
  QLineEdit* edit;   // 16693
  QLabel* units;     // 16751, the stress unit in long form
  QGroupBox* force;  // "Force Application"
  QRadioButton* passive;
  QRadioButton* active;
};

CPressureFields MakePressureFields(QWidget* parent, const CUnitSystem& units);
// The magnitude's row: caption, edit and units.
QHBoxLayout* MakePressureRow(const CPressureFields& fields);

// The pressure typed in the edit: anything but zero ("Pressure (!0)"),
// within the magnitudes the model file keeps ("Pressure [-1e9,1e9]").
bool DDX_Pressure(CDataExchange& exchange, QLineEdit* edit, double& pressure);
