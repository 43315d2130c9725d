/*
 * Lets the user edit the settings of a stereonet DXF export in a modal dialog. The constructor
 * builds the controls, and EditProperties runs the dialog over its parent window. DoDataExchange
 * moves the values between the controls and m_settings, the dialog's own copy, in the direction
 * given by the exchange's save flag. The layer name has its own exchange step because it is
 * trimmed and must not be empty.
 */
#include "dialogs/dxf_properties_dialog.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QVBoxLayout>

#include "dialogs/ok_cancel_buttons.h"
#include "platform/prompts.h"
#include "widgets/control_id.h"
#include "widgets/data_exchange.h"
#include "widgets/dialog_environment.h"

namespace {

// The ranges the checks read (the writer's, IsValidStereonetRadius and
// IsValidStereonetCentre); the labels shown are the dialog's own.
constexpr const char* kRadiusRange = "Stereonet Radius [1e-100,1e300]";
// The limits in brackets are part of the check, so editing this text changes which values are
// accepted.
constexpr const char* kCentreXRange = "Centre X [-1e300,1e300]";
constexpr const char* kCentreYRange = "Centre Y [-1e300,1e300]";
constexpr const char* kCentreZRange = "Centre Z [-1e300,1e300]";

QLineEdit* MakeEdit(QWidget* parent, int id) {
  auto* edit = new QLineEdit(parent);
  SetControlId(edit, id);
  return edit;
}

QCheckBox* MakeBox(const char* text, QWidget* parent, int id) {
  auto* box = new QCheckBox(text, parent);
  SetControlId(box, id);
  return box;
}

// The label takes its parent from the buddy, so the buddy must already sit in its final container.
// The ampersand in the text gives an Alt shortcut that moves the focus to the buddy.
QLabel* BuddyLabel(const char* text, QWidget* buddy) {
  auto* label = new QLabel(text, buddy->parentWidget());
  label->setBuddy(buddy);
  return label;
}

}  // namespace

// Each control starts as a child of the dialog. The two group builders later move theirs into a
// group box, while the layer edit stays directly in the dialog.
CDxfPropertiesDlg::CDxfPropertiesDlg(const CStereonetDxfSettings& settings, QWidget* parent)
    : CTipsDialog(kTemplateId, parent),
      m_settings(settings),
      m_layer(MakeEdit(this, 1199)),
      m_x(MakeEdit(this, 2340)),
      m_y(MakeEdit(this, 2345)),
      m_z(MakeEdit(this, 2348)),
      m_radius(MakeEdit(this, 1198)),
      m_black_text_white(MakeBox("&Black Text Changed to White", this, 1261)),
      m_all_white(MakeBox("&Draw All Entities using White", this, 1257)),
      m_colour_layers(MakeBox("&Use Multiple Layers According to Entity Color", this, 1255)),
      m_border(MakeBox("&Add Border", this, 1254)),
      m_title(MakeBox("Add &Title", this, 1258)) {
  setWindowTitle("DXF File Properties");
  auto* layout = new QVBoxLayout(this);
  auto* layer_row = new QHBoxLayout;
  layer_row->addWidget(BuddyLabel("&Layer Name:", m_layer));
  layer_row->addWidget(m_layer, 1);
  layout->addLayout(layer_row);
  layout->addWidget(MakeLocationGroup());
  layout->addWidget(MakeOptionsGroup());
  const COkCancelButtons buttons = MakeOkCancelButtons(*this);
  m_ok = buttons.ok;
  m_cancel = buttons.cancel;
  layout->addLayout(buttons.row);
}

QWidget* CDxfPropertiesDlg::MakeLocationGroup() {
  auto* group = new QGroupBox("Global Stereonet Location and Dimensions", this);
  auto* grid = new QGridLayout(group);
  grid->addWidget(new QLabel("Centre Coordinates:", group), 0, 0, 1, 6);
  // Row 1 fills six columns with a label and an edit for each axis: X in 0 and 1, Y in 2 and 3, Z
  // in 4 and 5. The heading above spans all six, and the radius row splits them three and three.
  int column = 0;
  for (auto [text, edit] : {std::pair{"&X:", m_x}, std::pair{"&Y:", m_y}, std::pair{"&Z:", m_z}}) {
    // Moved first, because BuddyLabel reads the edit's parent to place the label.
    edit->setParent(group);
    grid->addWidget(BuddyLabel(text, edit), 1, column++);
    grid->addWidget(edit, 1, column++);
  }
  m_radius->setParent(group);
  grid->addWidget(BuddyLabel("&Stereonet Radius:", m_radius), 2, 0, 1, 3);
  grid->addWidget(m_radius, 2, 3, 1, 3);
  return group;
}

QWidget* CDxfPropertiesDlg::MakeOptionsGroup() {
  auto* group = new QGroupBox("Options", this);
  auto* column = new QVBoxLayout(group);
  for (QCheckBox* box : {m_black_text_white, m_all_white, m_colour_layers, m_border, m_title}) {
    box->setParent(group);
    column->addWidget(box);
  }
  return group;
}

bool CDxfPropertiesDlg::ExchangeLayerName(CDataExchange& exchange) {
  if (exchange.Failed()) return false;
  exchange.PrepareEditCtrl(m_layer);
  if (!exchange.m_bSaveAndValidate) {
    m_layer->setText(QString::fromStdString(m_settings.layer_name));
    return true;
  }
  // Blanks around the name are dropped before the test, so " NET " is stored as "NET" and a name
  // of spaces alone counts as empty.
  const std::string typed = m_layer->text().trimmed().toStdString();
  if (typed.empty()) {
    teskra::platform::MessageRequest request;
    request.text = kMessageNoLayer;
    request.icon = teskra::platform::MessageIcon::Warning;
    GetDialogPrompts().ShowMessage(request);
    // The stored name stays as it was, since the assignment below is not reached.
    return exchange.Fail();
  }
  m_settings.layer_name = typed;
  return true;
}

// The steps are joined by &&, so the first failure skips the rest. Steps before it may already
// have written to m_settings: a valid new layer name is kept there even if Centre X then fails.
// This touches only the dialog's copy.
bool CDxfPropertiesDlg::DoDataExchange(CDataExchange& exchange) {
  return ExchangeLayerName(exchange) && DDX_DoubleInRange(exchange, m_x, m_settings.centre_x, kCentreXRange) &&
         DDX_DoubleInRange(exchange, m_y, m_settings.centre_y, kCentreYRange) &&
         DDX_DoubleInRange(exchange, m_z, m_settings.centre_z, kCentreZRange) &&
         DDX_DoubleInRange(exchange, m_radius, m_settings.radius, kRadiusRange) &&
         DDX_Check(exchange, m_black_text_white, m_settings.black_text_white) &&
         DDX_Check(exchange, m_all_white, m_settings.all_white) &&
         DDX_Check(exchange, m_colour_layers, m_settings.colour_layers) &&
         DDX_Check(exchange, m_border, m_settings.add_border) && DDX_Check(exchange, m_title, m_settings.add_title);
}

// The result is written back in one assignment after OK, so the caller sees either all the edits
// or none of them.
bool CDxfPropertiesPrompt::EditProperties(CStereonetDxfSettings& settings) {
  CDxfPropertiesDlg dialog(settings, m_parent);
  if (RunModal(dialog) != QDialog::Accepted) return false;
  settings = dialog.GetSettings();
  return true;
}
