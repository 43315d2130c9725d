/*
 * Creates the pressure widgets with their control ids, puts the magnitude's three widgets into a
 * row that the caller adds to its own layout, and moves the typed pressure through two checks in
 * turn.
 */
#include "dialogs/pressure_fields.h"

#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>

#include "foundation/units/unit_system.h"
#include "widgets/control_id.h"
#include "widgets/data_exchange.h"

CPressureFields MakePressureFields(QWidget* parent, const CUnitSystem& units) {
  CPressureFields fields{new QLabel("Pressure:", parent),
                         new QLineEdit(parent),
                         new QLabel(QString::fromStdString(units.GetStressLabel(kUnitFormLong)), parent),
                         new QGroupBox("Force Application", parent),
                         nullptr,
                         nullptr};
  // The radio buttons come after the braces because they need the group box as parent. Sharing
  // that parent makes them exclude each other and no radio button elsewhere in the dialog. Neither
  // is checked here.
  fields.passive = new QRadioButton("Passive", fields.force);
  fields.active = new QRadioButton("Active", fields.force);
  fields.caption->setBuddy(fields.edit);
  SetControlId(fields.edit, 16693);
  SetControlId(fields.units, 16751);
  SetControlId(fields.force, 16774);
  SetControlId(fields.passive, 16112);
  SetControlId(fields.active, 16040);
  auto* radios = new QHBoxLayout(fields.force);
  radios->addWidget(fields.passive);
  radios->addWidget(fields.active);
  return fields;
}

QHBoxLayout* MakePressureRow(const CPressureFields& fields) {
  auto* row = new QHBoxLayout;
  row->addWidget(fields.caption);
  row->addWidget(fields.edit, 1);
  row->addWidget(fields.units);
  return row;
}

bool DDX_Pressure(CDataExchange& exchange, QLineEdit* edit, double& pressure) {
  // The second check runs only if the first passes, so zero is refused before the magnitude is
  // looked at.
  return DDX_DoubleInRange(exchange, edit, pressure, "Pressure (!0)") &&
         DDX_DoubleInRange(exchange, edit, pressure, "Pressure", model_range::kSignedMagnitude);
}
