/*
 * Edits whether the drawing grid shows, its spacing, its line style and its colour. DoDataExchange
 * moves the box, the spacings and the colour between controls and members in both directions. The
 * style takes another path: a click on a radio button writes m_style at once, and OnInitDialog
 * checks the button that matches it. kStyleControls links each style value to its button.
 */
#include "dialogs/grid_options_dialog.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <QVBoxLayout>

#include "dialogs/dialog_icons.h"
#include "dialogs/ok_cancel_buttons.h"
#include "drawing/vtr_grid.h"
#include "widgets/colour_picker.h"
#include "widgets/control_id.h"
#include "widgets/data_exchange.h"

namespace {

// The ranges the checks read from the labels; the labels are not shown. A
// spacing of 0 would never step on to the next grid line.
constexpr const char* kHorizontalRange = "Horizontal spacing [0.001,100000]";
constexpr const char* kVerticalRange = "Vertical spacing [0.001,100000]";

struct StyleControl {
  int style;
  int id;
  const char* name;
};

// MakeStyleGroup and OnInitDialog both loop over this table, so a style added here gets its
// button, its icon and its checked state together.
constexpr StyleControl kStyleControls[] = {
    {kGridLines, 16086, "Grid Lines"},
    {kGridDots, 16270, "Grid Dots"},
    {kGridCrosses, 16271, "Small Crosses"},
};

QLineEdit* SpacingEdit(int id, QWidget* parent) {
  auto* edit = new QLineEdit(parent);
  SetControlId(edit, id);
  return edit;
}

}  // namespace

CGridOptionsDialog::CGridOptionsDialog(QWidget* parent)
    : CTipsDialog(kTemplateId, parent),
      m_show_box(new QCheckBox("&Show", this)),
      m_x_edit(SpacingEdit(16263, this)),
      m_y_edit(SpacingEdit(16265, this)),
      m_styles(new QButtonGroup(this)),
      m_picker(new CColourPicker(this)) {
  SetContextHelp(true);
  setWindowTitle("Grid Options");
  SetControlId(m_show_box, 16363);
  SetControlId(m_picker, 16264);
  m_picker->setText("Change...");

  auto* show_group = new QGroupBox("Show Grid", this);
  (new QVBoxLayout(show_group))->addWidget(m_show_box);
  auto* spacing_group = new QGroupBox("Spacing", this);
  auto* spacing = new QFormLayout(spacing_group);
  spacing->addRow("&Horizontal:", m_x_edit);
  spacing->addRow("&Vertical:", m_y_edit);

  auto* layout = new QVBoxLayout(this);
  layout->addWidget(show_group);
  layout->addWidget(spacing_group);
  // The group takes in m_picker and fills m_styles, so both must exist before this call.
  layout->addWidget(MakeStyleGroup());
  const COkCancelButtons buttons = MakeOkCancelButtons(*this);
  m_ok = buttons.ok;
  m_cancel = buttons.cancel;
  layout->addLayout(buttons.row);
  // The id is the style value given to addButton. idClicked comes from a user's click, so the
  // setChecked calls in OnInitDialog do not write back to m_style.
  connect(m_styles, &QButtonGroup::idClicked, this, [this](int style) { m_style = style; });
}

QWidget* CGridOptionsDialog::MakeStyleGroup() {
  auto* group = new QGroupBox("S&tyle and Color", this);
  auto* layout = new QVBoxLayout(group);
  auto* styles = new QHBoxLayout;
  for (const StyleControl& control : kStyleControls) {
    // The picture stands for the style, as on the grid itself.
    auto* button = new QRadioButton(group);
    button->setAccessibleName(control.name);
    button->setToolTip(control.name);
    SetControlId(button, control.id);
    m_styles->addButton(button, control.style);
    styles->addWidget(button);
  }
  styles->addStretch(1);
  layout->addLayout(styles);
  auto* colour = new QHBoxLayout;
  auto* label = new QLabel("&Color:", group);
  // Makes the label's Alt+C shortcut move the focus to the picker.
  label->setBuddy(m_picker);
  colour->addWidget(label);
  colour->addWidget(m_picker);
  colour->addStretch(1);
  layout->addLayout(colour);
  return group;
}

QRadioButton* CGridOptionsDialog::StyleButton(int style) const {
  // Gives null for a style that has no button. OnInitDialog asks for styles from the table alone,
  // so it can use the result directly.
  return qobject_cast<QRadioButton*>(m_styles->button(style));
}

bool CGridOptionsDialog::OnInitDialog() {
  CTipsDialog::OnInitDialog();
  for (const StyleControl& control : kStyleControls) {
    QRadioButton* button = StyleButton(control.style);
    button->setIcon(GridStyleIcon(control.style));
    button->setIconSize(QSize(32, 32));
    // The group is exclusive, so checking one button clears the others. If m_style matches no row
    // of the table, no button becomes checked.
    button->setChecked(m_style == control.style);
  }
  m_picker->setText(QString());
  m_picker->SetDefaultText("Default");
  m_picker->SetDefaultColour(0);
  return true;
}

bool CGridOptionsDialog::DoDataExchange(CDataExchange& exchange) {
  // The first refused value ends the exchange: a horizontal spacing of 0 stops it before the
  // vertical spacing is read, and the colour below keeps its old value.
  if (!DDX_DoubleInRange(exchange, m_x_edit, m_spacingX, kHorizontalRange) ||
      !DDX_DoubleInRange(exchange, m_y_edit, m_spacingY, kVerticalRange) ||
      !DDX_Check(exchange, m_show_box, m_show)) {
    return false;
  }
  // The picker has no exchange helper of its own here, so the direction is tested by hand: true
  // means from the controls into the members.
  if (exchange.m_bSaveAndValidate) m_colour = m_picker->GetColour();
  else m_picker->SetColour(m_colour);
  return true;
}
