#include "dialogs/page_setup_dialog.h"

#include <algorithm>
#include <cmath>

#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPixmap>
#include <QRadioButton>
#include <QVBoxLayout>

#include "dialogs/set_defaults_dialog.h"
#include "foundation/text/edit_number.h"
#include "foundation/text/number_format.h"
#include "platform/print_prompts.h"
#include "platform/prompts.h"
#include "widgets/app_print_manager.h"
#include "widgets/dialog_environment.h"
#include "widgets/flat_button.h"
#include "widgets/numeric_spin_ctrl.h"
#include "widgets/window_numbers.h"

namespace {

constexpr int kLeft = 0;
constexpr int kTop = 1;
constexpr int kRight = 2;
constexpr int kBottom = 3;

// For the dialog's data and for a copy that is only read.
template <typename Margins>
auto& MarginOf(Margins& margins, int side) {
  switch (side) {
    case kLeft: return margins.left;
    case kTop: return margins.top;
    case kRight: return margins.right;
    default: return margins.bottom;
  }
}

bool IsHorizontal(int side) { return side == kLeft || side == kRight; }

int Opposite(int side) { return (side + 2) % 4; }

// Decimals the margin spins show: 2 in inches, 1 in millimetres.
int SpinDecimals(bool inches) { return inches ? 2 : 1; }

// A length's error in binary arithmetic, far below any place shown: an
// exact decimal is neither cut a place short nor found not to fit by it.
constexpr double kHair = 1e-9;

double LeastPaper(bool inches) { return inches ? kLeastPageMillimetres / kMillimetresPerInch : kLeastPageMillimetres; }

// A sheet of paper standing or lying, for the orientation's icon.
QPixmap PagePicture(bool portrait) {
  const QSize size = portrait ? QSize(24, 32) : QSize(32, 24);
  QPixmap picture(size);
  picture.fill(Qt::transparent);
  QPainter painter(&picture);
  painter.setPen(Qt::black);
  painter.setBrush(Qt::white);
  painter.drawRect(0, 0, size.width() - 1, size.height() - 1);
  for (int y = 6; y < size.height() - 4; y += 4) painter.drawLine(4, y, size.width() - 5, y);
  return picture;
}

// A typed margin: a number, at least 0. What does not read as a number
// leaves the margin as it was.
void ReadMargin(const QLineEdit* edit, double& margin) {
  double read = margin;
  if (GetWindowDouble(edit, read) && std::isfinite(read)) margin = std::max(0.0, read);
}

void SetChecked(QAbstractButton* button, bool checked) {
  if (button->isChecked() != checked) button->setChecked(checked);
}

}  // namespace

CPageSetupDialog::CPageSetupDialog(CAppPrintManager& manager, teskra::platform::PrintPrompts& prompts,
                                   QWidget* parent)
    : CTipsDialog(kTemplateId, parent), m_manager(manager), m_prompts(prompts) {
  setWindowTitle("Page Setup");
  m_timer.setSingleShot(true);
  BuildControls();
  ConnectControls();
}

void CPageSetupDialog::BuildControls() {
  auto* layout = new QVBoxLayout(this);
  auto* layout_row = new QHBoxLayout;
  m_layout_label = new QLabel("Layout for View:", this);
  m_layout = new QComboBox(this);
  layout_row->addWidget(m_layout_label);
  layout_row->addWidget(m_layout, 1);
  layout->addLayout(layout_row);

  auto* paper = new QGroupBox("Paper", this);
  auto* paper_grid = new QGridLayout(paper);
  m_portrait = new QRadioButton("&Portrait", paper);
  m_landscape = new QRadioButton("Lan&dscape", paper);
  // A group of their own: the Units box inside the Paper box holds radio
  // buttons too, and a checked unit would let a click clear the orientation.
  auto* orientation = new QButtonGroup(paper);
  orientation->addButton(m_portrait);
  orientation->addButton(m_landscape);
  m_orientation_icon = new QLabel(paper);
  m_orientation_icon->setFixedSize(36, 36);
  m_orientation_icon->setAlignment(Qt::AlignCenter);
  m_page_height = new QLineEdit(paper);
  m_page_width = new QLineEdit(paper);
  m_page_height->setReadOnly(true);
  m_page_width->setReadOnly(true);
  m_inches = new QRadioButton("Inches", paper);
  m_millimeters = new QRadioButton("Millimeters", paper);
  paper_grid->addWidget(m_orientation_icon, 0, 0, 2, 1);
  paper_grid->addWidget(m_portrait, 0, 1);
  paper_grid->addWidget(m_landscape, 1, 1);
  paper_grid->addWidget(new QLabel("Height: ", paper), 0, 2);
  paper_grid->addWidget(m_page_height, 0, 3);
  paper_grid->addWidget(new QLabel("Width: ", paper), 1, 2);
  paper_grid->addWidget(m_page_width, 1, 3);
  auto* units = new QGroupBox("Units", this);
  auto* units_row = new QHBoxLayout(units);
  units_row->addWidget(m_inches);
  units_row->addWidget(m_millimeters);
  paper_grid->addWidget(units, 2, 0, 1, 4);
  layout->addWidget(paper);

  auto* margins = new QGroupBox("Margins", this);
  auto* margins_grid = new QGridLayout(margins);
  const char* captions[] = {"&Left:", "&Top:", "&Right:", "&Bottom:"};
  const int places[][2] = {{1, 0}, {0, 0}, {1, 1}, {0, 1}};
  for (int side = 0; side < 4; ++side) {
    m_margins[side] = new QLineEdit(margins);
    m_margin_spins[side] = new CNumericSpinCtrl(margins);
    auto* cell = new QHBoxLayout;
    auto* caption = new QLabel(captions[side], margins);
    caption->setBuddy(m_margins[side]);
    cell->addWidget(caption);
    cell->addWidget(m_margins[side]);
    cell->addWidget(m_margin_spins[side]);
    margins_grid->addLayout(cell, places[side][0], places[side][1]);
  }
  m_reset_zero = new CFlatButton("Reset to Zero", margins);
  margins_grid->addWidget(m_reset_zero, 2, 0);
  m_print_borders = new QCheckBox("Print Borders on Paper", margins);
  margins_grid->addWidget(m_print_borders, 2, 1);
  layout->addWidget(margins);

  auto* wedge = new QGroupBox(this);
  auto* wedge_grid = new QGridLayout(wedge);
  m_print_wedge_info = new QCheckBox("Print Wedge Information", wedge);
  m_right_side = new QRadioButton("Print on Right Side of the Drawing", wedge);
  m_left_side = new QRadioButton("Print on Left Side of the Drawing", wedge);
  m_wedge_width_label = new QLabel("Width:", wedge);
  m_wedge_width = new QLineEdit(wedge);
  m_wedge_width_label->setBuddy(m_wedge_width);
  m_wedge_width_spin = new CNumericSpinCtrl(wedge);
  wedge_grid->addWidget(m_print_wedge_info, 0, 0, 1, 3);
  wedge_grid->addWidget(m_right_side, 1, 0, 1, 3);
  wedge_grid->addWidget(m_left_side, 2, 0, 1, 3);
  wedge_grid->addWidget(m_wedge_width_label, 3, 0);
  wedge_grid->addWidget(m_wedge_width, 3, 1);
  wedge_grid->addWidget(m_wedge_width_spin, 3, 2);
  layout->addWidget(wedge);

  auto* buttons = new QHBoxLayout;
  m_printer_setup = new CFlatButton("Printer Setup...", this);
  m_defaults = new CFlatButton("Defaults...", this);
  m_ok = new CFlatButton("OK", this);
  m_ok->setDefault(true);
  buttons->addWidget(m_printer_setup);
  buttons->addWidget(m_defaults);
  buttons->addStretch();
  buttons->addWidget(m_ok);
  layout->addLayout(buttons);
}

void CPageSetupDialog::ConnectControls() {
  connect(&m_timer, &QTimer::timeout, this, [this] { OnTimer(); });
  for (QRadioButton* button : {m_portrait, m_landscape, m_right_side, m_left_side})
    connect(button, &QRadioButton::toggled, this, [this](bool on) { if (on) OnSwitch(); });
  for (QCheckBox* box : {m_print_borders, m_print_wedge_info})
    connect(box, &QCheckBox::toggled, this, [this] { OnSwitch(); });
  for (QRadioButton* button : {m_inches, m_millimeters})
    connect(button, &QRadioButton::toggled, this, [this](bool on) { if (on) OnUnits(); });
  for (int side = 0; side < 4; ++side) {
    connect(m_margins[side], &QLineEdit::textEdited, this, [this, side] {
      m_last_typed = side;
      StartDelay(kTypingDelayMs);
    });
    connect(m_margin_spins[side], &CNumericSpinCtrl::deltaPos, this, [this, side] {
      m_last_typed = side;
      StartDelay(kSpinDelayMs);
    });
  }
  connect(m_wedge_width, &QLineEdit::textEdited, this, [this] { StartDelay(kTypingDelayMs); });
  connect(m_wedge_width_spin, &CNumericSpinCtrl::deltaPos, this, [this] { StartDelay(kSpinDelayMs); });
  connect(m_reset_zero, &QPushButton::clicked, this, [this] { OnResetToZero(); });
  connect(m_printer_setup, &QPushButton::clicked, this, [this] { OnPrinterSetup(); });
  connect(m_defaults, &QPushButton::clicked, this, [this] { OnDefaults(); });
  connect(m_ok, &QPushButton::clicked, this, [this] { accept(); });
  connect(m_layout, &QComboBox::activated, this, [this](int index) { OnSelchangeLayout(index); });
}

bool CPageSetupDialog::OnInitDialog() {
  ++m_updating;
  CTipsDialog::OnInitDialog();
  CTipsDialogToolTips& tips = ToolTips();
  tips.AddToolForWindow(m_inches, "Measure paper size, margins, etc in inches");
  tips.AddToolForWindow(m_millimeters, "Measure paper size, margins, etc in millimeters");
  tips.AddToolForWindow(m_reset_zero,
                        "Reset all margins to 0\nNOTE: Actual margins will be greater than 0 because\nmost printers "
                        "have some non-printable area around the\nedges of the paper");
  tips.AddToolForWindow(m_print_borders, "Prints borders around margins and around each pane");
  tips.AddToolForWindow(m_print_wedge_info,
                        "Prints wedge information similar to the one shown\non the Sidebar of the main window.\n(Not "
                        "applicable for Infoviewer view)");
  tips.AddToolForWindow(m_defaults, "Save current settings as defaults or restore application defaults");
  if (const auto page = m_manager.GetDefaultPrinterPage()) {
    m_metrics = page->metrics;
    m_data.portrait = page->portrait;
  }
  m_layout->clear();
  for (int index : {kLayoutAllViews, kLayoutInfoviewer})
    m_layout->addItem(QString::fromStdString(m_manager.GetLayout(index).GetName()));
  m_layout->setCurrentIndex(m_data.layout_index);
  LoadControls();
  --m_updating;
  return true;
}

// -- Page dimensions

double CPageSetupDialog::PageWidth(bool inches) const {
  const double width = static_cast<double>(m_metrics.physical_width) / std::max(1, m_metrics.pixels_per_inch_x);
  return inches ? width : width * kMillimetresPerInch;
}

double CPageSetupDialog::PageHeight(bool inches) const {
  const double height = static_cast<double>(m_metrics.physical_height) / std::max(1, m_metrics.pixels_per_inch_y);
  return inches ? height : height * kMillimetresPerInch;
}

// -- Controls and data

void CPageSetupDialog::ReadControls() {
  m_timer.stop();
  // The numbers were typed on the paper shown and in the unit shown: they
  // are taken on that paper first, and only then limited to the paper of an
  // orientation chosen since, so a switch made before the delay ran out
  // still starts from what was typed.
  ReadMarginPair(kLeft);
  ReadMarginPair(kTop);
  GetWindowDoubleInRange(m_wedge_width, m_data.wedge_info.width, 0.0, PageWidth(m_data.inches));
  m_data.portrait = m_portrait->isChecked();
  FitMarginsToPaper();
  m_data.inches = m_inches->isChecked();
  m_data.print_borders = m_print_borders->isChecked();
  m_data.wedge_info.print = m_print_wedge_info->isChecked();
  m_data.wedge_info.on_right = m_right_side->isChecked();
}

// The margin typed (the later of two) gives way to the one opposite: it
// becomes the largest that leaves the least paper beside it. A pair that
// still leaves too little, the opposite one alone being off the paper,
// shares what there is.
void CPageSetupDialog::ReadMarginPair(int side) {
  const int opposite = Opposite(side);
  const bool typed = IsTyped(side);
  const bool typed_opposite = IsTyped(opposite);
  ReadMargin(m_margins[side], MarginOf(m_data.margins, side));
  ReadMargin(m_margins[opposite], MarginOf(m_data.margins, opposite));
  if (typed || typed_opposite)
    LimitMargin(typed_opposite && (!typed || m_last_typed == opposite) ? opposite : side);
  FitMarginPair(side);
}

bool CPageSetupDialog::IsTyped(int side) const {
  return m_margins[side]->text() != QString::fromStdString(FormatEditDouble(MarginOf(m_data.margins, side)));
}

void CPageSetupDialog::LimitMargin(int side) {
  const double opposite = MarginOf(m_data.margins, Opposite(side));
  double& margin = MarginOf(m_data.margins, side);
  if (!LeavesLeastPaper(side, margin, opposite)) margin = MostMargin(side);
}

// Both margins of a pair that leave less than the least paper keep the same
// share of their parts beyond the unprintable strips, as the page is laid
// out from stored margins, rounded down to the spins' decimals.
void CPageSetupDialog::FitMarginPair(int side) {
  const int opposite = Opposite(side);
  double& margin = MarginOf(m_data.margins, side);
  double& other = MarginOf(m_data.margins, opposite);
  if (LeavesLeastPaper(side, margin, other)) return;
  const double share = MarginShareLeavingLeastPaper(margin, other, Strip(side), Strip(opposite), Paper(side),
                                                    LeastPaper(m_data.inches));
  const auto shrunk = [this, share](double length, double strip) {
    return length > strip ? RoundedDown(strip + (length - strip) * share) : length;
  };
  margin = shrunk(margin, Strip(side));
  other = shrunk(other, Strip(opposite));
}

void CPageSetupDialog::FitMarginsToPaper() {
  TakeLayoutPaper();
  FitMarginPair(kLeft);
  FitMarginPair(kTop);
}

double CPageSetupDialog::Paper(int side) const {
  return IsHorizontal(side) ? PageWidth(m_data.inches) : PageHeight(m_data.inches);
}

// The paper's edge the printer cannot print on: a margin is never less.
double CPageSetupDialog::Strip(int side) const {
  const CPageMetrics& m = m_metrics;
  int pixels = 0;
  switch (side) {
    case kLeft: pixels = m.offset_x; break;
    case kTop: pixels = m.offset_y; break;
    case kRight: pixels = m.physical_width - m.printable_width - m.offset_x; break;
    default: pixels = m.physical_height - m.printable_height - m.offset_y; break;
  }
  const int per_inch = std::max(1, IsHorizontal(side) ? m.pixels_per_inch_x : m.pixels_per_inch_y);
  const double inches = static_cast<double>(std::max(0, pixels)) / per_inch;
  return m_data.inches ? inches : inches * kMillimetresPerInch;
}

// The printer gives the paper's size in whole points (0.35 mm): A4's 210 mm
// come to 209.91 mm, and 100 + 100 mm margins must still leave 10 mm.
double CPageSetupDialog::Slack() const {
  constexpr double kSlackMillimetres = 0.2;
  return m_data.inches ? kSlackMillimetres / kMillimetresPerInch : kSlackMillimetres;
}

bool CPageSetupDialog::LeavesLeastPaper(int side, double margin, double opposite) const {
  const double left = Paper(side) - std::max(margin, Strip(side)) - std::max(opposite, Strip(Opposite(side)));
  return left >= LeastPaper(m_data.inches) - Slack() - kHair;
}

// The largest margin that leaves the least paper beside the opposite one,
// rounded down to the decimals the spin shows, so that it reads back as one
// that fits.
double CPageSetupDialog::MostMargin(int side) const {
  const int opposite = Opposite(side);
  const double room = Paper(side) - LeastPaper(m_data.inches) -
                      std::max(MarginOf(m_data.margins, opposite), Strip(opposite));
  return std::max(0.0, RoundedDown(room + Slack()));
}

// The last place is cut, not rounded, so that a length never grows past
// what fits.
double CPageSetupDialog::RoundedDown(double length) const {
  const double scale = std::pow(10.0, SpinDecimals(m_data.inches));
  return std::floor(length * scale + kHair) / scale;
}

void CPageSetupDialog::TakeLayoutPaper() {
  if (const auto paper = m_manager.GetDefaultPrinterPaper(m_data.portrait)) m_metrics = *paper;
}

void CPageSetupDialog::ApplyToPrintManager(bool redraw) { m_manager.ApplyPageSetupData(m_data, redraw); }

// Whatever brought the data (a stored layout, the units, another printer's
// paper), the fields show only margins that fit the paper shown.
void CPageSetupDialog::LoadControls() {
  ++m_updating;
  FitMarginsToPaper();
  for (int side = 0; side < 4; ++side) SetEditDoubleIfChanged(m_margins[side], MarginOf(m_data.margins, side));
  SetEditDoubleIfChanged(m_wedge_width, m_data.wedge_info.width);
  SetChecked(m_data.portrait ? m_portrait : m_landscape, true);
  SetChecked(m_data.inches ? m_inches : m_millimeters, true);
  SetChecked(m_print_borders, m_data.print_borders);
  SetChecked(m_print_wedge_info, m_data.wedge_info.print);
  SetChecked(m_data.wedge_info.on_right ? m_right_side : m_left_side, true);
  UpdatePageControls();
  SetupSpinButtons();
  --m_updating;
}

void CPageSetupDialog::UpdatePageControls() {
  const int decimals = m_data.inches ? 1 : 0;
  m_page_width->setText(QString::fromStdString(FormatNumberSmart(PageWidth(m_data.inches), decimals, true)));
  m_page_height->setText(QString::fromStdString(FormatNumberSmart(PageHeight(m_data.inches), decimals, true)));
  m_orientation_icon->setPixmap(PagePicture(m_data.portrait));
  const bool wedge_info = m_data.layout_index == kLayoutAllViews;
  for (QWidget* control : std::initializer_list<QWidget*>{m_print_wedge_info, m_right_side, m_left_side,
                                                          m_wedge_width_label, m_wedge_width, m_wedge_width_spin})
    control->setEnabled(wedge_info);
  m_layout_label->setEnabled(!m_data.preview_shown);
  m_layout->setEnabled(!m_data.preview_shown);
}

void CPageSetupDialog::SetupSpinButtons() {
  const double step = m_data.inches ? 0.25 : 5.0;
  const int decimals = SpinDecimals(m_data.inches);
  for (int side = 0; side < 4; ++side) {
    m_margin_spins[side]->SetBuddyAndRange(0.0, MostMargin(side), step, m_margins[side]);
    m_margin_spins[side]->SetPrecision(decimals);
  }
  m_wedge_width_spin->SetBuddyAndRange(0.0, PageWidth(m_data.inches), step, m_wedge_width);
  m_wedge_width_spin->SetPrecision(decimals);
}

// -- Live changes

void CPageSetupDialog::StartDelay(int milliseconds) {
  if (m_updating > 0) return;
  m_timer.start(milliseconds);
}

// A margin limited shows as taken at once; a margin taken moves the largest
// the opposite spin offers.
void CPageSetupDialog::OnTimer() {
  ReadControls();
  ApplyToPrintManager(true);
  ShowTakenMargins();
  SetupSpinButtons();
}

// A margin typed as it was taken keeps the user's text ("1.50" stays).
void CPageSetupDialog::ShowTakenMargins() {
  for (int side = 0; side < 4; ++side) {
    const double taken = MarginOf(m_data.margins, side);
    double shown = taken;
    if (!GetWindowDouble(m_margins[side], shown) || shown != taken) SetEditDoubleIfChanged(m_margins[side], taken);
  }
}

void CPageSetupDialog::OnSwitch() {
  if (m_updating > 0) return;
  const CPageSetupData before = m_data;
  const bool changed = m_portrait->isChecked() != before.portrait ||
                       m_print_borders->isChecked() != before.print_borders ||
                       m_print_wedge_info->isChecked() != before.wedge_info.print ||
                       m_right_side->isChecked() != before.wedge_info.on_right;
  if (!changed) return;
  ReadControls();
  ApplyToPrintManager(true);
  LoadControls();
}

void CPageSetupDialog::OnUnits() {
  if (m_updating > 0 || m_inches->isChecked() == m_data.inches) return;
  ReadControls();
  ApplyToPrintManager(true);
  m_data = m_manager.GetPageSetupData();
  LoadControls();
}

void CPageSetupDialog::OnResetToZero() {
  ReadControls();
  const CPageMargins& m = m_data.margins;
  if (m.left == 0.0 && m.top == 0.0 && m.right == 0.0 && m.bottom == 0.0) return;
  m_data.margins = {};
  LoadControls();
  ApplyToPrintManager(true);
}

void CPageSetupDialog::OnPrinterSetup() {
  while (m_prompts.PromptPrinterSetup()) {
    const auto page = m_manager.GetDefaultPrinterPage();
    ReadControls();
    if (page) {
      m_metrics = page->metrics;
      m_data.portrait = page->portrait;
    }
    if (page && m_metrics.physical_width > 0 && m_metrics.physical_height > 0) {
      LoadControls();
      ApplyToPrintManager(true);
      return;
    }
    teskra::platform::MessageRequest request;
    request.text = "Please select different paper size settings";
    request.icon = teskra::platform::MessageIcon::Warning;
    GetDialogPrompts().ShowMessage(request);
  }
}

void CPageSetupDialog::OnSelchangeLayout(int index) {
  if (index == m_data.layout_index || (index != kLayoutAllViews && index != kLayoutInfoviewer)) return;
  ReadControls();
  ApplyToPrintManager(false);
  m_data.layout_index = index;
  m_manager.SetCurrentLayout(index, true);
  m_data = m_manager.GetPageSetupData();
  LoadControls();
}

void CPageSetupDialog::OnDefaults() {
  ReadControls();
  ApplyToPrintManager(false);
  CSetDefaultsDialog defaults(this, this);
  defaults.SetText(m_data.layout_index == kLayoutAllViews ? "Set defaults for All Views layout"
                                                           : "Set defaults for Infoviwer view layout");
  if (RunModal(defaults) != QDialog::Accepted) return;
  if (!defaults.GetRestoreDefaults()) {
    m_manager.SaveCurrentLayout();
    return;
  }
  m_manager.ResetCurrentLayout(true);
  const bool preview_shown = m_data.preview_shown;
  m_data = m_manager.GetPageSetupData();
  m_data.preview_shown = preview_shown;
  ApplyToPrintManager(true);
  LoadControls();
}

void CPageSetupDialog::accept() {
  ReadControls();
  ApplyToPrintManager(true);
  QDialog::accept();
}

void CPageSetupDialog::reject() { accept(); }
