/*
 * Drives the wedge animations of a document from one timer and three running flags. A Start
 * button, or moving the trackbar of a stopped animation, goes through ToggleAnimation(), which
 * flips a flag and lets UpdateTimer() start or stop the timer. Each tick then advances what is
 * flagged on the wedges entity and redraws at most once. Speeds are read straight from the
 * trackbars at each tick, while m_settings learns of a moved trackbar only through an exchange.
 */
#include "dialogs/animation_rollup.h"

#include <QApplication>
#include <QButtonGroup>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QRadioButton>
#include <QSlider>
#include <QVBoxLayout>

#include "dialogs/set_defaults_dialog.h"
#include "document/scene/wedges_entity.h"
#include "document/teskra_doc.h"
#include "widgets/control_id.h"
#include "widgets/data_exchange.h"
#include "widgets/dialog_environment.h"
#include "widgets/flat_button.h"
#include "widgets/main_frame_interface.h"
#include "widgets/trackbar_fraction.h"

namespace {

constexpr int kIdReset = 16389;
constexpr int kIdDefaults = 16596;
// The position in this array and the next is the direction value kept in the settings, so both
// must keep the same order.
constexpr std::array<int, 3> kDirectionIds = {16396, 16397, 16398};
constexpr std::array<const char*, 3> kDirectionTexts = {"Inside Tunnel", "Outside Tunnel", "Inside and Outside"};
constexpr const char* kFineTuningTip = "Use the up / down arrow keys\nor mouse wheel for fine tuning";

QWidget* SlowFastRow(QSlider* trackbar, QWidget* parent) {
  auto* row = new QWidget(parent);
  auto* layout = new QHBoxLayout(row);
  layout->setContentsMargins(0, 0, 0, 0);
  layout->addWidget(new QLabel("Slow", row));
  layout->addWidget(trackbar, 1);
  layout->addWidget(new QLabel("Fast", row));
  return row;
}

}  // namespace

CAnimationRollup::CAnimationRollup(QWidget* parent) : CModeless_Rollup(kTemplateId, parent) {
  setWindowTitle("Animation");
  SetRegistryName(kRegistryName);
  // Speeds are amounts per tick, not per second, so the interval sets the pace: a tick is due
  // after one millisecond, and slow redraws make the animations slower.
  m_timer.setInterval(1);
  connect(&m_timer, &QTimer::timeout, this, [this] { OnTimer(); });
  SetUpControls();
}

CAnimationRollup::~CAnimationRollup() = default;

// -- Building the window

void CAnimationRollup::SetUpControls() {
  // Has to be a QVBoxLayout and exist before MakeButtons() runs, which casts the client area's
  // layout to that type without a check.
  auto* layout = new QVBoxLayout(GetClientArea());
  layout->setContentsMargins(6, 6, 6, 6);
  QWidget* translation = MakeGroup(kTranslation, "Wedge Translation", 16386, 16829);
  translation->layout()->addWidget(MakeDirectionGroup(translation));
  m_reset = new CFlatButton("Reset", translation);
  SetControlId(m_reset, kIdReset);
  translation->layout()->addWidget(m_reset);
  connect(m_reset, &QPushButton::clicked, this, [this] { OnReset(); });
  layout->addWidget(translation);
  layout->addWidget(MakeGroup(kRotation, "Tunnel Rotation", 16390, 16828));
  layout->addWidget(MakeGroup(kCycling, "Cycle Visible Wedges (on 3D wedge view) ", 16843, 16830));
  MakeButtons();
}

QWidget* CAnimationRollup::MakeGroup(Animation animation, const char* title, int start_id, int trackbar_id) {
  auto* group = new QGroupBox(title, GetClientArea());
  auto* layout = new QVBoxLayout(group);
  auto* start = new CFlatButton("Start", group);
  auto* trackbar = new QSlider(Qt::Horizontal, group);
  SetControlId(start, start_id);
  SetControlId(trackbar, trackbar_id);
  layout->addWidget(start);
  layout->addWidget(SlowFastRow(trackbar, group));
  // Slots go by the Animation value, not by the order on screen, so that they match the speeds in
  // the settings.
  m_start[animation] = start;
  m_trackbars[animation] = trackbar;
  connect(start, &QPushButton::clicked, this, [this, animation] { ToggleAnimation(animation); });
  // Moving the trackbar of a stopped animation starts it.
  connect(trackbar, &QAbstractSlider::actionTriggered, this, [this, animation] {
    // Slider actions keep coming during a drag, so a running animation must be left alone or the
    // second action would stop it. The new position is not yet in value() at this moment; the next
    // tick reads it.
    if (!m_running[animation]) ToggleAnimation(animation);
  });
  return group;
}

QWidget* CAnimationRollup::MakeDirectionGroup(QWidget* parent) {
  auto* box = new QWidget(parent);
  auto* layout = new QVBoxLayout(box);
  layout->setContentsMargins(0, 0, 0, 0);
  auto* group = new QButtonGroup(box);
  for (std::size_t i = 0; i < m_directions.size(); ++i) {
    m_directions[i] = new QRadioButton(kDirectionTexts[i], box);
    SetControlId(m_directions[i], kDirectionIds[i]);
    group->addButton(m_directions[i]);
    layout->addWidget(m_directions[i]);
    connect(m_directions[i], &QRadioButton::clicked, this, [this] { UpdateData(true); });
  }
  return box;
}

void CAnimationRollup::MakeButtons() {
  m_defaults = new CFlatButton("Defaults...", GetClientArea());
  m_done = new CFlatButton("Done", GetClientArea());
  m_cancel = new CFlatButton("Cancel", GetClientArea());
  SetControlId(m_defaults, kIdDefaults);
  SetControlId(m_done, 1);
  SetControlId(m_cancel, 2);
  auto* row = new QHBoxLayout;
  row->addWidget(m_defaults);
  row->addStretch(1);
  row->addWidget(m_done);
  row->addWidget(m_cancel);
  static_cast<QVBoxLayout*>(GetClientArea()->layout())->addLayout(row);
  connect(m_defaults, &QPushButton::clicked, this, [this] { OnDefaults(); });
  connect(m_done, &QPushButton::clicked, this, [this] { OnOK(); });
  connect(m_cancel, &QPushButton::clicked, this, [this] { OnCancel(); });
}

bool CAnimationRollup::OnInitDialog() {
  CModeless_Rollup::OnInitDialog();
  for (const Animation animation : {kTranslation, kRotation}) {
    ToolTips().AddToolForWindow(m_trackbars[animation], kFineTuningTip);
  }
  // The ranges have to be set before UpdateData(false) places the sliders by fraction, and the
  // stored settings have to be read before it too.
  for (QSlider* trackbar : m_trackbars) SetTrackbarRangeCentred(trackbar, kTrackbarMaximum);
  m_settings.Exchange(false);
  RestorePosition(kRegistryName);
  UpdateData(false);
  return true;
}

bool CAnimationRollup::DoDataExchange(CDataExchange& exchange) {
  if (exchange.m_bSaveAndValidate) {
    for (std::size_t i = 0; i < m_directions.size(); ++i) {
      if (m_directions[i]->isChecked()) m_settings.direction = static_cast<int>(i);
    }
    for (std::size_t i = 0; i < m_trackbars.size(); ++i) m_settings.fractions[i] = GetTrackbarFraction(m_trackbars[i]);
    return true;
  }
  // Indexes the array without a check, so the direction in the settings must be 0, 1 or 2.
  m_directions[static_cast<std::size_t>(m_settings.direction)]->setChecked(true);
  for (std::size_t i = 0; i < m_trackbars.size(); ++i) SetTrackbarFraction(m_trackbars[i], m_settings.fractions[i]);
  return true;
}

// -- Running

void CAnimationRollup::ToggleAnimation(Animation animation) {
  m_running[animation] = !m_running[animation];
  ShowButtonTexts();
  UpdateTimer();
}

void CAnimationRollup::StopAll() {
  m_running.fill(false);
  UpdateTimer();
  ShowButtonTexts();
}

void CAnimationRollup::ShowButtonTexts() {
  for (std::size_t i = 0; i < m_start.size(); ++i) m_start[i]->setText(m_running[i] ? "Stop" : "Start");
}

void CAnimationRollup::UpdateTimer() {
  const bool any = m_running[kTranslation] || m_running[kRotation] || m_running[kCycling];
  if (any && !m_timer.isActive()) m_timer.start();
  if (!any && m_timer.isActive()) m_timer.stop();
}

// A dialog in front that is neither this roll-up nor another one: the user
// is busy in a modal dialog.
bool CAnimationRollup::IsModalDialogActive() const {
  // With another program in front both calls can give null; the casts then give null too, and the
  // animations carry on. A modeless QDialog that is no roll-up counts as modal here.
  QWidget* front = QApplication::activeModalWidget();
  if (front == nullptr) front = QApplication::activeWindow();
  return qobject_cast<QDialog*>(front) != nullptr && front != this && qobject_cast<CModeless_Rollup*>(front) == nullptr;
}

double CAnimationRollup::Speed(Animation animation) const { return GetTrackbarFraction(m_trackbars[animation]); }

void CAnimationRollup::OnTimer() {
  // Stops rather than pauses: the flags are cleared, so the user has to start the animations again
  // after the dialog closes.
  if (IsModalDialogActive()) {
    StopAll();
    return;
  }
  CTeskraDoc* document = GetDocument();
  CEnt_Wedges* wedges = document == nullptr ? nullptr : document->GetWedges();
  // Without wedges the tick does nothing, but flags and timer stay on, so movement resumes once
  // the document has them.
  if (wedges == nullptr) return;
  if (m_running[kTranslation]) {
    wedges->AnimateMovement(Speed(kTranslation) * kTranslationStep, m_settings.MovesInside(),
                            m_settings.MovesOutside());
  }
  if (m_running[kRotation]) wedges->AddRotation(Speed(kRotation) * kRotationStep);
  // The flag is tested first so that the counter climbs only while cycling runs. Cycling alone
  // redraws only on ticks that show another wedge.
  const bool cycled = m_running[kCycling] && StepCycle(*wedges);
  if (m_running[kTranslation] || m_running[kRotation] || cycled) document->RedrawOpenGLViews();
}

// The counter climbs by a fixed increment each tick until it passes the
// threshold of the speed: at the fast end (threshold 0) every second tick
// shows the next wedge, at the slow end (threshold 20) every 168th.
bool CAnimationRollup::StepCycle(CEnt_Wedges& wedges) {
  // The threshold is worked out anew each tick, so a faster setting can act at once. At half speed
  // it is 10: 84 ticks bring the counter to 10.08 and the 85th shows the next wedge.
  if ((1.0 - Speed(kCycling)) * kCycleThreshold < m_cycle_counter) {
    m_cycle_counter = 0.0;
    wedges.CycleShownWedge();
    if (m_main_frame != nullptr) m_main_frame->RefreshSideBarWedgeInformation(GetDocument());
    return true;
  }
  m_cycle_counter += kCycleIncrement;
  return false;
}

// -- Buttons

void CAnimationRollup::OnReset() {
  CTeskraDoc* document = GetDocument();
  if (document == nullptr || document->GetWedges() == nullptr) return;
  // The running flags are left alone, so a translation in progress sets off again from zero on the
  // next tick.
  document->GetWedges()->SetWedgeMovement(0.0, kSelectAllWedges);
  document->RedrawOpenGLViews();
}

void CAnimationRollup::OnDefaults() {
  CSetDefaultsDialog dialog(this, this);
  if (RunModal(dialog) != QDialog::Accepted) return;
  if (dialog.GetRestoreDefaults()) {
    m_settings = CAnimationSettings();
    UpdateData(false);
  } else {
    // Trackbar moves do not reach m_settings by themselves, so they are fetched before storing.
    UpdateData(true);
  }
  m_settings.Exchange(true);
}

void CAnimationRollup::OnOK() {
  // Done and Cancel act alike: neither stores settings nor takes them back. Storing is left to
  // OnDefaults().
  StopAll();
  DestroyWindow();
}

void CAnimationRollup::OnCancel() {
  StopAll();
  DestroyWindow();
}

// However the window goes (the caption's close button too), nothing runs on.
void CAnimationRollup::PostNcDestroy() {
  StopAll();
  // Cleared only while it still points here, so that another roll-up registered in the same place
  // is not forgotten.
  if (m_back_pointer != nullptr && *m_back_pointer == this) *m_back_pointer = nullptr;
}
