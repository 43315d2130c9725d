/*
 * Shows a support estimate on three tabbed pages, with the resulting pressure and the tunnel
 * diameter below them. The sheet owns the estimate: callers set units and copy values in before
 * the first showing, which fills the controls, and copy them out afterwards. A typed diameter
 * reaches the estimate after a short pause, when editing finishes or at OK, and the result is then
 * shown again. Leaving the diameter field, changing tab and pressing OK each run a check that can
 * hold the user back.
 */
#include "dialogs/support_sheet.h"

#include <algorithm>

#include <QApplication>
#include <QFocusEvent>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QStackedWidget>
#include <QVBoxLayout>

#include "dialogs/support_dialog_parts.h"
#include "dialogs/support_sheet_pages.h"
#include "dialogs/support_sheet_pictures.h"
#include "dialogs/support_sheet_text.h"
#include "foundation/text/edit_number.h"
#include "model/support_estimate_diameter.h"
#include "widgets/control_id.h"
#include "widgets/flat_button.h"
#include "widgets/guarded_tab_bar.h"
#include "widgets/whole_text.h"

namespace {

// These follow the order in which the constructor fills m_pages. The page accessors cast by them
// without a check, so reordering one without the other would give a pointer of the wrong type.
constexpr int kRockboltsTab = 0;
constexpr int kSteelsetsTab = 1;
constexpr int kShotcreteTab = 2;
constexpr int kNumberEditWidth = 70;
constexpr const char* kDiameterMessage = "Tunnel diameter must be a positive number";

bool IsKeyboardMove(Qt::FocusReason reason) {
  return reason == Qt::TabFocusReason || reason == Qt::BacktabFocusReason;
}

QLineEdit* MakeNumberEdit(QWidget* parent) {
  auto* edit = new QLineEdit(parent);
  edit->setFixedWidth(kNumberEditWidth);
  return edit;
}

// A total cut at the field's edge reads as another number ("64819.336" of
// 27664819.336): the field grows with its text (the sheet with it), and its
// tip holds the text as well.
void ShowWholeText(QLineEdit& edit, const QString& text) {
  edit.setText(text);
  edit.setToolTip(text);
  // Measured afresh for each text: a long total widens the field and a short one brings it back to
  // 70.
  edit.setFixedWidth(std::max(kNumberEditWidth, LineEditWidthForText(edit, text)));
  // Moves the cursor to the start so that the leading digits are the ones in view.
  edit.setCursorPosition(0);
}

}  // namespace

CSupportSheet::CSupportSheet(const QString& caption, const CPoint2DArray& section_points, QWidget* parent)
    : QDialog(parent),
      m_tabs(new CGuardedTabBar(this)),
      m_stack(new QStackedWidget(this)),
      m_result_label(new QLabel("Max. Support Pressure (MPa) :", this)),
      m_result_edit(MakeNumberEdit(this)),
      m_diameter_label(new QLabel(this)),
      m_diameter_edit(MakeNumberEdit(this)),
      m_ok(MakeDialogButton(this, "OK", 1)),
      m_cancel(MakeDialogButton(this, "Cancel", 2)) {
  setWindowTitle(caption);
  m_pages = {new CSupportRockboltsPage(*this), new CSupportSteelsetsPage(*this), new CSupportShotcretePage(*this)};
  m_tabs->setExpanding(false);
  for (CSupportSheetPage* page : m_pages) {
    m_tabs->addTab(page->Title());
    m_stack->addWidget(page);
  }
  // The active page is asked before a tab change, and a page that does not validate keeps the user
  // on it.
  m_tabs->SetLeaveGuard([this] { return LeaveActivePage(); });
  connect(m_tabs, &CGuardedTabBar::tabSelected, this, &CSupportSheet::OnTabSelected);

  m_result_edit->setReadOnly(true);
  SetControlId(m_diameter_edit, kDiameterEditId);
  m_diameter_label->setBuddy(m_diameter_edit);
  // Each edit restarts the single-shot timer, so a run of quick keystrokes costs one
  // recalculation, after the last of them.
  m_diameter_timer.setSingleShot(true);
  m_diameter_timer.setInterval(kDiameterDelayMs);
  connect(&m_diameter_timer, &QTimer::timeout, this, &CSupportSheet::RecalculateFromDiameter);
  // textEdited is sent for the user's typing but not for setText, so a diameter written by
  // Recalculate does not start the timer.
  connect(m_diameter_edit, &QLineEdit::textEdited, &m_diameter_timer, qOverload<>(&QTimer::start));
  connect(m_diameter_edit, &QLineEdit::editingFinished, this, &CSupportSheet::OnDiameterEditingFinished);
  connect(qApp, &QApplication::focusChanged, this, &CSupportSheet::OnFocusChanged);
  m_ok->setDefault(true);
  connect(m_ok, &QPushButton::clicked, this, &CSupportSheet::accept);
  connect(m_cancel, &QPushButton::clicked, this, &CSupportSheet::reject);

  auto* values = new QHBoxLayout;
  values->addWidget(m_result_label);
  values->addWidget(m_result_edit);
  values->addSpacing(16);
  values->addWidget(m_diameter_label);
  values->addWidget(m_diameter_edit);
  values->addStretch(1);
  auto* layout = new QVBoxLayout(this);
  layout->addWidget(m_tabs);
  layout->addWidget(m_stack, 1);
  layout->addLayout(values);
  layout->addLayout(MakeButtonRow(nullptr, nullptr, m_ok, m_cancel));
  setTabOrder(m_result_edit, m_diameter_edit);
  setTabOrder(m_diameter_edit, m_ok);
  setTabOrder(m_ok, m_cancel);

  if (const std::optional<double> diameter = EquivalentDiameter(section_points)) {
    // The section's diameter is the program's own figure, shown with three
    // decimals, and the one shown is the one used ("10" for 9.99962); one
    // so small that three decimals would show 0 is used and shown unrounded.
    const double shown = ShownEstimateNumber(*diameter);
    m_estimate.SetDiameter(shown > 0.0 ? shown : *diameter);
  }
  // The filter notes how the field loses focus, which OnFocusChanged needs and the application's
  // focusChanged signal does not tell.
  m_diameter_edit->installEventFilter(this);
}

// The focus moves while the dialog's widgets go (the diameter field, losing
// it, says its editing is finished); by then this sheet is no longer one to
// ask.
CSupportSheet::~CSupportSheet() {
  // The child widgets are deleted by the base class destructor, when members such as m_estimate
  // are already gone; a slot called from there would use them.
  disconnect(qApp, nullptr, this, nullptr);
  m_diameter_edit->disconnect(this);
  m_diameter_edit->removeEventFilter(this);
}

CSupportRockboltsPage* CSupportSheet::RockboltsPage() const {
  return static_cast<CSupportRockboltsPage*>(m_pages[kRockboltsTab]);
}
CSupportSteelsetsPage* CSupportSheet::SteelsetsPage() const {
  return static_cast<CSupportSteelsetsPage*>(m_pages[kSteelsetsTab]);
}
CSupportShotcretePage* CSupportSheet::ShotcretePage() const {
  return static_cast<CSupportShotcretePage*>(m_pages[kShotcreteTab]);
}

// The index is not checked: it must be that of an existing page.
CSupportSheetPage& CSupportSheet::Page(int index) const { return *m_pages[static_cast<std::size_t>(index)]; }

int CSupportSheet::ActivePage() const { return m_stack->currentIndex(); }

// -- Units and estimate, before the sheet runs

void CSupportSheet::SetPressureUnit(int unit, const QString& label) {
  m_estimate.SetPressureUnit(unit);
  m_result_label->setText(label);
}

void CSupportSheet::SetUnitTonnesPerSquareMetre() {
  SetPressureUnit(kEstimateUnitTonnesPerSquareMetre, "Max. Support Pressure (t/m2) :");
}

void CSupportSheet::SetUnitKsf() { SetPressureUnit(kEstimateUnitKsf, "Max. Support Pressure (ksf) :"); }

void CSupportSheet::SetUnitTonsPerSquareFoot() {
  SetPressureUnit(kEstimateUnitTonsPerSquareFoot, "Max. Support Pressure (t/ft2) :");
}

void CSupportSheet::SetImperialUnits() { m_estimate.SetImperialUnits(true); }

void CSupportSheet::CopyEstimateFrom(const CSupportEstimate& estimate) { m_estimate.CopyFrom(estimate); }

void CSupportSheet::CopyEstimateTo(CSupportEstimate& estimate) const { estimate.CopyFrom(m_estimate); }

// -- Showing

void CSupportSheet::setVisible(bool visible) {
  // Both show and exec come through here, so the controls are filled once, at the first showing.
  // Units or an estimate set later would not refresh them by themselves.
  if (visible && !m_initialised) {
    m_initialised = true;
    OnInitDialog();
  }
  QDialog::setVisible(visible);
}

void CSupportSheet::OnInitDialog() {
  m_diameter_label->setText(m_estimate.IsImperial() ? "Tunnel Diameter (ft) :" : "Tunnel Diameter (m) :");
  for (CSupportSheetPage* page : m_pages) page->OnInitDialog();
  UpdateTabIcons();
  Recalculate();
}

void CSupportSheet::UpdateTabIcons() {
  // Listed in tab order, as the loop below uses the tab number as the index.
  const bool added[] = {m_estimate.GetRockbolts().IsEnabled(), m_estimate.GetSteelSets().IsEnabled(),
                        m_estimate.GetShotcrete().IsEnabled()};
  for (int tab = 0; tab < m_tabs->count(); ++tab) m_tabs->setTabIcon(tab, added[tab] ? SupportAddedIcon() : QIcon());
}

void CSupportSheet::ShowResult() {
  // With no part enabled the result is shown as 0 without asking the estimate.
  const double total = m_estimate.IsAnyPartEnabled() ? m_estimate.GetMaxSupportPressure() : 0.0;
  // Keeps the number as the field shows it, not the unrounded total.
  m_result = ShownEstimateNumber(total);
  ShowWholeText(*m_result_edit, QString::fromStdString(FormatEstimateNumber(total)));
}

void CSupportSheet::Recalculate() {
  ShowResult();
  // A typed diameter that was refused stays for the user to mend.
  if (m_diameter_edit->isModified() && !TypedDiameter()) return;
  m_diameter_edit->setText(QString::fromStdString(FormatEstimateDiameter(m_estimate.GetDiameter())));
}

// -- The diameter

std::optional<double> CSupportSheet::TypedDiameter() const {
  // Text that is no number, zero and negative values all come back as nullopt, so callers have one
  // refusal to handle.
  double diameter = 0.0;
  if (!ParseDouble(m_diameter_edit->text().toStdString(), diameter) || diameter <= 0.0) return std::nullopt;
  return diameter;
}

void CSupportSheet::RecalculateFromDiameter() {
  // Stops a pending timer when called early by OK or by the end of editing, so the same text is
  // not handled twice. A refused text leaves the estimate's last diameter in force.
  m_diameter_timer.stop();
  if (const std::optional<double> diameter = TypedDiameter()) m_estimate.SetDiameter(*diameter);
  ShowResult();
}

void CSupportSheet::OnDiameterEditingFinished() {
  // An idle timer means the text has been dealt with already, or was not typed at all.
  if (m_diameter_timer.isActive()) RecalculateFromDiameter();
}

bool CSupportSheet::eventFilter(QObject* watched, QEvent* event) {
  // Qt delivers the focus-out event before it emits focusChanged, so the reason is stored by the
  // time OnFocusChanged reads it.
  if (watched == m_diameter_edit && event->type() == QEvent::FocusOut)
    m_diameter_left_by_keyboard = IsKeyboardMove(static_cast<QFocusEvent*>(event)->reason());
  return QDialog::eventFilter(watched, event);
}

void CSupportSheet::OnFocusChanged(QWidget* old_focus, QWidget* new_focus) {
  // The signal covers the whole application. Moves from other widgets, to another window or to no
  // widget at all are let pass, so switching programs with a half-typed diameter brings no
  // message.
  if (old_focus != m_diameter_edit || new_focus == nullptr || new_focus->window() != this) return;
  // A press on OK or Cancel moves the focus before the button acts: OK
  // checks the field itself, and Cancel must never be stopped by it. Tab
  // onto either is a move out of the field like any other.
  if (!m_diameter_left_by_keyboard && (new_focus == m_ok || new_focus == m_cancel)) return;
  CheckTypedDiameter();
}

bool CSupportSheet::CheckTypedDiameter() {
  if (TypedDiameter()) return true;
  // Already being told: the message itself may move the focus.
  if (m_refusing_diameter) return false;
  // Set before the focus is moved and held until the message closes, so a focus change caused by
  // either is refused silently instead of opening a second message.
  m_refusing_diameter = true;
  m_diameter_edit->setFocus(Qt::OtherFocusReason);
  m_diameter_edit->selectAll();
  ShowEstimatorInputError(kDiameterMessage);
  m_refusing_diameter = false;
  return false;
}

// -- Pages

void CSupportSheet::SetActivePage(CSupportSheetPage& page) {
  // The tab bar and the page stack are separate widgets and must be given the same index, or the
  // tab marked would not be the page shown.
  const int index = m_stack->indexOf(&page);
  m_tabs->SelectTabQuietly(index);
  m_stack->setCurrentIndex(index);
}

bool CSupportSheet::LeaveActivePage() { return Page(ActivePage()).Validate(false); }

void CSupportSheet::OnTabSelected(int index) { m_stack->setCurrentIndex(index); }

void CSupportSheet::accept() {
  // A diameter typed just before OK may still be waiting for the timer; it is taken now, so the
  // estimate holds it when the sheet closes.
  if (m_diameter_timer.isActive()) RecalculateFromDiameter();
  if (!CheckTypedDiameter()) return;
  // The page in view is asked first, so its complaint comes before one from a hidden page. The
  // loop then covers the others too, as a page that was not left has not been checked by a tab
  // change.
  if (!LeaveActivePage()) return;
  for (CSupportSheetPage* page : m_pages) {
    if (!page->Validate(false)) return;
  }
  QDialog::accept();
}
