/*
 * Lets the user choose which tunnel axis orientations a plot covers: a range of trend, of plunge
 * or of both, the number of intervals, and the wedges. Values pass from m_settings through
 * m_values to the edits, and Commit brings them back the same way after checking them. The dialog
 * works on its own settings, and RunTunnelAxisPlotSettings hands them to the document only after
 * OK. Settings and fixed angle texts must be set before the dialog runs, because OnInitDialog
 * fills the controls from them.
 */
#include "dialogs/tunnel_axis_plot_settings_dialog.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QVBoxLayout>

#include "dialogs/set_defaults_dialog.h"
#include "document/orientation_scan.h"
#include "document/teskra_doc.h"
#include "foundation/settings/decimal_places.h"
#include "foundation/text/printf_text.h"
#include "widgets/combo_items.h"
#include "widgets/control_id.h"
#include "widgets/data_exchange.h"
#include "widgets/dialog_environment.h"
#include "widgets/dialog_messages.h"
#include "widgets/flat_button.h"
#include "widgets/flat_combo_box.h"
#include "widgets/wedge_image_combo.h"

namespace {

// The order of the entries in the combo. Selection goes by item data, so reordering them does not
// change what a choice means.
constexpr int kRangeTypes[] = {kRangeOfTrend, kRangeOfPlunge, kRangeOfTrendAndPlunge};
// The edits count intervals while the settings count samples, and n samples bound n - 1 intervals.
// The limits are therefore one below the sample limits.
constexpr int kMaxGridIntervals = COptimizationSettings::kMaxGridSamples - 1;
constexpr int kMaxSingleAxisIntervals = COptimizationSettings::kMaxSingleAxisSamples - 1;
constexpr const char* kFromAxis = "\u00B0 (from tunnel axis orientation)";

QLabel* MakeLabel(const char* text, int id, QWidget* parent) {
  auto* label = new QLabel(text, parent);
  SetControlId(label, id);
  return label;
}

}  // namespace

CTunnelAxisPlotSettingsDialog::CTunnelAxisPlotSettingsDialog(CTeskraDoc& document, QWidget* parent)
    : CTipsDialog(kTemplateId, parent), m_document(document) {
  SetContextHelp(true);
  setWindowTitle("Tunnel Axis Plot Settings");
  BuildControls();
}

// Only stored here; the labels receive the texts when DoDataExchange next fills the controls.
void CTunnelAxisPlotSettingsDialog::SetFixedAngleTexts(const QString& trend, const QString& plunge) {
  m_fixed_trend_text = trend;
  m_fixed_plunge_text = plunge;
}

// The field number doubles as the control id and as the key under which GetEdit finds the edit.
QLineEdit* CTunnelAxisPlotSettingsDialog::MakeEdit(Field field) {
  auto* edit = new QLineEdit(this);
  SetControlId(edit, field);
  edit->setAlignment(Qt::AlignRight);
  edit->setMaximumWidth(80);
  m_edits[field] = edit;
  return edit;
}

// Throws for a field whose edit has not been made, so BuildControls must have run.
QLineEdit* CTunnelAxisPlotSettingsDialog::GetEdit(Field field) const { return m_edits.at(field); }

// Gives null for a range type that has no group.
QGroupBox* CTunnelAxisPlotSettingsDialog::IntervalGroup(int range_type) const {
  const auto found = m_interval_groups.find(range_type);
  return found == m_interval_groups.end() ? nullptr : found->second;
}

QGroupBox* CTunnelAxisPlotSettingsDialog::MakeIntervalGroup(const char* caption, int id,
                                                            const QList<std::pair<const char*, Field>>& rows) {
  auto* group = new QGroupBox(caption, this);
  SetControlId(group, id);
  auto* grid = new QGridLayout(group);
  for (int row = 0; row < rows.size(); ++row) {
    grid->addWidget(new QLabel(rows[row].first, group), row, 0);
    // MakeEdit gives the edit the dialog as parent, but adding it to this layout moves it into the
    // group, so hiding the group hides its edits too.
    grid->addWidget(MakeEdit(rows[row].second), row, 1);
  }
  return group;
}

void CTunnelAxisPlotSettingsDialog::BuildControls() {
  auto* range = new QGroupBox("Range", this);
  SetControlId(range, 16764);
  auto* range_grid = new QGridLayout(range);
  QLabel* trend_min = MakeLabel("Trend (min): ", 16753, range);
  QLabel* trend_max = MakeLabel("Trend (max): ", 16755, range);
  QLabel* plunge_min = MakeLabel("Plunge (min): ", 16754, range);
  QLabel* plunge_max = MakeLabel("Plunge (max): ", 16756, range);
  range_grid->addWidget(trend_min, 0, 0);
  range_grid->addWidget(MakeEdit(kTrendMin), 0, 1);
  range_grid->addWidget(trend_max, 0, 2);
  range_grid->addWidget(MakeEdit(kTrendMax), 0, 3);
  range_grid->addWidget(plunge_min, 1, 0);
  range_grid->addWidget(MakeEdit(kPlungeMin), 1, 1);
  range_grid->addWidget(plunge_max, 1, 2);
  range_grid->addWidget(MakeEdit(kPlungeMax), 1, 3);
  // These lists let ShowControlsFor hide a whole range at once. They must be filled after the four
  // MakeEdit calls above, which put the edits into m_edits.
  m_trend_range = {trend_min, m_edits[kTrendMin], trend_max, m_edits[kTrendMax]};
  m_plunge_range = {plunge_min, m_edits[kPlungeMin], plunge_max, m_edits[kPlungeMax]};
  m_fixed_trend = MakeLabel("", 16763, range);
  m_fixed_plunge = MakeLabel("", 16762, range);
  range_grid->addWidget(m_fixed_trend, 2, 0, 1, 4);
  range_grid->addWidget(m_fixed_plunge, 3, 0, 1, 4);

  // The three interval groups share one place; the range type shows one.
  auto* intervals = new QGroupBox("Number of Intervals for plot generation", this);
  SetControlId(intervals, 16765);
  auto* stack = new QGridLayout(intervals);
  m_interval_groups[kRangeOfTrendAndPlunge] =
      MakeIntervalGroup("Range of Both", 16759, {{"Trend:", kGridTrendIntervals}, {"Plunge:", kGridPlungeIntervals}});
  m_interval_groups[kRangeOfPlunge] = MakeIntervalGroup("Range of Plunge", 16760, {{"Plunge:", kPlungeOnlyIntervals}});
  m_interval_groups[kRangeOfTrend] = MakeIntervalGroup("Range of Trend", 16761, {{"Trend:", kTrendOnlyIntervals}});
  for (const auto& [type, group] : m_interval_groups) stack->addWidget(group, 0, 0, Qt::AlignTop);

  m_range_type = new CCJFlatComboBox(this);
  SetControlId(m_range_type, 16752);
  m_wedges = new CWedgeImageCombo(nullptr, this);
  SetControlId(m_wedges, 16337);
  m_wedges_label = MakeLabel("Wedges to Analyze:", 16771, this);
  auto* choices = new QGridLayout;
  choices->addWidget(new QLabel("Plot Tunnel Axis:", this), 0, 0);
  choices->addWidget(m_range_type, 0, 1);
  choices->addWidget(m_wedges_label, 1, 0);
  choices->addWidget(m_wedges, 1, 1);
  choices->setColumnStretch(1, 1);

  m_defaults = new CFlatButton("Defaults...", this);
  SetControlId(m_defaults, 16320);
  m_ok = new CFlatButton("OK", this);
  SetControlId(m_ok, 1);
  m_ok->setDefault(true);
  auto* cancel = new CFlatButton("Cancel", this);
  SetControlId(cancel, 2);
  auto* buttons = new QHBoxLayout;
  buttons->addWidget(m_defaults);
  buttons->addStretch(1);
  buttons->addWidget(m_ok);
  buttons->addWidget(cancel);

  auto* layout = new QVBoxLayout(this);
  layout->addLayout(choices);
  layout->addWidget(range);
  layout->addWidget(intervals);
  layout->addLayout(buttons);

  // OK goes through the overridden accept, which can refuse to close; Cancel ends the dialog
  // without a Commit.
  connect(m_ok, &QPushButton::clicked, this, &CTunnelAxisPlotSettingsDialog::accept);
  connect(cancel, &QPushButton::clicked, this, &CTunnelAxisPlotSettingsDialog::reject);
  connect(m_defaults, &QPushButton::clicked, this, [this] { OnDefaults(); });
  // The visible controls follow the combo at once, but nothing reaches m_settings until Commit.
  connect(m_range_type, &QComboBox::currentIndexChanged, this, [this] { ShowControlsFor(SelectedRangeType()); });
}

bool CTunnelAxisPlotSettingsDialog::OnInitDialog() {
  CTipsDialog::OnInitDialog();
  ToolTips().AddToolForWindow(m_fixed_trend, kFixedTrendTip);
  ToolTips().AddToolForWindow(m_fixed_plunge, kFixedPlungeTip);
  ToolTips().AddToolForWindow(m_wedges_label, kWedgesTip);
  ToolTips().AddToolForWindow(m_wedges, kWedgesTip);
  {
    // The first item added to an empty combo becomes current and would emit currentIndexChanged
    // before the settings have been applied. The items are added here and not in FillControls,
    // which runs again when the defaults are restored.
    const QSignalBlocker quiet(m_range_type);
    for (const int type : kRangeTypes) ComboAddItem(m_range_type, QString::fromStdString(GetRangeTypeText(type, true)), type);
  }
  FillControls();
  return true;
}

void CTunnelAxisPlotSettingsDialog::FillControls() {
  {
    // The signal is held back because ShowControlsFor is called below in any case. That explicit
    // call is also needed when the selected type does not change, as no signal would come then.
    const QSignalBlocker quiet(m_range_type);
    ComboSelectItemData(m_range_type, m_settings.GetRangeType());
  }
  m_document.FillWedgeCombo(m_wedges, m_settings.GetWedgeSelection(), true);
  ShowControlsFor(m_settings.GetRangeType());
  // The values must stand in the order in which the members of m_values are declared. Sample
  // counts become intervals: 37 samples show as 36.
  m_values = {m_settings.GetTrendMin(),         m_settings.GetTrendMax(),          m_settings.GetPlungeMin(),
              m_settings.GetPlungeMax(),        m_settings.GetNumTrend() - 1,      m_settings.GetNumPlunge() - 1,
              m_settings.GetNumTrendOnly() - 1, m_settings.GetNumPlungeOnly() - 1};
  UpdateData(false);
}

// A single-axis study names the angle it keeps and where it comes from, and
// hides the range it does not vary.
void CTunnelAxisPlotSettingsDialog::ShowControlsFor(int range_type) {
  for (const auto& [type, group] : m_interval_groups) group->setVisible(type == range_type);
  // The label of a fixed angle takes the place of its range: a study of plunge alone shows the
  // fixed trend and hides the trend edits, and a study of trend alone does the reverse. With both
  // ranges varying, neither label shows.
  m_fixed_trend->setVisible(range_type == kRangeOfPlunge);
  m_fixed_plunge->setVisible(range_type == kRangeOfTrend);
  for (QWidget* control : m_trend_range) control->setVisible(range_type != kRangeOfPlunge);
  for (QWidget* control : m_plunge_range) control->setVisible(range_type != kRangeOfTrend);
}

int CTunnelAxisPlotSettingsDialog::SelectedRangeType() const { return ComboGetSelectedItemData(m_range_type); }

// The edits of the range a single-axis study does not vary are neither read
// nor checked when saving: whatever they hold stays as it was.
bool CTunnelAxisPlotSettingsDialog::DoDataExchange(CDataExchange& exchange) {
  // The fixed angles are for display only, so they are written to the labels and not read back.
  if (!exchange.m_bSaveAndValidate) {
    m_fixed_trend->setText(m_fixed_trend_text);
    m_fixed_plunge->setText(m_fixed_plunge_text);
  }
  const int type = SelectedRangeType();
  const bool saving = exchange.m_bSaveAndValidate;
  // The && chain stops at the first edit that fails, so the ones after it are not read. The limits
  // apply to single values; how a minimum relates to its maximum is left to CheckRanges.
  bool done = DDX_IntInRange(exchange, GetEdit(kPlungeMin), m_values.plunge_min, -90, 90) &&
              DDX_IntInRange(exchange, GetEdit(kTrendMin), m_values.trend_min, -360, 360) &&
              DDX_IntInRange(exchange, GetEdit(kPlungeOnlyIntervals), m_values.plunge_only, 2, kMaxSingleAxisIntervals) &&
              DDX_IntInRange(exchange, GetEdit(kTrendOnlyIntervals), m_values.trend_only, 2, kMaxSingleAxisIntervals);
  // Skipped only when saving a study of plunge alone. The maximum trend and the grid's trend
  // intervals then keep their earlier values in m_values, which Commit passes on. When filling the
  // controls, both are written for every type, so they are ready if the user switches.
  if (!(saving && type == kRangeOfPlunge)) {
    done = done && DDX_IntInRange(exchange, GetEdit(kTrendMax), m_values.trend_max, -360, 360) &&
           DDX_IntInRange(exchange, GetEdit(kGridTrendIntervals), m_values.grid_trend, 2, kMaxGridIntervals);
  }
  // The same rule for the maximum plunge and the grid's plunge intervals in a study of trend
  // alone.
  if (!(saving && type == kRangeOfTrend)) {
    done = done && DDX_IntInRange(exchange, GetEdit(kPlungeMax), m_values.plunge_max, -90, 90) &&
           DDX_IntInRange(exchange, GetEdit(kGridPlungeIntervals), m_values.grid_plunge, 2, kMaxGridIntervals);
  }
  return done;
}

// Returns the message for the first rule broken, or an empty string if the ranges can be used. An
// angle that the study keeps fixed is not checked.
QString CTunnelAxisPlotSettingsDialog::CheckRanges(int range_type) const {
  const bool trend = range_type != kRangeOfPlunge;
  const bool plunge = range_type != kRangeOfTrend;
  const int trend_range = m_values.trend_max - m_values.trend_min;
  const int plunge_range = m_values.plunge_max - m_values.plunge_min;
  // Equal limits are refused as well, since their range is 0.
  if (trend && trend_range <= 0) return "The minimum trend must be less than\nthe maximum trend";
  if (plunge && plunge_range <= 0) return "The minimum plunge must be less than\nthe maximum plunge";
  // Each limit may be valid alone while the range is too wide: -360 to 360 spans 720 and is
  // refused, whereas -180 to 180 spans exactly 360 and passes.
  if (trend && trend_range > 360)
    return QString::fromStdString(FormatText("The range of trend cannot exceed 360\n( it is currently %d )", trend_range));
  // Likewise -90 to 90 spans 180 and is refused, while 0 to 90 passes.
  if (plunge && plunge_range > 90)
    return QString::fromStdString(FormatText("The range of plunge cannot exceed 90\n( it is currently %d )", plunge_range));
  return {};
}

// Reads and checks every value; only a consistent set reaches the copy.
bool CTunnelAxisPlotSettingsDialog::Commit() {
  // Must come first, because CheckRanges and the setters below work on m_values, which this call
  // fills from the edits.
  if (!UpdateData(true)) return false;
  const int type = SelectedRangeType();
  if (const QString refusal = CheckRanges(type); !refusal.isEmpty()) {
    TellUser(refusal.toStdString());
    return false;
  }
  // Changes go into a copy, so a refusal further down leaves m_settings as it was.
  COptimizationSettings settings = m_settings;
  settings.SetTrendMin(m_values.trend_min);
  settings.SetTrendMax(m_values.trend_max);
  settings.SetPlungeMin(m_values.plunge_min);
  settings.SetPlungeMax(m_values.plunge_max);
  // Turns intervals back into samples, undoing the subtraction in FillControls: 36 intervals are
  // stored as 37 samples.
  settings.SetNumTrend(m_values.grid_trend + 1);
  settings.SetNumPlunge(m_values.grid_plunge + 1);
  settings.SetNumTrendOnly(m_values.trend_only + 1);
  settings.SetNumPlungeOnly(m_values.plunge_only + 1);
  settings.SetRangeType(type);
  settings.SetWedgeSelection(m_wedges->GetSelectedData());
  // The scan would refuse this grid only after the dialog had closed.
  if (static_cast<long long>(settings.GetTrendCount()) * settings.GetPlungeCount() > COrientationScan::kMaxSamples) {
    TellUser(COrientationScan::kMessageTooManySamples);
    return false;
  }
  m_settings = settings;
  return true;
}

void CTunnelAxisPlotSettingsDialog::accept() {
  // After a refusal the dialog stays open with the user's entries still in the edits.
  if (Commit()) QDialog::accept();
}

// The defaults are stored at once, whether the dialog then ends with OK or
// Cancel; the document keeps its own settings until OK.
void CTunnelAxisPlotSettingsDialog::OnDefaults() {
  // Entries that do not pass the checks end the action before the question about defaults is
  // asked.
  if (!Commit()) return;
  const std::optional<CSetDefaultsDialog::Choice> choice = AskDefaultsChoice(*this);
  if (!choice) return;
  if (*choice == CSetDefaultsDialog::kRestoreOriginal) {
    // The controls are refilled after the reset; otherwise a later OK would read the old entries
    // back over the restored values.
    m_settings.Reset();
    FillControls();
  } else if (!Commit()) {
    return;
  }
  // Reached on both paths, so restoring the original values also stores them as the defaults.
  m_settings.SaveDefaults();
}

// Returns true when the user closed the dialog with OK, even if no value was changed; on false the
// document's settings have not been touched.
bool RunTunnelAxisPlotSettings(CTeskraDoc& document, QWidget* parent) {
  CTunnelAxisPlotSettingsDialog dialog(document, parent);
  dialog.SetSettings(document.GetOptimizationSettings());
  const CDecimalPlaces& decimals = document.GetDisplayOptions().m_decimal_places;
  const CProjectSettings& project = document.GetProjectSettings();
  // The fixed angles come from the project settings, not from the plot settings, and are formatted
  // with the document's own decimal places.
  dialog.SetFixedAngleTexts(
      QString::fromStdString(decimals.FormatLabelledValue(kQuantityOrientation, "Trend = ", project.GetTrend(), kFromAxis)),
      QString::fromStdString(
          decimals.FormatLabelledValue(kQuantityOrientation, "Plunge = ", project.GetPlunge(), kFromAxis)));
  if (RunModal(dialog) != QDialog::Accepted) return false;
  document.SetOptimizationSettings(dialog.GetSettings());
  return true;
}
