/*
 * Edits the limits that wedges are scaled down to, for one wedge or for all, and applies them to
 * the document while the dialog is open. m_working holds the entries of every wedge, m_saved their
 * state at opening, and the row widgets only the entries of m_shown_item. ReadRows takes the
 * widgets into m_working, ApplyToDocument passes that on and takes back the updated settings, and
 * RefreshRows fills the widgets again. The rows have to be read before another wedge is shown, or
 * what was typed is lost. Cancel applies m_saved once more, since Apply has already changed the
 * document.
 */
#include "dialogs/scale_wedges_dialog.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QVBoxLayout>

#include <string>
#include <vector>

#include "document/scene/wedges_entity.h"
#include "document/teskra_doc.h"
#include "document/wedge_selection.h"
#include "engine/scale_limits.h"
#include "foundation/settings/decimal_places.h"
#include "foundation/units/unit_system.h"
#include "model/scale_data_type.h"
#include "widgets/control_id.h"
#include "widgets/dialog_messages.h"
#include "widgets/flat_button.h"
#include "widgets/wedge_image_combo.h"
#include "widgets/window_numbers.h"

namespace {

// Limits are shown with every digit they hold, so that opening the dialog
// and pressing OK reads back exactly what was stored. A row switched off
// shows the wedge's present value instead, as short as the current-value
// column shows it: nothing reads it back.
constexpr const char* kScalingFormat = "%.15g";
constexpr const char* kCurrentFormat = "%g";
// Column widths: wide enough for a joint's label and for a limit's 15 digits.
constexpr int kCaptionWidth = 170;
constexpr int kValueWidth = 140;
constexpr int kUnitWidth = 50;

enum class Unit { kLength, kVolume, kForce, kArea };

// One row of the template: its controls' ids, its caption (null: a joint's
// or the out-of-plane label, given at run time) and its unit.
struct RowLayout {
  int box_id;
  int current_id;
  int scaling_id;
  int unit_id;
  const char* caption;
  Unit unit;
};

// The order is binding: a row's index gives its scale data type through RowType, its place in
// kGroups and, for rows 0 to 5, its joint. Moving a line would make a row edit another entry.
constexpr RowLayout kRowLayouts[CScaleWedgesDialog::kRowCount] = {
    {16652, 16071, 16626, 16060, nullptr, Unit::kLength},   {16653, 16065, 16056, 16062, nullptr, Unit::kLength},
    {16654, 16067, 16058, 16627, nullptr, Unit::kLength},   {16651, 16083, 16628, 16631, nullptr, Unit::kLength},
    {16650, 16085, 16629, 16632, nullptr, Unit::kLength},   {16649, 16087, 16630, 16633, nullptr, Unit::kLength},
    {16648, 16073, 16634, 16637, "Volume:", Unit::kVolume}, {16647, 16075, 16635, 16638, "Weight:", Unit::kForce},
    {16646, 16077, 16636, 16639, "Face Area:", Unit::kArea}, {16645, 16079, 16640, 16642, "Apex Height:", Unit::kLength},
    {16644, 16081, 16641, 16643, nullptr, Unit::kLength},
};
constexpr int kOutOfPlaneRow = 10;

// The groups of rows: first row and count.
const struct {
  const char* title;
  int first;
  // The ranges follow one another, 0 to 2, 3 to 5 and 6 to 10, and so cover the eleven rows above.
  // A row outside them would have widgets but no place in the layout.
  int count;
} kGroups[] = {{"Trace Lengths", 0, 3}, {"Maximum Persistence", 3, 3}, {"Wedge Data", 6, 5}};

// The message after a scaling names each limit a wedge still exceeds, one
// line each under the reason it does; a blank line between the reasons.
const struct {
  // The order here is the order of the paragraphs in the message. A miss with no heading in this
  // table would not be reported.
  ScaleLimitMiss miss;
  const char* heading;
} kMissHeadings[] = {
    {ScaleLimitMiss::kSmallestWedge,
     "Some wedges could not be scaled down to a limit. Each of these is as small as the scaling can make it:"},
    {ScaleLimitMiss::kNotScaled, "Some wedges could not be scaled down to a limit and keep their full size:"},
    {ScaleLimitMiss::kNotApplied,
     "A limit of 0 is not applied, as no wedge can be scaled down to nothing. It does not scale these wedges:"},
};

constexpr const char* kMaximizeTip =
    "turns off ALL scaling, by setting all scaling values to the maximum values\n(un-checks all of the checkboxes)";
constexpr const char* kScalingTip =
    "The program will shrink the wedge so that\nthe wedge properties are less than, or equal to\nthe scaling values";
constexpr const char* kCurrentTip =
    "If 'Wedge to Scale' = 'All Wedges'\nthe maximum value considers all wedges.\nFor example, if:\n"
    "  Wedge 1 Volume = 2.4\n  Wedge 2 Volume = 3.1\n  Wedge 3 Volume = 1.8\nMaximum Volume would be 3.1";
constexpr const char* kWedgeTip =
    "If you enter values for all Wedges AND a single wedge\nthe smaller value will govern. For example, if:\n"
    "  Wedge 1, Volume (scaling value) = 1.2\n  All Wedges, Volume (scaling value) = 2.3\n"
    "Wedge 1 will be <= 1.2 and\nall other wedges will be <=2.3";

// Row 6, the volume, is kFirstScaleDataType + 6. UnreachedLimitLine goes the other way, so the
// types have to run on without gaps in row order.
int RowType(int row) { return kFirstScaleDataType + row; }

// Six digits, as the current values show.
std::string FormatShort(double value) { return QString::asprintf("%g", value).toStdString(); }

QString UnitText(const CUnitSystem* units, Unit unit) {
  if (units == nullptr) return {};
  switch (unit) {
    case Unit::kVolume:
      return QString::fromStdString(units->GetVolumeLabel());
    case Unit::kForce:
      return QString::fromStdString(units->GetLongForceLabel());
    case Unit::kArea:
      return QString::fromStdString(units->GetAreaLabel());
    case Unit::kLength:
      // Length takes the return after the switch. Without a unit system the text stays empty.
      break;
  }
  return QString::fromStdString(units->GetLengthLabel());
}

}  // namespace

CScaleWedgesDialog::CScaleWedgesDialog(CTeskraDoc* document, const CUnitSystem* units, int selection,
                                       const CCommandTable* icons, QWidget* parent)
    : CTipsDialog(kTemplateId, parent),
      m_document(document),
      m_units(units),
      m_initial_selection(selection),
      m_shown_item(selection),
      m_wedge_label(new QLabel("Wedge to Scale:", this)),
      m_wedge_list(new CWedgeImageCombo(icons, this)),
      m_current_head(new QLabel("Current Values", this)),
      m_scaling_head(new QLabel("Scaling\nValues", this)),
      m_maximize(new CFlatButton("Maximize", this)),
      m_apply(new CFlatButton("Apply", this)),
      m_ok(new CFlatButton("OK", this)),
      m_cancel(new CFlatButton("Cancel", this)) {
  SetContextHelp(true);
  setWindowTitle("Scale Wedges");
  if (m_document != nullptr) m_was_modified = m_document->IsModified();
  SetControlId(m_wedge_list, 16625);
  SetControlId(m_maximize, 16055);
  SetControlId(m_apply, 16379);
  for (int row = 0; row < kRowCount; ++row) {
    const RowLayout& row_layout = kRowLayouts[row];
    Row& controls = m_rows[row];
    // Rows without a fixed caption stay blank until OnInitDialog writes the joint and out-of-plane
    // labels.
    controls.box = new QCheckBox(row_layout.caption != nullptr ? row_layout.caption : "", this);
    controls.current = new QLineEdit(this);
    controls.current->setReadOnly(true);
    controls.scaling = new QLineEdit(this);
    controls.current->setFixedWidth(kValueWidth);
    controls.scaling->setFixedWidth(kValueWidth);
    controls.unit = new QLabel(this);
    SetControlId(controls.box, row_layout.box_id);
    SetControlId(controls.current, row_layout.current_id);
    SetControlId(controls.scaling, row_layout.scaling_id);
    SetControlId(controls.unit, row_layout.unit_id);
    // The clicked signal comes from the user alone, not from setChecked, so RefreshRows and
    // OnMaximize set the state of the edits themselves.
    connect(controls.box, &QCheckBox::clicked, this, &CScaleWedgesDialog::OnRowBoxClicked);
  }
  BuildLayout();
  m_ok->setDefault(true);
  connect(m_ok, &QPushButton::clicked, this, &CScaleWedgesDialog::accept);
  connect(m_cancel, &QPushButton::clicked, this, &CScaleWedgesDialog::reject);
  connect(m_apply, &QPushButton::clicked, this, &CScaleWedgesDialog::OnApply);
  connect(m_maximize, &QPushButton::clicked, this, &CScaleWedgesDialog::OnMaximize);
  // The activated signal is likewise sent only for the user's choice. Putting the old wedge back
  // after a refused entry therefore does not start another read.
  connect(m_wedge_list, &QComboBox::activated, this, &CScaleWedgesDialog::OnWedgeChosen);
}

// The column heads stand in the first group's grid, over their columns.
void CScaleWedgesDialog::BuildLayout() {
  auto* top = new QHBoxLayout;
  top->addWidget(m_wedge_label);
  top->addWidget(m_wedge_list, 1);
  auto* layout = new QVBoxLayout(this);
  layout->addLayout(top);
  for (const auto& group : kGroups) {
    auto* box = new QGroupBox(group.title, this);
    auto* grid = new QGridLayout(box);
    int line = 0;
    if (group.first == 0) {
      grid->addWidget(m_current_head, line, 1);
      grid->addWidget(m_scaling_head, line, 2);
      ++line;
    }
    for (int i = 0; i < group.count; ++i, ++line) {
      const Row& row = m_rows[group.first + i];
      grid->addWidget(row.box, line, 0);
      grid->addWidget(row.current, line, 1);
      grid->addWidget(row.scaling, line, 2);
      grid->addWidget(row.unit, line, 3);
    }
    grid->setColumnMinimumWidth(0, kCaptionWidth);
    grid->setColumnMinimumWidth(3, kUnitWidth);
    layout->addWidget(box);
  }
  auto* buttons = new QHBoxLayout;
  buttons->addWidget(m_maximize);
  buttons->addStretch(1);
  for (CFlatButton* button : {m_apply, m_ok, m_cancel}) buttons->addWidget(button);
  layout->addLayout(buttons);
}

void CScaleWedgesDialog::SetJointLabel(int joint, const std::string& label) {
  // An index outside the label array is ignored. A label has to be set before OnInitDialog, which
  // copies it into the boxes.
  if (joint >= 0 && joint < static_cast<int>(m_joint_labels.size())) {
    m_joint_labels[joint] = QString::fromStdString(label);
  }
}

int CScaleWedgesDialog::InfoIndexForItem(int item_data) const {
  // The entry for all wedges is the last one: with 21 entries it has index 20, while a single
  // wedge's item data is its index as it stands.
  return item_data == kWedgeSelectionAll ? m_working.GetSize() - 1 : item_data;
}

bool CScaleWedgesDialog::OnInitDialog() {
  // This copy is what Cancel restores and what OK compares with, so m_working has to be filled
  // before the dialog is initialised.
  m_saved = m_working;
  if (m_document != nullptr) m_was_modified = m_document->IsModified();
  CTipsDialog::OnInitDialog();
  SetUnitTexts();
  AddToolTips();
  for (int joint = 0; joint < 3; ++joint) {
    m_rows[joint].box->setText(m_joint_labels[joint]);
    // Each joint labels two rows: joint 1 has its trace length in row 1 and its persistence in row
    // 4.
    m_rows[joint + 3].box->setText(m_joint_labels[joint]);
  }
  m_rows[kOutOfPlaneRow].box->setText(m_out_of_plane_label);
  if (m_document != nullptr) m_document->FillWedgeCombo(m_wedge_list, m_initial_selection, false);
  // Read back from the list, so that m_shown_item names the entry really selected, whatever was
  // asked for.
  m_shown_item = m_wedge_list->GetSelectedData();
  RefreshRows();
  return true;
}

void CScaleWedgesDialog::SetUnitTexts() {
  // The unit text is kept beside its label because UnreachedLimitLine needs it too. It has to be
  // set before RefreshRows puts it on screen.
  for (int row = 0; row < kRowCount; ++row) m_rows[row].unit_text = UnitText(m_units, kRowLayouts[row].unit);
}

void CScaleWedgesDialog::AddToolTips() {
  CTipsDialogToolTips& tips = ToolTips();
  tips.AddToolForWindow(m_maximize, kMaximizeTip);
  tips.AddToolForWindow(m_scaling_head, kScalingTip);
  tips.AddToolForWindow(m_current_head, kCurrentTip);
  tips.AddToolForWindow(m_wedge_label, kWedgeTip);
  tips.AddToolForWindow(m_wedge_list, kWedgeTip);
}

void CScaleWedgesDialog::RefreshRows() {
  // The wedge comes from the list, not from m_shown_item, which OnWedgeChosen updates only
  // afterwards. If there is no such entry, a default one is shown.
  const CWedgeScaleInfo* info = m_working.GetInfo(InfoIndexForItem(m_wedge_list->GetSelectedData()));
  const CWedgeScaleInfo unset;
  for (int row = 0; row < kRowCount; ++row) {
    const Row& controls = m_rows[row];
    const CScaleEntry& entry = (info != nullptr ? *info : unset).GetScaleEntry(RowType(row));
    if (controls.unit->text() != controls.unit_text) controls.unit->setText(controls.unit_text);
    SetWindowTextFormattedIfChanged(controls.current, entry.GetMaximum(), kCurrentFormat);
    controls.box->setChecked(entry.IsEnabled());
    // With a present value of 3.1 and a stored limit of 1.2, the edit shows 1.2 while the row is
    // on and 3.1 while it is off.
    const double shown = entry.IsEnabled() ? entry.GetScaledValue() : entry.GetMaximum();
    SetWindowTextFormattedIfChanged(controls.scaling, shown, entry.IsEnabled() ? kScalingFormat : kCurrentFormat);
    controls.scaling->setEnabled(entry.IsEnabled());
  }
}

// Takes the rows into the entry at info_index, which has to be the wedge they were filled for.
// Rows are stored one at a time: if row 4 is refused, rows 0 to 3 are already in m_working, but
// the document has not seen them.
bool CScaleWedgesDialog::ReadRows(int info_index) {
  if (!UpdateData(true)) return false;
  if (CWedgeScaleInfo* info = m_working.GetInfo(info_index)) {
    for (int row = 0; row < kRowCount; ++row) {
      const Row& controls = m_rows[row];
      CScaleEntry* entry = info->EditScaleEntry(RowType(row));
      const bool checked = controls.box->isChecked();
      entry->SetEnabled(checked);
      // The edit of a row switched off shows the wedge's present value. Reading it would overwrite
      // the stored limit, which is kept for when the row is switched on again.
      if (!checked) continue;
      double limit = 0.0;
      // Zero is let through here; a limit of 0 has its own heading in the message after scaling.
      if (!GetWindowDouble(controls.scaling, limit) || limit < 0.0) {
        TellUser(kNegativeMessage, teskra::platform::MessageIcon::Warning);
        controls.scaling->setFocus();
        controls.scaling->selectAll();
        return false;
      }
      entry->SetScaledValue(limit);
    }
  }
  // While another wedge is being chosen, the list already stands on the new one, although the rows
  // just read belong to the old.
  m_working.SetWedgeSelection(m_wedge_list->GetSelectedData());
  return true;
}

bool CScaleWedgesDialog::ApplyToDocument() {
  // If there is no document or it does not take the settings, m_working and the rows stay as they
  // are.
  if (m_document == nullptr || !m_document->SetScaleWedgeSettings(m_working)) return false;
  // The analysis has filled in the wedges' new present values.
  m_working = m_document->GetScaleWedgeSettings();
  RefreshRows();
  return true;
}

// Needs a document. Both callers make sure of that by calling it only after ApplyToDocument has
// returned true.
void CScaleWedgesDialog::TellUnreachedLimits() {
  const CEnt_Wedges* wedges = m_document->GetWedges();
  if (wedges == nullptr) return;
  const std::vector<CUnreachedScaleLimit> unreached = FindUnreachedScaleLimits(
      m_document->GetScaleWedgeSettings(), [wedges](int slot) { return wedges->GetWedgeResult(slot); });
  std::string text;
  // Going through the list once for each reason groups the lines whatever order they were found
  // in. A reason without lines adds no heading, and with no lines at all no message appears.
  for (const auto& group : kMissHeadings) {
    std::string lines;
    for (const CUnreachedScaleLimit& limit : unreached) {
      if (limit.miss == group.miss) lines += "\n" + UnreachedLimitLine(*wedges, limit);
    }
    if (!lines.empty()) text += (text.empty() ? "" : "\n\n") + std::string(group.heading) + lines;
  }
  if (!text.empty()) TellUser(text, teskra::platform::MessageIcon::Warning);
}

// "Near End wedge [9]: Wedge Volume 1.00045e-09 m3, limit 1e-12 m3".
std::string CScaleWedgesDialog::UnreachedLimitLine(const CEnt_Wedges& wedges, const CUnreachedScaleLimit& limit) const {
  const std::string format = m_document->GetDisplayOptions().m_decimal_places.GetFormat(kQuantityOrientation);
  std::string name = wedges.GetWedgeNameLabel(limit.slot);
  // Slots count from 0, so slot 0 without a name becomes "Wedge 1".
  if (name.empty()) name = "Wedge " + std::to_string(limit.slot + 1);
  const std::string unit = m_rows[static_cast<std::size_t>(limit.type - kFirstScaleDataType)].unit_text.toStdString();
  return name + ": " + GetScaleDataTypeLabel(limit.type, m_document->GetJointSetList(), format) + " " +
         FormatShort(limit.value) + " " + unit + ", limit " + FormatShort(limit.limit) + " " + unit;
}

void CScaleWedgesDialog::OnRowBoxClicked() {
  // Only the edits are switched; the entries change when the rows are next read.
  for (const Row& row : m_rows) row.scaling->setEnabled(row.box->isChecked());
}

void CScaleWedgesDialog::OnWedgeChosen() {
  // The list has already moved, so the rows are stored under the wedge shown until now. Going from
  // wedge 4 to wedge 7 reads into entry 4, then fills the rows from entry 7. If an entry is
  // refused, the list goes back to 4 and the rows keep what was typed.
  if (!ReadRows(InfoIndexForItem(m_shown_item))) {
    m_wedge_list->SelectData(m_shown_item);
    return;
  }
  RefreshRows();
  m_shown_item = m_wedge_list->GetSelectedData();
}

// Every limit is switched off, for every wedge, but the typed limits stay
// for later; the rows of the shown wedge then show its present values.
void CScaleWedgesDialog::OnMaximize() {
  const int shown = InfoIndexForItem(m_shown_item);
  const CWedgeScaleInfo* info = m_working.GetInfo(shown);
  for (int row = 0; row < kRowCount; ++row) {
    const Row& controls = m_rows[row];
    controls.box->setChecked(false);
    controls.scaling->setEnabled(false);
    if (info != nullptr) {
      SetWindowTextFormattedIfChanged(controls.scaling, info->GetScaleEntry(RowType(row)).GetMaximum(),
                                      kCurrentFormat);
    }
    for (int other = 0; other < m_working.GetSize(); ++other) {
      // The shown wedge is left out because its boxes, unchecked above, switch its entries off
      // when OnApply reads the rows.
      if (other != shown) m_working.GetInfo(other)->EditScaleEntry(RowType(row))->SetEnabled(false);
    }
  }
  OnApply();
}

void CScaleWedgesDialog::OnApply() {
  if (ReadRows(InfoIndexForItem(m_shown_item)) && ApplyToDocument()) TellUnreachedLimits();
}

void CScaleWedgesDialog::accept() {
  // A refused entry keeps the dialog open, before anything reaches the document.
  if (!ReadRows(InfoIndexForItem(m_shown_item))) return;
  if (ApplyToDocument()) TellUnreachedLimits();
  if (m_document != nullptr) {
    // Measured against the state at opening, not the last Apply, so changes applied earlier in the
    // dialog count as well.
    const bool changed = !m_saved.IsEqual(m_document->GetScaleWedgeSettings());
    m_document->EndAppliedSettingsEdit(changed, m_was_modified, "Scale Wedges");
  }
  QDialog::accept();
}

void CScaleWedgesDialog::reject() {
  // Runs whether or not Apply was pressed, and leaves entries typed since then unread.
  m_working = m_saved;
  ApplyToDocument();
  // The modified flag is put back last, so that applying the old settings cannot leave its own
  // mark on it.
  if (m_document != nullptr) m_document->SetModifiedFlag(m_was_modified);
  QDialog::reject();
}
