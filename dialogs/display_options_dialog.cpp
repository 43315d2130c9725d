/*
 * Edits a private copy of the display options, m_edit_options, and pushes it to the document after
 * a change. The constructor builds the tabs from the option tables and fills maps from control id
 * to widget, through which the other methods reach the controls. Switches and fonts are written to
 * the copy by their handlers; colours, percentages and decimals travel through DoDataExchange.
 * Both ways meet in RefreshChecks(true), which shows the switches and then calls OnApply to read
 * the controls and update the document. RunDisplayOptions sets options, document and page before
 * it runs the dialog.
 */
#include "dialogs/display_options_dialog.h"

#include <algorithm>

#include <QCheckBox>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <QStackedWidget>
#include <QVBoxLayout>

#include "dialogs/display_options_table.h"
#include "dialogs/set_defaults_dialog.h"
#include "document/document_host.h"
#include "document/teskra_doc.h"
#include "foundation/fonts/font_description.h"
#include "widgets/colour_picker.h"
#include "widgets/combo_items.h"
#include "widgets/control_id.h"
#include "widgets/data_exchange.h"
#include "widgets/dialog_environment.h"
#include "widgets/flat_button.h"
#include "widgets/flat_combo_box.h"
#include "widgets/font_dialog.h"
#include "widgets/guarded_tab_bar.h"
#include "widgets/item_text.h"
#include "widgets/numeric_spin_ctrl.h"

namespace {

constexpr int kMostDecimals = 14;
constexpr int kPercentMinimum = 0;
constexpr int kPercentMaximum = 100;
constexpr int kOkId = 1;
constexpr int kCancelId = 2;
constexpr int kPickerWidth = 60;
constexpr int kNumberEditWidth = 40;

template <typename Widget>
Widget* WithId(Widget* widget, int id) {
  SetControlId(widget, id);
  return widget;
}

// An unknown id gives nullptr. find is used because operator[] would add an entry and cannot be
// called on a const map.
template <typename Map>
auto Lookup(const Map& map, int id) -> typename Map::mapped_type {
  const auto found = map.find(id);
  return found == map.end() ? nullptr : found->second;
}

// An index other than kSideBarFont falls through to the OpenGL font, here and in SetFont, so a
// third font row would need its own branch in both.
void GetFont(const CDisplayOptions& options, int font, CLogFont& face, int& size) {
  if (font == kSideBarFont) options.GetSidebarFont(face, size);
  else options.GetOpenGLFont(face, size);
}

void SetFont(CDisplayOptions& options, int font, const CLogFont& face, int size) {
  if (font == kSideBarFont) options.SetSidebarFont(face, size);
  else options.SetOpenGLFont(face, size);
}

}  // namespace

CDisplayOptionsDialog::CDisplayOptionsDialog(QWidget* parent)
    : CTipsDialog(kTemplateId, parent), m_tabs(new CGuardedTabBar(this)), m_pages(new QStackedWidget(this)) {
  SetContextHelp(true);
  setWindowTitle("Display Options");
  m_registry_defaults.SetDefaults();
  m_registry_defaults.LoadFromRegistry();
  m_tabs->setExpanding(false);
  for (int page = 0; page < kDisplayPageCount; ++page) {
    m_tabs->addTab(DisplayOptionsPageTitle(page));
    m_pages->addWidget(MakePage(page));
  }
  // The guard answers with the result of UpdateData(true), so a percentage outside 0 to 100 makes
  // it answer false.
  m_tabs->SetLeaveGuard([this] { return UpdateData(true); });
  connect(m_tabs, &CGuardedTabBar::tabSelected, this, [this](int index) { OnTabSelected(index); });

  auto* defaults = WithId(new CFlatButton("Defaults...", this), kDisplayDefaultsId);
  auto* apply = WithId(new CFlatButton("Apply", this), kDisplayApplyId);
  auto* ok = WithId(new CFlatButton("OK", this), kOkId);
  auto* cancel = WithId(new CFlatButton("Cancel", this), kCancelId);
  ok->setDefault(true);
  connect(defaults, &QAbstractButton::clicked, this, [this] { OnDefaults(); });
  connect(apply, &QAbstractButton::clicked, this, [this] { OnApply(); });
  connect(ok, &QAbstractButton::clicked, this, &QDialog::accept);
  connect(cancel, &QAbstractButton::clicked, this, &QDialog::reject);
  for (CFlatButton* button : {defaults, apply, ok, cancel}) m_buttons[GetControlId(button)] = button;

  auto* buttons = new QHBoxLayout;
  buttons->addWidget(defaults);
  buttons->addStretch(1);
  for (CFlatButton* button : {apply, ok, cancel}) buttons->addWidget(button);
  auto* layout = new QVBoxLayout(this);
  layout->addWidget(m_tabs);
  layout->addWidget(m_pages);
  layout->addLayout(buttons);
}

QWidget* CDisplayOptionsDialog::MakePage(int page) {
  auto* widget = new QWidget(m_pages);
  auto* row = new QHBoxLayout(widget);
  QVBoxLayout* columns[2] = {new QVBoxLayout, new QVBoxLayout};
  const auto groups = DisplayOptionsGroups();
  for (std::size_t group = 0; group < groups.size(); ++group) {
    // A group's position in the table is its number, which the rows refer to, so the loop counts
    // through the groups of other pages too.
    if (groups[group].page != page) continue;
    auto* box = new QGroupBox(groups[group].title, widget);
    AddGroupRows(static_cast<int>(group), box);
    columns[groups[group].column]->addWidget(box);
  }
  for (QVBoxLayout* column : columns) {
    column->addStretch(1);
    row->addLayout(column);
  }
  return widget;
}

void CDisplayOptionsDialog::AddGroupRows(int group, QGroupBox* box) {
  auto* form = new QFormLayout(box);
  for (const CDisplayCheckRow& row : DisplayCheckRows()) {
    if (row.group != group) continue;
    QAbstractButton* button = row.radio ? static_cast<QAbstractButton*>(new QRadioButton(row.text, box))
                                        : static_cast<QAbstractButton*>(new QCheckBox(row.text, box));
    SetControlId(button, row.id);
    // The row can be captured by reference because it lives in a table with static storage.
    // clicked is emitted for a user's click but not for setChecked, so RefreshChecks does not call
    // back into this handler.
    connect(button, &QAbstractButton::clicked, this, [this, &row] { OnCheckClicked(row); });
    m_checks[row.id] = button;
    form->addRow(button);
  }
  for (const CDisplayColourRow& row : DisplayColourRows()) {
    if (row.group != group) continue;
    auto* picker = WithId(new CColourPicker(box), row.id);
    picker->setFixedWidth(kPickerWidth);
    connect(picker, &CColourPicker::colourChanged, this, [this] { RefreshChecks(true); });
    m_pickers[row.id] = picker;
    m_labels[row.id] = new QLabel(row.label, box);
    form->addRow(m_labels[row.id], picker);
  }
  for (const CDisplaySpinRow& row : DisplaySpinRows()) {
    if (row.group != group) continue;
    auto* edit = WithId(new QLineEdit(box), row.edit_id);
    edit->setFixedWidth(kNumberEditWidth);
    auto* spin = WithId(new CNumericSpinCtrl(box), row.spin_id);
    spin->Setup(row.spin_minimum, row.spin_maximum, row.spin_step, edit, "%.0f");
    connect(spin, &CNumericSpinCtrl::deltaPos, this, [this] { RefreshChecks(true); });
    // Both maps use the edit's id as the key; Spin() therefore expects the edit id, not the spin
    // id.
    m_spin_edits[row.edit_id] = edit;
    m_spins[row.edit_id] = spin;
    auto* line = new QHBoxLayout;
    line->addWidget(edit);
    line->addWidget(spin);
    line->addWidget(new QLabel(row.suffix, box));
    line->addStretch(1);
    form->addRow(row.label, line);
  }
  if (group == kDisplayDecimalGroup) {
    for (const CDisplayDecimalRow& row : DisplayDecimalRows()) {
      auto* list = WithId(new CCJFlatComboBox(box), row.id);
      // The list must run from 0 in steps of 1, because DoDataExchange takes the index of the
      // chosen line as the number of decimals.
      FillComboWithIntegers(list, 0, kMostDecimals, 0, 1);
      connect(list, &QComboBox::activated, this, [this] { RefreshChecks(true); });
      m_decimals[row.id] = list;
      form->addRow(row.label, list);
    }
  }
  if (group == kDisplayFontGroup) {
    for (int font = 0; font < static_cast<int>(DisplayFontRows().size()); ++font) {
      const CDisplayFontRow& row = DisplayFontRows()[static_cast<std::size_t>(font)];
      auto* description = WithId(new QLabel(box), row.description_id);
      auto* button = WithId(new CFlatButton("...", box), row.button_id);
      // font is captured by value, since the loop variable is gone when the button is clicked.
      connect(button, &QAbstractButton::clicked, this, [this, font] { OnFontButton(font); });
      m_labels[row.description_id] = description;
      m_buttons[row.button_id] = button;
      auto* line = new QHBoxLayout;
      line->addWidget(description, 1);
      line->addWidget(button);
      form->addRow(row.label, line);
    }
  }
}

QAbstractButton* CDisplayOptionsDialog::CheckBox(int id) const { return Lookup(m_checks, id); }
CColourPicker* CDisplayOptionsDialog::Picker(int id) const { return Lookup(m_pickers, id); }
CCJFlatComboBox* CDisplayOptionsDialog::DecimalList(int id) const { return Lookup(m_decimals, id); }
QLineEdit* CDisplayOptionsDialog::SpinEdit(int edit_id) const { return Lookup(m_spin_edits, edit_id); }
CNumericSpinCtrl* CDisplayOptionsDialog::Spin(int edit_id) const { return Lookup(m_spins, edit_id); }
QLabel* CDisplayOptionsDialog::Label(int id) const { return Lookup(m_labels, id); }
QAbstractButton* CDisplayOptionsDialog::Button(int id) const { return Lookup(m_buttons, id); }

bool CDisplayOptionsDialog::OnInitDialog() {
  CTipsDialog::OnInitDialog();
  RefreshColourPickers();
  // The page comes from outside, so it is brought into range: with five pages, 7 becomes 4 and -1
  // becomes 0.
  m_page = std::clamp(m_page, 0, kDisplayPageCount - 1);
  m_tabs->SelectTabQuietly(m_page);
  m_pages->setCurrentIndex(m_page);
  ShowOptimizationSwitch();
  ShowJointLabels();
  // Nothing has been edited yet, so the switches are shown without applying anything.
  RefreshChecks(false);
  ToolTips().AddToolForItem(16064, "Only used if you have defined more than 3 joints");
  return true;
}

// Check boxes and radio buttons are written by RefreshChecks and read by
// their click handlers; the rest goes through here.
bool CDisplayOptionsDialog::DoDataExchange(CDataExchange& exchange) {
  const bool saving = exchange.m_bSaveAndValidate;
  for (const CDisplayColourRow& row : DisplayColourRows()) {
    // row.colour returns a reference into m_edit_options, so one accessor serves both directions.
    COLORREF& colour = row.colour(m_edit_options);
    if (saving) colour = m_pickers[row.id]->GetColour();
    else m_pickers[row.id]->SetColour(colour);
  }
  for (const CDisplaySpinRow& row : DisplaySpinRows()) {
    if (!DDX_IntInRange(exchange, m_spin_edits[row.edit_id], m_edit_options.*row.field, kPercentMinimum,
                        kPercentMaximum)) {
      // Ends the exchange at the first bad number. The colours have been stored in m_edit_options
      // by then, but OnApply returns without passing them to the document.
      return false;
    }
  }
  for (const CDisplayDecimalRow& row : DisplayDecimalRows()) {
    CCJFlatComboBox* list = m_decimals[row.id];
    int& decimals = m_edit_options.m_decimal_places.GetDecimalsRef(row.quantity);
    // A value outside 0 to 14 shows as no selection, and no selection leaves the value alone when
    // saving: 20 decimals stay 20 until a line is chosen.
    if (!saving) list->setCurrentIndex(decimals >= 0 && decimals <= kMostDecimals ? decimals : -1);
    else if (list->currentIndex() >= 0) decimals = list->currentIndex();
  }
  return true;
}

bool CDisplayOptionsDialog::OnApply() {
  if (!UpdateData(true)) return false;
  if (m_document != nullptr) m_document->ApplyDisplayOptions(m_edit_options);
  return true;
}

void CDisplayOptionsDialog::OnCheckClicked(const CDisplayCheckRow& row) {
  // The new state comes from the options and not from the button: a check box flips what is
  // stored, while a radio button sets true each time, so clicking the chosen one again keeps it.
  row.access.set(m_edit_options, row.radio || !row.access.get(m_edit_options));
  RefreshChecks(true);
}

void CDisplayOptionsDialog::RefreshChecks(bool apply) {
  // The whole table is shown again, because one setter can change what another row reads: choosing
  // Equal Area makes Equal Angle read as off.
  for (const CDisplayCheckRow& row : DisplayCheckRows()) m_checks[row.id]->setChecked(row.access.get(m_edit_options));
  const bool border = m_edit_options.m_ends_support_legend_border != 0;
  m_pickers[kDisplayLegendFillId]->setEnabled(border);
  m_labels[kDisplayLegendFillId]->setEnabled(border);
  for (int font = 0; font < static_cast<int>(DisplayFontRows().size()); ++font) {
    CLogFont face;
    int size = 0;
    GetFont(m_edit_options, font, face, size);
    SetDlgItemTextIfChanged(m_labels[DisplayFontRows()[static_cast<std::size_t>(font)].description_id],
                            QString::fromStdString(FormatFontDescription(face, size)));
  }
  if (apply) OnApply();
}

void CDisplayOptionsDialog::RefreshColourPickers() {
  for (const CDisplayColourRow& row : DisplayColourRows()) {
    // Rows with default_from_edit offer the colour held in the edited options at this moment, the
    // others the registry default.
    CDisplayOptions& source = row.default_from_edit ? m_edit_options : m_registry_defaults;
    m_pickers[row.id]->SetDefaultColour(row.colour(source));
  }
}

// Each joint colour is labelled with the joint it colours: "J" and the
// joint selected as A, B or C, with its orientation.
void CDisplayOptionsDialog::ShowJointLabels() {
  if (m_document == nullptr) return;
  const std::string format = m_edit_options.m_decimal_places.GetFormat(kQuantityOrientation);
  // slot counts only the joint colour rows, so their order in the table decides which joint names
  // which row: the first row gets slot 0, the third slot 2.
  int slot = 0;
  for (const CDisplayColourRow& row : DisplayColourRows()) {
    if (row.group != kDisplayJointColourGroup) continue;
    m_labels[row.id]->setText(
        QString::fromStdString(m_document->GetJointSetList().FormatJointLabel("J", slot++, format)));
  }
}

void CDisplayOptionsDialog::ShowOptimizationSwitch() {
  m_checks[kDisplayShowOptimizationId]->setVisible(m_show_optimization);
}

void CDisplayOptionsDialog::OnTabSelected(int index) {
  m_pages->setCurrentIndex(index);
  // Kept so that GetPage can tell RunDisplayOptions which page to remember.
  m_page = index;
  ShowOptimizationSwitch();
}

void CDisplayOptionsDialog::OnFontButton(int font) {
  CLogFont face;
  int size = 0;
  GetFont(m_edit_options, font, face, size);
  if (!ChooseFontDialog(this, face, size)) return;
  SetFont(m_edit_options, font, face, size);
  RefreshChecks(true);
}

// The registry defaults are written whatever the dialog ends with.
void CDisplayOptionsDialog::OnDefaults() {
  // Typed values are read first; while one is invalid, the question is not asked.
  if (!UpdateData(true)) return;
  CSetDefaultsDialog ask(this, this);
  if (RunModal(ask) != QDialog::Accepted) return;
  if (ask.GetRestoreDefaults()) {
    m_edit_options.SetDefaults();
    // Must come before RefreshChecks(true): that ends in OnApply, which reads colours, percentages
    // and decimals back from the controls and would overwrite the restored defaults with the old
    // values.
    UpdateData(false);
    RefreshChecks(true);
  } else {
    OnApply();
  }
  m_edit_options.SaveToRegistry();
  // Keeps the defaults in memory equal to what was just saved, so the pickers refreshed next offer
  // the new default colours.
  m_registry_defaults = m_edit_options;
  RefreshColourPickers();
}

bool RunDisplayOptions(CTeskraDoc& document, QWidget* parent) {
  // A copy is needed, since the dialog changes the document's options while it is open and Cancel
  // has to bring these back.
  const CDisplayOptions saved = document.GetDisplayOptions();
  CDisplayOptionsDialog dialog(parent);
  dialog.SetOptions(saved);
  dialog.SetDocument(&document);
  dialog.SetPage(document.GetSupportDefaults().last_display_options_page);
  dialog.SetShowOptimization(document.GetHost().HasDeveloperFeatures());
  const bool ok = RunModal(dialog) == QDialog::Accepted;
  document.GetSupportDefaults().last_display_options_page = dialog.GetPage();
  document.ApplyDisplayOptions(ok ? dialog.GetOptions() : saved);
  return ok;
}
