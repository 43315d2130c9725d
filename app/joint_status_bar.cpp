/*
 * Builds a status bar with three joint panes and a coordinate pane, and runs its own tooltips for
 * the joint panes. The setters touch a pane only when something changes. The bar filters the joint
 * panes' events: entering one notes its slot and starts a one-shot timer, whose timeout shows the
 * text stored for that slot, and leaving it clears the slot and stops the timer.
 */
#include "app/joint_status_bar.h"

#include <QCursor>
#include <QEvent>
#include <QFontMetrics>
#include <QLabel>
#include <QToolTip>

#include "widgets/control_id.h"

namespace {

constexpr QColor kNoJointColour(0, 255, 0);

}  // namespace

CJointStatusBar::CJointStatusBar(QWidget* parent) : QStatusBar(parent), m_coordinates(new QLabel(this)) {
  for (std::size_t slot = 0; slot < m_joints.size(); ++slot) {
    auto* pane = new QLabel(this);
    SetControlId(pane, kJointPaneIds[slot]);
    pane->setMinimumWidth(QFontMetrics(font()).horizontalAdvance("J3: 90/360  "));
    QPalette palette = pane->palette();
    palette.setColor(QPalette::WindowText, kNoJointColour);
    pane->setPalette(palette);
    // Without tracking, a label gets mouse moves only while a button is held down.
    pane->setMouseTracking(true);
    pane->installEventFilter(this);
    addPermanentWidget(pane);
    m_joints[slot] = pane;
  }
  SetControlId(m_coordinates, kCoordinatePaneId);
  // A fixed width keeps the joint panes from shifting as the coordinates change.
  m_coordinates->setFixedWidth(QFontMetrics(font()).horizontalAdvance(kCoordinatePaneWidthText) + 8);
  addPermanentWidget(m_coordinates);
  m_tip_timer.setSingleShot(true);
  m_tip_timer.setInterval(kTipDelayMs);
  connect(&m_tip_timer, &QTimer::timeout, this, &CJointStatusBar::ShowTip);
}

void CJointStatusBar::SetJointPane(int slot, const QColor& colour, const std::string& text,
                                   const std::string& tooltip) {
  if (slot < 0 || slot >= static_cast<int>(m_joints.size())) return;
  QLabel* pane = m_joints[static_cast<std::size_t>(slot)];
  const QString label = QString::fromStdString(text);
  std::string& tip = m_tooltips[static_cast<std::size_t>(slot)];
  // The tip is compared as well, since it can change while text and colour stay the same.
  if (pane->text() == label && pane->palette().color(QPalette::WindowText) == colour && tip == tooltip) return;
  QPalette palette = pane->palette();
  palette.setColor(QPalette::WindowText, colour);
  pane->setPalette(palette);
  pane->setText(label);
  tip = tooltip;
}

void CJointStatusBar::SetCoordinateText(const std::string& text) {
  const QString label = QString::fromStdString(text);
  if (m_coordinates->text() != label) m_coordinates->setText(label);
}

// Qt's own tips wait the style's delay and go after a few seconds; the joint
// panes show theirs after kTipDelayMs for as long as the cursor rests there.
bool CJointStatusBar::eventFilter(QObject* watched, QEvent* event) {
  for (std::size_t slot = 0; slot < m_joints.size(); ++slot) {
    if (watched != m_joints[slot]) continue;
    switch (event->type()) {
      case QEvent::Enter:
      case QEvent::MouseMove:
        // Only a change of slot starts the timer, so moving on within a pane neither prolongs the
        // delay nor shows the tip again.
        if (m_tip_slot != static_cast<int>(slot)) {
          m_tip_slot = static_cast<int>(slot);
          m_tip_timer.start();
        }
        return false;
      case QEvent::Leave:
        m_tip_slot = -1;
        m_tip_timer.stop();
        QToolTip::hideText();
        return false;
      case QEvent::ToolTip:
        // Swallows Qt's own tooltip request, leaving ShowTip alone in charge of these panes.
        return true;
      default:
        return false;
    }
  }
  return QStatusBar::eventFilter(watched, event);
}

void CJointStatusBar::ShowTip() {
  if (m_tip_slot < 0) return;
  const std::string& tip = m_tooltips[static_cast<std::size_t>(m_tip_slot)];
  QLabel* pane = m_joints[static_cast<std::size_t>(m_tip_slot)];
  if (tip.empty()) {
    QToolTip::hideText();
    return;
  }
  // Qt hides the tip once the cursor leaves this rectangle, which is in the pane's own
  // coordinates.
  QToolTip::showText(QCursor::pos(), QString::fromStdString(tip), pane, pane->rect(), kTipShowMs);
}
